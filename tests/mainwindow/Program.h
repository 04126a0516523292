// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learningrecord/LearningRecord.h"
#include "mainwindow/MainWindow.h"
#include "settings/AdminConfig.h"
#include "settings/Presets.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "startup/Startup.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/FakeSoundOutput.h"
#include "tests/support/TempFolder.h"

#include <QFile>

#include <memory>

// A program as main() builds it, in a temporary program folder with a valid settings file
// written from a preset.
struct Program
{
    explicit Program(Preset preset = Preset::FirstAcquaintance, const std::function<void(SettingsModel&)>& adjust = {})
    {
        SettingsModel model;
        applyPreset(model, preset);
        model.startCount = 6;
        if (adjust)
            adjust(model);
        FakeDialogs quiet;
        QFile(settingsFile()).open(QIODevice::WriteOnly);
        SettingsFile(model, quiet, clock).saveSettings();
    }

    static QString settingsFile() { return QStringLiteral("Quendorla.ini"); }

    // Creates the windows and loads the settings, as the program's start does.
    bool start()
    {
        window = std::make_unique<MainWindow>(MainWindowServices{settings, file, dialogs, clock, sound, record});
        return loadSettingsAtStart(file, dialogs);
    }

    // Started and activated: the pupil sees "S T A R T".
    void startGame()
    {
        if (start())
            window->startAfterFirstExposure();
    }

    template<typename T>
    T* find(const QString& name) const
    {
        return window->findChild<T*>(name);
    }
    bool shown(const QString& name) const { return !find<QWidget>(name)->isHidden(); }

    TempFolder folder;
    FakeClock clock;
    FakeDialogs dialogs;
    FakeSoundOutput sound;
    SettingsModel settings;
    SettingsFile file{settings, dialogs, clock};
    LearningRecord record{{QStringLiteral("Lernverlauf.csv"), {}, {}, AdminConfig::DefaultRetentionDays}, dialogs};
    std::unique_ptr<MainWindow> window;
};
