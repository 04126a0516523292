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

    std::array<FlatButton*, 3> presets{}; // AOLButton1..3
    FlatButton* undo = nullptr;           // AOLButton4
    QCheckBox* sound = nullptr;           // CheckBox1
    QCheckBox* deduction = nullptr;       // CheckBox2
    QCheckBox* protection = nullptr;      // CheckBox3
    QLabel* passwordLabel = nullptr;      // Label5
    QLineEdit* password = nullptr;        // Edit1
    QLabel* confirmationLabel = nullptr;  // Label6
    QLineEdit* confirmation = nullptr;    // Edit2
    QLabel* confirmationHint = nullptr;   // Label29
    std::array<QWidget*, 3> barHosts{};   // PBar0..PBar2
};

// "Schwierigkeitsstufen": per level its operations and its bar.
struct LevelsPage
{
    explicit LevelsPage(QWidget* page);

    // Indexed by level - 1. Level 1's "Addieren" is "Beladen des Zugs", its "Subtrahieren"
    // "Zählen von Klötzen".
    std::array<QCheckBox*, LevelCount> add{};
    std::array<QCheckBox*, LevelCount> sub{};
    std::array<QWidget*, LevelCount> barHosts{}; // PBar3..PBar8
};
