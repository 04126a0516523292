// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/SettingsModel.h"

#include <QString>

#include <optional>

// The settings in the settings file at path, as the program reads them; none when the file
// is missing or does not load.
std::optional<SettingsModel> settingsAt(const QString& path);

// Writes model as the settings file at path, as the program saves it, making its folder;
// false when that failed.
bool writeSettingsAt(const QString& path, SettingsModel model);
