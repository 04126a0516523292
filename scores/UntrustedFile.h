// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scores/ScoreRows.h"

#include <QString>

#include <variant>

// A file of unknown bytes read the ways the program reads its files. Each throws only the
// failures that the program shows in its general error box (Exception and its kinds).
namespace UntrustedFile {

// Through the settings grid and rows: the fatal fault text, or an empty text.
QString readAsSettings(const QString& path);
// Through the score grid and the checks of a load.
std::variant<SavedScore, ScoreFault> readAsScore(const QString& path);

} // namespace UntrustedFile
