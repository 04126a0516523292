// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Exceptions.h"
#include "scores/ScoreRows.h"
#include "storage/GridFile.h"

#include <QtTest>

#include <optional>

namespace {

using Outcome = std::variant<SavedScore, ScoreFault>;

// The grid a save of score 37 with 5 exercises, 4 of them at the first attempt, leaves.
GridFile savedGrid()
{
    // Sizes the grid before write fills it, and fixes the date to 2 March 2026 so that the date
    // cell reads 02.03.2026 on any day the test runs.
    GridFile grid;
    grid.setColumnCount(ScoreGridColumns);
    grid.setRowCount(ScoreGridRows);
    ScoreRows::write({37, 5, 4}, QDate(2026, 3, 2), grid);
    return grid;
}

// One cell edit made to the saved grid before read: column, row and Latin-1 text.
struct Change
{
    int col;
    int row;
    const char* text;
};

} // namespace

class ScoreRowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Reads the grid row by row, column 0 then column 1, so labels and values alternate; 608 is 4
    // × 152 and 4958 is 37 × 134.
    void writeFillsTheTenCells()
    {
        const GridFile grid = savedGrid();
        const QStringList expected{QStringLiteral("Fabelwerk Ulme"), QStringLiteral("Version 1.0"),
                                   QStringLiteral("Datum"), QStringLiteral("02.03.2026"),
                                   QStringLiteral("bearbeitete Aufgaben"), QStringLiteral("5"),
                                   QStringLiteral("auf Anhieb richtig gelöst"), QStringLiteral("608"),
                                   QStringLiteral("Punkte"), QStringLiteral("4958")};
        QStringList cells;
        for (int row = 0; row < ScoreGridRows; ++row)
            for (int col = 0; col < ScoreGridColumns; ++col)
                cells.append(grid.cell(col, row));
        QCOMPARE(cells, expected);
    }

    void writeKeepsLargeCountsWhole()
    {
        GridFile grid = savedGrid();
        // 2147483647 × 152 = 326417514344 must appear in full, so the product is not wrapped to 32
        // bits on writing.
        ScoreRows::write({1, 2147483647, 2147483647}, QDate(2026, 3, 2), grid);
        QCOMPARE(grid.cell(1, 2), QStringLiteral("2147483647"));
        QCOMPARE(grid.cell(1, 3), QStringLiteral("326417514344"));
        // Beyond 32 bits, so a load refuses it rather than taking a wrapped count.
        QVERIFY_THROWS_EXCEPTION(ConversionError, ScoreRows::read(grid));
    }

    void readChecksInOrder_data()
    {
        QTest::addColumn<QList<Change>>("changes");
        QTest::addColumn<Outcome>("outcome");
        const Outcome wrongData = ScoreFault::WrongData;
        QTest::newRow("as saved") << QList<Change>{} << Outcome(SavedScore{37, 5, 4});
        QTest::newRow("score 0") << QList<Change>{{1, 4, "0"}} << Outcome(SavedScore{0, 5, 4});
        QTest::newRow("score 99") << QList<Change>{{1, 4, "13266"}} << Outcome(SavedScore{99, 5, 4});
        // 760 = 5 × 152 against just 1 worked exercise still loads, so read does not compare the
        // two counts.
        QTest::newRow("more first attempts than worked")
            << QList<Change>{{1, 2, "1"}, {1, 3, "760"}} << Outcome(SavedScore{37, 1, 5});
        // The signature comparison is case-sensitive; any other spelling is wrong data.
        QTest::newRow("signature in small letters") << QList<Change>{{0, 0, "fabelwerk ulme"}} << wrongData;
        QTest::newRow("no multiple of 134") << QList<Change>{{1, 4, "4959"}} << wrongData;
        QTest::newRow("no multiple of 152") << QList<Change>{{1, 3, "609"}} << wrongData;
        QTest::newRow("negative score") << QList<Change>{{1, 4, "-134"}} << wrongData;
        QTest::newRow("negative first attempts") << QList<Change>{{1, 3, "-152"}} << wrongData;
        QTest::newRow("negative worked") << QList<Change>{{1, 2, "-1"}} << wrongData;
        QTest::newRow("version in other case") << QList<Change>{{1, 0, "version 1.0"}} << Outcome(ScoreFault::WrongVersion);
        // The remaining rows pin which fault wins when two cells are wrong: a bad multiple before
        // the version, the version before a score of 100 or more, that score before a negative
        // worked count, and the signature before any value.
        QTest::newRow("data before version")
            << QList<Change>{{1, 0, "Version 2.0"}, {1, 4, "4959"}} << wrongData;
        QTest::newRow("score 100") << QList<Change>{{1, 4, "13400"}} << Outcome(ScoreFault::ScoreTooHigh);
        QTest::newRow("version before score")
            << QList<Change>{{1, 0, "Version 2.0"}, {1, 4, "13400"}} << Outcome(ScoreFault::WrongVersion);
        QTest::newRow("score before worked")
            << QList<Change>{{1, 2, "-1"}, {1, 4, "13400"}} << Outcome(ScoreFault::ScoreTooHigh);
        // Parsing the x in row 3 would throw ConversionError, so the WrongData result shows the
        // signature is checked first and reading stops there.
        QTest::newRow("signature before values")
            << QList<Change>{{0, 0, "Ulme"}, {1, 3, "x"}} << wrongData;
    }

    void readChecksInOrder()
    {
        QFETCH(QList<Change>, changes);
        QFETCH(Outcome, outcome);
        // A fresh saved grid per row, so the edits of one row never leak into the next.
        GridFile grid = savedGrid();
        for (const Change& change : changes)
            grid.setCell(change.col, change.row, QString::fromLatin1(change.text));
        QCOMPARE(ScoreRows::read(grid), outcome);
    }

    void valueThatIsNoIntegerThrows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("worked") << 2 << QStringLiteral("fünf");
        QTest::newRow("first attempts empty") << 3 << QString();
        // 2147483782 lies above the int maximum 2147483647, so it is refused as no integer rather
        // than wrapped.
        QTest::newRow("score beyond 32 bits") << 4 << QStringLiteral("2147483782");
    }

    void valueThatIsNoIntegerThrows()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        GridFile grid = savedGrid();
        grid.setCell(1, row, text);
        std::optional<QString> message;
        try {
            ScoreRows::read(grid);
        } catch (const ConversionError& error) {
            message = error.message();
        }
        // The message puts the cell text in single quotes, giving '' for the empty cell;
        // failsAsABadFile in ScoreCorpusTest recognises this ending as a bad-file failure.
        QCOMPARE(message, QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    }
};

QTEST_MAIN(ScoreRowsTest)

#include "ScoreRowsTest.moc"
