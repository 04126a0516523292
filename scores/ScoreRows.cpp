// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/ScoreRows.h"

#include "platform/Convert.h"
#include "storage/LumoStringGrid.h"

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

void write(const SavedScore& values, const QDate& today, TLumoStringGrid& grid)
{
    grid.setCells(LabelColumn, Signature, QString::fromLatin1(SignatureText));
    grid.setCells(ValueColumn, Signature, QString::fromLatin1(VersionText));
    grid.setCells(LabelColumn, Date, QStringLiteral("Datum"));
    grid.setCells(ValueColumn, Date, today.toString(QStringLiteral("dd.MM.yyyy")));
    grid.setCells(LabelColumn, Worked, QStringLiteral("bearbeitete Aufgaben"));
    grid.setCells(ValueColumn, Worked, QString::number(values.BearbeiteteAufgaben));
    grid.setCells(LabelColumn, FirstAttempt, QStringLiteral("auf Anhieb richtig gelöst"));
    // Wide enough for any count; a product beyond 32 bits is refused when loading.
    grid.setCells(ValueColumn, FirstAttempt, QString::number(qint64{values.AufAnhiebRichtig} * FirstAttemptFactor));
    grid.setCells(LabelColumn, Points, QStringLiteral("Punkte"));
    grid.setCells(ValueColumn, Points, QString::number(values.score * ScoreFactor));
}

bool isSigned(const TLumoStringGrid& grid)
{
    return grid.Cells(LabelColumn, Signature) == QLatin1String(SignatureText);
}

std::variant<SavedScore, ScoreFault> read(const TLumoStringGrid& grid)
{
    if (!isSigned(grid))
        return ScoreFault::WrongData;
    const int firstAttempt = toInteger(grid.Cells(ValueColumn, FirstAttempt));
    if (!isCountOf(firstAttempt, FirstAttemptFactor))
        return ScoreFault::WrongData;
    const int points = toInteger(grid.Cells(ValueColumn, Points));
    if (!isCountOf(points, ScoreFactor))
        return ScoreFault::WrongData;
    if (grid.Cells(ValueColumn, Signature) != QLatin1String(VersionText))
        return ScoreFault::WrongVersion;
    const int score = points / ScoreFactor;
    if (score >= GoalScore)
        return ScoreFault::ScoreTooHigh;
    const int worked = toInteger(grid.Cells(ValueColumn, Worked));
    if (worked < 0)
        return ScoreFault::WrongData;
    return SavedScore{score, worked, firstAttempt / FirstAttemptFactor};
}

} // namespace ScoreRows
