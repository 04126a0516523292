// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/SettingsModel.h"

#include <QString>

#include <optional>

class GridFile;

inline constexpr auto SettingsFileName = "Quendorla.ini";
inline constexpr int SettingsGridColumns = 2;
inline constexpr int SettingsGridRows = 112;

QString boolToText(bool value);
// True exactly for "TRUE".
bool textToBool(const QString& text);

// The row layout of the settings file: signature and version, flags, password, start count,
// the operations per level, then one row per point.
namespace SettingsRows {

void write(const SettingsModel& model, GridFile& grid);

// Fills the model from the grid and returns the fatal message, or an empty text when all was
// read. Values read before a fault stay in the model. A start count that is no integer
// throws ConversionError.
QString read(const GridFile& grid, SettingsModel& model);

// The start count of a settings grid, also when later cells are damaged; none when the grid
// is no settings grid or the count is no number.
std::optional<int> startCount(const GridFile& grid);

} // namespace SettingsRows
