// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/SettingsModel.h"
#include "settingsdialog/PointBar.h"

#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace {

// These are the colours the strip is expected to paint. Navy marks an on cell and white an off
// cell. Separator columns are red after every tenth point, grey after every fifth, and light grey
// otherwise.
constexpr QColor White{255, 255, 255};
constexpr QColor Navy{0, 0, 128};
constexpr QColor Red{255, 0, 0};
constexpr QColor Grey{170, 170, 170};
constexpr QColor LightGrey{229, 229, 229};

// Cells as written in the tables below: the ranges of on cells, 0-based, both ends included.
using Cells = QList<QPair<int, int>>;

// The helper builds a row with every cell in the given inclusive ranges switched on, and every
// other cell left at its default. For example, {{0, 9}, {11, 20}} switches on cells 0 to 9 and 11
// to 20.
PointRow rowOf(const Cells& cells)
{
    PointRow row;
    for (const auto& [from, to] : cells)
        for (int c = from; c <= to; ++c)
            row.points.at(std::size_t(c)) = true;
    return row;
}

// The helper turns a row back into space-separated "from-to" runs, so a failing QCOMPARE prints
// readable ranges. For example, cells 0 to 9 and 11 to 20 on gives "0-9 11-20". An all-off row
// gives an empty string.
QString describe(const PointRow& row)
{
    QStringList ranges;
    for (int c = 0; c < PointCount; ++c) {
        // The loop skips off cells and any cell whose left neighbour is also on. That way each run
        // is reported once, starting at its first cell.
        if (!row.points.at(std::size_t(c)) || (c > 0 && row.points.at(std::size_t(c - 1))))
            continue;
        int end = c;
        while (end + 1 < PointCount && row.points.at(std::size_t(end + 1)))
            ++end;
        ranges << QStringLiteral("%1-%2").arg(c).arg(end);
    }
    return ranges.join(QLatin1Char(' '));
}

// Mouse steps on the strip: "d x" press, "m x" move, "u" release.
void play(PointBar& bar, const QString& steps)
{
    // Steps are separated by commas. Each step is split on spaces, so the leading blank in " m 48"
    // does no harm. "d 3" calls pressAt(3), and any word other than d or m, such as "u", counts as
    // a release.
    for (const QString& step : steps.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts[0] == QLatin1String("d"))
            bar.pressAt(parts[1].toInt());
        else if (parts[0] == QLatin1String("m"))
            bar.moveTo(parts[1].toInt());
        else
            bar.release();
    }
}

} // namespace

