// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsAt.h"

#include "platform/Files.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRows.h"
#include "tests/support/FakeDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool isSettingsFile(const QFileInfo& file)
{
    // Only the file name is checked, so both helpers refuse any path whose last part is not the
    // settings file name, whatever folder it lies in.
    return file.fileName() == QString::fromLatin1(SettingsFileName);
}

} // namespace

std::optional<SettingsModel> settingsAt(const QString& path)
{
    const QFileInfo file(path);
    if (!isSettingsFile(file) || !file.exists())
        return std::nullopt;
    // SettingsFile is given no path; for this scope the current folder becomes the file's folder,
    // and the load finds the file there.
    CurrentFolder current(file.absolutePath());
    SettingsModel model;
    // Any message box the load would show goes to this object and is dropped with it.
    FakeDialogs dialogs;
    try {
        if (SettingsFile(model, dialogs).loadSettings())
            return model;
    } catch (const std::exception&) {
        // A damaged file loads as none.
    }
    return std::nullopt;
}

bool writeSettingsAt(const QString& path, SettingsModel model)
{
    const QFileInfo file(path);
    if (!isSettingsFile(file) || !QDir().mkpath(file.absolutePath()))
        return false;
    // Append creates the file when it is missing but leaves an existing file's bytes alone until
    // the save below.
    QFile(path).open(QIODevice::WriteOnly | QIODevice::Append); // the settings file saves only over itself
    CurrentFolder current(file.absolutePath());
    FakeDialogs dialogs;
    // A save that showed any message box counts as failed, even when saveSettings reports success.
    return SettingsFile(model, dialogs).saveSettings() && dialogs.boxes.isEmpty();
}
