// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>

#include <variant>

class GridFile;

inline constexpr int ScoreGridColumns = 2;
inline constexpr int ScoreGridRows = 5;
// Part of the format: a load refuses values that are no whole multiples of them.
inline constexpr int FirstAttemptFactor = 152;
inline constexpr int ScoreFactor = 134;

// What a score file carries: the score 0..99 and the two exercise counters.
struct SavedScore
{
    int score = 0;
    int exercisesWorked = 0;
    int rightFirstTime = 0;

    friend bool operator==(const SavedScore&, const SavedScore&) = default;
};

// Why a load refuses a file, each with its own box.
enum class ScoreFault { WrongData, WrongVersion, ScoreTooHigh };

// The row layout of a score file: signature and version, date, the two counters, the score.
namespace ScoreRows {

void write(const SavedScore& values, const QDate& today, GridFile& grid);

// The first cell holds the program's signature.
bool isSigned(const GridFile& grid);

// The checks of a load in their order, then the values. A value of row 2, 3 or 4 that is no
// integer throws ConversionError, where its row is first read.
std::variant<SavedScore, ScoreFault> read(const GridFile& grid);

} // namespace ScoreRows