class PointBarTest : public QObject
{
    Q_OBJECT

private slots:
    // All rows agree with cell = (x + 1) / 5. For example, x = 3 gives 4 / 5 = 0, x = 4 (the
    // separator after cell 0) gives 1, and x = 498 gives 499 / 5 = 99. Pressing switches the hit
    // cell to the opposite of its current state. Dragging gives every cell passed that same state.
    void mouseSwitchesTheCellsItPasses_data()
    {
        QTest::addColumn<Cells>("before");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<Cells>("after");
        QTest::newRow("x = 3 hits cell 0") << Cells{} << "d 3, u" << Cells{{0, 0}};
        QTest::newRow("x = 4 hits cell 1") << Cells{} << "d 4, u" << Cells{{1, 1}};
        QTest::newRow("x = 498 hits cell 99") << Cells{} << "d 498, u" << Cells{{99, 99}};
        QTest::newRow("x = 0 hits cell 0") << Cells{} << "d 0, u" << Cells{{0, 0}};
        // x = 52 lands in cell 10. Cell 10 was on, so only it goes off and the run splits into 0-9
        // and 11-20.
        QTest::newRow("press on an on cell switches it off") << Cells{{0, 20}} << "d 52, u"
                                                              << Cells{{0, 9}, {11, 20}};
        QTest::newRow("drag right paints every cell passed") << Cells{} << "d 3, m 48, u" << Cells{{0, 9}};
        QTest::newRow("drag left paints every cell passed") << Cells{} << "d 48, m 3, u" << Cells{{0, 9}};
        // A single move from cell 0 to cell 99 must fill in every cell between them, not just the
        // two end points.
        QTest::newRow("one fast move covers the whole strip") << Cells{} << "d 0, m 498, u" << Cells{{0, 99}};
        // The press at x = 103 hits cell 20, which is on, so the drag switches cells off. The move
        // to x = 203 reaches cell 40, so cells 20 to 40 go off.
        QTest::newRow("drag from an on cell switches off") << Cells{{0, 99}} << "d 103, m 203, u"
                                                            << Cells{{0, 19}, {41, 99}};
        // The pointer reaches cell 19 (x = 98) and then comes back. Moving back does not undo
        // anything: cells already passed keep the pressed state, so 0-19 stays on.
        QTest::newRow("moving back paints the same state again") << Cells{} << "d 3, m 98, m 23, m 73, u"
                                                                  << Cells{{0, 19}};
        QTest::newRow("move without a press changes nothing") << Cells{{5, 5}} << "m 3, m 200" << Cells{{5, 5}};
        QTest::newRow("move after the release changes nothing") << Cells{} << "d 3, u, m 200" << Cells{{0, 0}};
        // x = -40 and x = 600 fall outside the strip and are skipped. The drag is not ended by
        // them, so the move to x = 48 still paints up to cell 9.
        QTest::newRow("outside the strip is ignored, the drag goes on") << Cells{} << "d 3, m -40, m 600, m 48, u"
                                                                        << Cells{{0, 9}};
        // -1 and 499 lie just outside the strip's columns 0 to 498.
        QTest::newRow("a press outside the strip switches nothing") << Cells{} << "d -1, d 499, u" << Cells{};
        QTest::newRow("a second press toggles again") << Cells{} << "d 3, u, d 3, u" << Cells{};
    }
    void mouseSwitchesTheCellsItPasses()
    {
        QFETCH(Cells, before);
        QFETCH(QString, steps);
        QFETCH(Cells, after);
        // The bar writes straight into the row it is given. That is why the test inspects row, and
        // not a copy held by the bar, after playing the steps.
        QWidget host;
        PointRow row = rowOf(before);
        PointBar bar(row, &host);
        play(bar, steps);
        QCOMPARE(describe(row), describe(rowOf(after)));
    }

