// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/SettingsModel.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;
class FlatButton;

// The controls of the settings dialog's two pages, laid out in the order the teacher reads
// them. The dialog connects them and fills them from the model.

// "Allgemeine Einstellungen": presets, sound, point deduction, password and the three aids.
struct GeneralPage
{
    explicit GeneralPage(QWidget* page);

    std::array<FlatButton*, 3> presets{}; // the three standard settings
    FlatButton* undo = nullptr;
    QCheckBox* sound = nullptr;
    QCheckBox* deduction = nullptr;
    QCheckBox* protection = nullptr;
    QLabel* passwordLabel = nullptr;
    QLineEdit* password = nullptr;
    QLabel* confirmationLabel = nullptr;
    QLineEdit* confirmation = nullptr;
    QLabel* confirmationHint = nullptr;
    std::array<QWidget*, 3> barHosts{}; // the aids' bars, coloured digits first
};

// "Schwierigkeitsstufen": per level its operations and its bar.
struct LevelsPage
{
    explicit LevelsPage(QWidget* page);

    // Indexed by level - 1. Level 1's "Addieren" is "Beladen des Zugs", its "Subtrahieren"
    // "Zählen von Klötzen".
    std::array<QCheckBox*, LevelCount> add{};
    std::array<QCheckBox*, LevelCount> sub{};
    std::array<QWidget*, LevelCount> barHosts{};
};
