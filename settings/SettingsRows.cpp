// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/SettingsRows.h"

#include "platform/Convert.h"
#include "storage/GridFile.h"

namespace {

// Row 0 must hold exactly these two texts, or read reports a fatal fault.
constexpr auto Signature = "Fabelwerk Ulme";
constexpr auto Version = "Version 1.0";

// Column 0 of these rows holds a label and column 1 the value, except in SignatureRow, which holds
// both texts.
enum Row { SignatureRow = 0, SoundRow, PointDeductionRow, PasswordProtectedRow, PasswordRow, StartCountRow };
// Column 0 holds the addition flag and column 1 the subtraction flag. Levels 1..6 use rows 6..11.
constexpr int FirstLevelFlagsRow = 6; // row of level 1; level L is row 5 + L
// Points 1..100 use rows 12..111, the last of the 112 grid rows.
constexpr int FirstPointRow = 12;
// Each point row holds one character per bar. Column 0's text has three, one for each of bars
// 0..2. Column 1's text has six, one for each of bars 3..8.
constexpr int AidBars = 3;            // bars 0..2 in column 0, bars 3..8 in column 1

constexpr QChar On = u'1';
constexpr QChar Off = u'0';

QString fatal(const QString& what)
{
    return QStringLiteral("Fataler Fehler: Einstellungs-Datei \"%1\" %2").arg(QString::fromLatin1(SettingsFileName), what);
}

} // namespace

// The only texts textToBool reads as true or false. Any other text reads as false.
QString boolToText(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool textToBool(const QString& text)
{
    return text == QLatin1String("TRUE");
}

// Writes every cell of the layout. For a point whose aid bars are on, off, on and where only level
// 2 is on, the row gets "101" in column 0 and "010000" in column 1.
void SettingsRows::write(const SettingsModel& model, GridFile& grid)
{
    grid.setCell(0, SignatureRow, QString::fromLatin1(Signature));
    grid.setCell(1, SignatureRow, QString::fromLatin1(Version));
    grid.setCell(0, SoundRow, QStringLiteral("Sound"));
    grid.setCell(1, SoundRow, boolToText(model.sound));
    grid.setCell(0, PointDeductionRow, QStringLiteral("Punktabzug"));
    grid.setCell(1, PointDeductionRow, boolToText(model.pointDeduction));
    grid.setCell(0, PasswordProtectedRow, QStringLiteral("obKennwort"));
    grid.setCell(1, PasswordProtectedRow, boolToText(model.passwordProtected));
    grid.setCell(0, PasswordRow, QStringLiteral("Kennwort"));
    grid.setCell(1, PasswordRow, model.password);
    grid.setCell(0, StartCountRow, QStringLiteral("Anzahl der Programmstarts"));
    grid.setCell(1, StartCountRow, QString::number(model.startCount));
    for (int level = 1; level <= LevelCount; ++level) {
        grid.setCell(0, FirstLevelFlagsRow + level - 1, boolToText(model.allowAddition[level]));
        grid.setCell(1, FirstLevelFlagsRow + level - 1, boolToText(model.allowSubtraction[level]));
    }
    for (int i = 0; i < PointCount; ++i) {
        QString aids;
        QString levels;
        for (int bar = 0; bar < BarCount; ++bar) {
            (bar < AidBars ? aids : levels) += model.bars[static_cast<std::size_t>(bar)].points[static_cast<std::size_t>(i)] ? On : Off;
        }
        grid.setCell(0, FirstPointRow + i, aids);
        grid.setCell(1, FirstPointRow + i, levels);
    }
}

// The signature is checked before the version, so a file that is no settings file reports wrong
// data rather than a wrong version.
QString SettingsRows::read(const GridFile& grid, SettingsModel& model)
{
    if (grid.cell(0, SignatureRow) != QLatin1String(Signature))
        return fatal(QStringLiteral("enthält falsche Daten!"));
    if (grid.cell(1, SignatureRow) != QLatin1String(Version))
        return fatal(QStringLiteral("enthält falsche Versionsnummer!"));

    model.sound = textToBool(grid.cell(1, SoundRow));
    model.pointDeduction = textToBool(grid.cell(1, PointDeductionRow));
    model.passwordProtected = textToBool(grid.cell(1, PasswordProtectedRow));
    // Without the protection flag any stored password is dropped.
    model.password = model.passwordProtected ? grid.cell(1, PasswordRow) : QString();
    model.startCount = toInteger(grid.cell(1, StartCountRow));
    for (int level = 1; level <= LevelCount; ++level) {
        model.allowAddition[level] = textToBool(grid.cell(0, FirstLevelFlagsRow + level - 1));
        model.allowSubtraction[level] = textToBool(grid.cell(1, FirstLevelFlagsRow + level - 1));
    }
    for (int i = 0; i < PointCount; ++i) {
        const QString aids = grid.cell(0, FirstPointRow + i);
        const QString levels = grid.cell(1, FirstPointRow + i);
        for (int bar = 0; bar < BarCount; ++bar) {
            const QString& cell = bar < AidBars ? aids : levels;
            const int position = bar < AidBars ? bar : bar - AidBars;
            // A cell that is too short yields a null QChar, which fails the check below.
            // Characters beyond those read are ignored.
            const QChar c = position < cell.size() ? cell[position] : QChar();
            if (c != On && c != Off)
                return fatal(QStringLiteral("enthält falsche Daten! (BitBar[%1].points[%2])").arg(bar).arg(i));
            model.bars[static_cast<std::size_t>(bar)].points[static_cast<std::size_t>(i)] = c == On;
        }
    }
    return {};
}

// Reads only the signature and the count cell, so damage to the version or to later rows does not
// matter here. A negative count gives none.
std::optional<int> SettingsRows::startCount(const GridFile& grid)
{
    bool isNumber = false;
    const int count = grid.cell(1, StartCountRow).toInt(&isNumber);
    if (grid.cell(0, SignatureRow) != QLatin1String(Signature) || !isNumber || count < 0)
        return std::nullopt;
    return count;
}