    // switchOnRange takes 1-based points, so 71 to 95 switches on cells 70 to 94. Ranges that
    // start below 1, end above 100, or have b below a switch nothing.
    void setRangeSwitchesOnlyValidRangesOn_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<Cells>("after");
        QTest::newRow("71-95") << 71 << 95 << Cells{{70, 94}};
        QTest::newRow("1-100") << 1 << 100 << Cells{{0, 99}};
        QTest::newRow("0-10 is refused") << 0 << 10 << Cells{};
        QTest::newRow("5-101 is refused") << 5 << 101 << Cells{};
        QTest::newRow("b below a switches nothing") << 50 << 40 << Cells{};
    }
    void setRangeSwitchesOnlyValidRangesOn()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(Cells, after);
        QWidget host;
        PointRow row;
        PointBar bar(row, &host);
        bar.switchOnRange(a, b);
        QCOMPARE(describe(row), describe(rowOf(after)));
        // Points 3 and 4 are cells 2 and 3. Calling again on a row that may already hold a range
        // checks that cells inside the range go on.
        bar.switchOnRange(3, 4);
        QVERIFY2(row.points[2] && row.points[3], "cells outside a range keep their state, cells in it go on");
    }

    void clearButtonSwitchesEveryCellOff()
    {
        QWidget host;
        PointRow row = rowOf({{0, 99}});
        PointBar bar(row, &host);
        QCOMPARE(bar.clearButton()->text(), QStringLiteral("Löschen"));
        // The clear button sits to the right of the 499-pixel strip, at a fixed geometry.
        QCOMPARE(bar.clearButton()->geometry(), QRect(512, 0, 57, 17));
        bar.clearButton()->click();
        QCOMPARE(describe(row), QString());
    }

    // Cells 0 to 9 are on. By the table's own rule, a separator after point n lies at x = 5n - 1.
    // So x = 4 is the separator after point 1 (light grey), x = 24 after point 5 (grey), x = 49
    // after point 10 (red), and x = 74 after point 15 (grey).
    void stripShowsCellsSeparatorsAndScale_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<QColor>("colour");
        // Cells 0..9 on: cell i covers x = 5i..5i + 3, its separator is x = 5i + 4.
        QTest::newRow("cell 0, on") << 0 << Navy;
        QTest::newRow("cell 9, on, its last column") << 48 << Navy;
        QTest::newRow("cell 10, off") << 50 << White;
        QTest::newRow("after point 10, red") << 49 << Red;
        QTest::newRow("after point 5, grey") << 24 << Grey;
        QTest::newRow("after point 1, light grey") << 4 << LightGrey;
        QTest::newRow("after point 15, grey") << 74 << Grey;
        QTest::newRow("cell 99, off, its first column") << 495 << White;
        QTest::newRow("cell 99, off, the strip's last column") << 498 << White;
    }
    void stripShowsCellsSeparatorsAndScale()
    {
        QFETCH(int, x);
        QFETCH(QColor, colour);
        QWidget host;
        PointRow row = rowOf({{0, 9}});
        PointBar bar(row, &host);
        QCOMPARE(bar.strip()->size(), QSize(499, 15));
        const QImage strip = bar.strip()->grab().toImage();
        // The top, middle and bottom rows of the 15-pixel-high strip are all checked, so cells and
        // separators must fill whole columns.
        for (int y : {0, 7, 14})
            QCOMPARE(strip.pixelColor(x, y), colour);
    }

    void scaleNumbersStandUnderTheirRedSeparator()
    {
        QWidget host;
        PointRow row;
        PointBar bar(row, &host);
        QStringList texts;
        // This loop walks every QLabel under the bar. The heading "Punkte:" converts to 0, which
        // gives k = 0, so only its row and colour are checked, not its x.
        for (QLabel* label : bar.findChildren<QLabel*>()) {
            texts << label->text();
            QCOMPARE(label->y(), 18);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(185, 0, 0));
            const int k = label->text().toInt() / 10;
            // For a number label, k is its number divided by 10. Its left edge is expected at 50k
            // - 6, so for example "10" sits at x = 44, a little left of the red separator at x =
            // 49.
            if (k > 0)
                QCOMPARE(label->x(), 50 * k - 6);
        }
        // Comparing whole lists also pins the order in which findChildren returns the labels, and
        // shows that there is no label for 100.
        QCOMPARE(texts, QStringList({"Punkte:", "10", "20", "30", "40", "50", "60", "70", "80", "90"}));
    }

    // This test drives real mouse events through a shown window instead of calling pressAt and
    // moveTo directly. The bar is placed at (10, 10) inside a 600 by 60 window.
    void dragOnTheShownBarThroughTheWindow()
    {
        QWidget window;
        window.resize(600, 60);
        PointRow row;
        PointBar bar(row, &window, {10, 10});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWindow* handle = window.windowHandle();
        // This is the strip's origin in window coordinates, on its middle row (y = 7). All the
        // positions below are offsets from it.
        const QPoint strip = bar.strip()->mapTo(&window, QPoint(0, 7));
        // x = 103 hits cell 20. Cell 20 is off, so the drag switches cells on.
        QTest::mousePress(handle, Qt::LeftButton, {}, strip + QPoint(103, 0));
        // In one move to the last cell, past the end, and back onto cell 39: every cell the
        // pointer passed keeps the pressed cell's state.
        QTest::mouseMove(handle, strip + QPoint(498, 0));
        // x = 560 is beyond the strip and is ignored. The move back to x = 198 (cell 39) keeps
        // cells 20 to 99 on, because cells already passed do not revert.
        QTest::mouseMove(handle, strip + QPoint(560, 0));
        QTest::mouseMove(handle, strip + QPoint(198, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, strip + QPoint(198, 0));
        QCOMPARE(describe(row), QStringLiteral("20-99"));
        // After the release, a move with no button pressed must leave the row as it is.
        QTest::mouseMove(handle, strip + QPoint(3, 0));
        QCOMPARE(describe(row), QStringLiteral("20-99"));
        // x = 100 is the first column of cell 20 (5 × 20), which is now on.
        QCOMPARE(bar.strip()->grab().toImage().pixelColor(100, 7), Navy);
    }
};

QTEST_MAIN(PointBarTest)

#include "PointBarTest.moc"
