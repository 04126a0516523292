// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/GridExceptions.h"
#include "storage/GridFile.h"

#include <QtTest>

namespace {

// One fixed column holding the row's original number, one data column; row 0 is fixed.
void setRows(GridFile& grid, const QStringList& values)
{
    // The row count is one more than the values, so row 0 stays free for the fixed row.
    grid.setColumnCount(2);
    grid.setRowCount(static_cast<int>(values.size()) + 1);
    for (int i = 0; i < values.size(); ++i) {
        // Column 0 gets each row's original position, counted from 1, so tests can see where rows
        // moved.
        grid.setCell(0, i + 1, QString::number(i + 1));
        grid.setCell(1, i + 1, values[i]);
    }
}

// Starts at grid.fixedRows, so the fixed rows never appear in the list.
QStringList column(const GridFile& grid, int col)
{
    QStringList values;
    for (int row = grid.fixedRows; row < grid.rowCount(); ++row)
        values.append(grid.cell(col, row));
    return values;
}

} // namespace

class GridSortTest : public QObject
{
    Q_OBJECT

private slots:
    // "alpha2" follows "Alpha" because the shorter prefix sorts first, and the test expects
    // sortedColumn to name the sorted column afterwards.
    void ascendingIgnoresTheCaseOfAtoZ()
    {
        GridFile grid;
        setRows(grid, {"delta", "Alpha", "charlie", "Bravo", "_x", "alpha2", "Äpfel"});
        grid.sortByColumn(1, true);
        // Folded to upper case, '_' sorts after the letters; 'Ä' (0xC4) after all of ASCII.
        QCOMPARE(column(grid, 1), (QStringList{"Alpha", "alpha2", "Bravo", "charlie", "delta", "_x", "Äpfel"}));
        QCOMPARE(grid.sortedColumn(), 1);
    }

    // With caseSensitive set, every upper-case letter sorts before every lower-case one.
    void caseSensitiveComparesBytes()
    {
        GridFile grid;
        grid.caseSensitive = true;
        setRows(grid, {"b", "B", "a", "A"});
        grid.sortByColumn(1, true);
        QCOMPARE(column(grid, 1), (QStringList{"A", "B", "a", "b"}));
    }

    // The empty cell ends last in the descending order as well.
    void descendingReversesTheAscendingOrder()
    {
        GridFile grid;
        setRows(grid, {"3", "1", "", "2"});
        grid.sortByColumn(1, false);
        QCOMPARE(column(grid, 1), (QStringList{"3", "2", "1", ""}));
    }

    // " " and "\t" count as blank here; the order among the blank rows is not checked, only that
    // all three follow "a" and "b".
    void blankRowsMoveDownAfterAnAscendingSort()
    {
        GridFile grid;
        setRows(grid, {"b", " ", "", "a", "\t"});
        grid.sortByColumn(1, true);
        QCOMPARE(column(grid, 1).mid(0, 2), (QStringList{"a", "b"}));
        for (const QString& cell : column(grid, 1).mid(2))
            QVERIFY(cell.trimmed().isEmpty());

        grid.blanksDown = false;
        setRows(grid, {"b", "", "a"});
        grid.sortByColumn(1, true);
        QCOMPARE(column(grid, 1), (QStringList{"", "a", "b"}));
    }

    // Without sortByFixedColumn, column 0 keeps 1, 2, 3 while the data moves. With it set, sorting
    // c, a, b carries the original numbers along: a(2), b(3), c(1).
    void fixedColumnsStayUnlessSortByFixedCol()
    {
        GridFile grid;
        setRows(grid, {"c", "a", "b"});
        grid.sortByColumn(1, true);
        QCOMPARE(column(grid, 0), (QStringList{"1", "2", "3"}));

        setRows(grid, {"c", "a", "b"});
        grid.sortByFixedColumn = true;
        grid.sortByColumn(1, true);
        QCOMPARE(column(grid, 0), (QStringList{"2", "3", "1"}));
        // Sorting by column 0 is allowed once sortByFixedColumn is set; its single digits end up
        // as 3, 2, 1 in descending order.
        grid.sortByColumn(0, false); // allowed now
        QCOMPARE(column(grid, 0), (QStringList{"3", "2", "1"}));
    }

    void sortingByAFixedColumnIsRefused()
    {
        GridFile grid;
        setRows(grid, {"b", "a"});
        try {
            grid.sortByColumn(0, true);
            QFAIL("sorted");
        } catch (const FixedColumnSortError& error) {
            QVERIFY(error.message().startsWith(QStringLiteral("You cannot sort by one of the fixed columns")));
        }
        // The refused sort leaves the rows as they were.
        QCOMPARE(column(grid, 1), (QStringList{"b", "a"}));
    }

    void sortedEventsAreRaised()
    {
        GridFile grid;
        setRows(grid, {"b", "a"});
        QStringList raised;
        // The sender is checked as well: "?" would show that another object was passed.
        grid.sortedAscending = [&](GridFile& sender) { raised << (&sender == &grid ? "asc" : "?"); };
        grid.sortedDescending = [&](GridFile&) { raised << "desc"; };
        grid.sortByColumn(1, true);
        grid.sortByColumn(1, false);
        QCOMPARE(raised, (QStringList{"asc", "desc"}));
    }

    void editorReportsOnlyChangedCells()
    {
        GridFile grid;
        grid.setCell(1, 2, QStringLiteral("alt"));
        QList<std::tuple<int, int, QString>> changes;
        grid.userChangedCell = [&](GridFile&, int col, int row, const QString& value) {
            changes.append({col, row, value});
        };
        grid.beginCellEdit(1, 2);
        // Ending an edit with an unchanged value raises no callback.
        grid.endCellEdit(1, 2, QStringLiteral("alt"));
        QVERIFY(changes.isEmpty());
        grid.beginCellEdit(1, 2);
        grid.endCellEdit(1, 2, QStringLiteral("neu"));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.constFirst(), std::make_tuple(1, 2, QStringLiteral("neu")));
        QCOMPARE(grid.cell(1, 2), QStringLiteral("neu"));
    }
};

QTEST_MAIN(GridSortTest)

#include "GridSortTest.moc"
