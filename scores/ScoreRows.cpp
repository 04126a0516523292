// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreRows.h"

#include "platform/Convert.h"
#include "storage/GridFile.h"

namespace {

constexpr int LabelColumn = 0;
constexpr int ValueColumn = 1;
enum Row { Signature, Date, Worked, FirstAttempt, Points };

constexpr auto SignatureText = "Fabelwerk Ulme";
constexpr auto VersionText = "Version 1.0";
// The goal ends a game, so a score file never starts one there.
constexpr int GoalScore = 100;

// A whole, non-negative multiple: negative counts and scores lie outside what the program keeps.
bool isCountOf(int value, int factor)
{
    return value >= 0 && value % factor == 0;
}

} // namespace

namespace ScoreRows {

void write(const SavedScore& values, const QDate& today, GridFile& grid)
{
    grid.setCell(LabelColumn, Signature, QString::fromLatin1(SignatureText));
    grid.setCell(ValueColumn, Signature, QString::fromLatin1(VersionText));
    grid.setCell(LabelColumn, Date, QStringLiteral("Datum"));
    grid.setCell(ValueColumn, Date, today.toString(QStringLiteral("dd.MM.yyyy")));
    grid.setCell(LabelColumn, Worked, QStringLiteral("bearbeitete Aufgaben"));
    grid.setCell(ValueColumn, Worked, QString::number(values.exercisesWorked));
    grid.setCell(LabelColumn, FirstAttempt, QStringLiteral("auf Anhieb richtig gelöst"));
    // Wide enough for any count; a product beyond 32 bits is refused when loading.
    grid.setCell(ValueColumn, FirstAttempt, QString::number(qint64{values.rightFirstTime} * FirstAttemptFactor));
    grid.setCell(LabelColumn, Points, QStringLiteral("Punkte"));
    grid.setCell(ValueColumn, Points, QString::number(values.score * ScoreFactor));
}

bool isSigned(const GridFile& grid)
{
    return grid.cell(LabelColumn, Signature) == QLatin1String(SignatureText);
}

std::variant<SavedScore, ScoreFault> read(const GridFile& grid)
{
    if (!isSigned(grid))
        return ScoreFault::WrongData;
    const int firstAttempt = toInteger(grid.cell(ValueColumn, FirstAttempt));
    if (!isCountOf(firstAttempt, FirstAttemptFactor))
        return ScoreFault::WrongData;
    const int points = toInteger(grid.cell(ValueColumn, Points));
    if (!isCountOf(points, ScoreFactor))
        return ScoreFault::WrongData;
    if (grid.cell(ValueColumn, Signature) != QLatin1String(VersionText))
        return ScoreFault::WrongVersion;
    const int score = points / ScoreFactor;
    if (score >= GoalScore)
        return ScoreFault::ScoreTooHigh;
    const int worked = toInteger(grid.cell(ValueColumn, Worked));
    if (worked < 0)
        return ScoreFault::WrongData;
    return SavedScore{score, worked, firstAttempt / FirstAttemptFactor};
}

} // namespace ScoreRows
