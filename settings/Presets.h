// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/SettingsModel.h"

// "erstes Kennen lernen", "einfache Rechenübungen", "allgemeine Rechenübungen"
enum class Preset { FirstAcquaintance, SimpleExercises, GeneralExercises };

// Switches on the 1-based points a..b of a row; a < 1 or b > 100 changes nothing.
void switchOnRange(PointRow& row, int a, int b);

// Replaces all cells by the preset's ranges and allows every operation; sound, point
// deduction and the password stay as they are.
void applyPreset(SettingsModel& model, Preset preset);
