// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The intro's stage table, without a window.
#include "introwindow/IntroFilm.h"

#include <QTest>

#include <numeric>

using namespace IntroFilm;

// Checks the intro's stage table directly, without a window: its length, where the crane is, and
// where carried blocks land.
class IntroFilmTest : public QObject
{
    Q_OBJECT

private slots:
    void theFilmLasts435Ticks()
    {
        const auto& film = stages();
        // Stage lengths add up to the 435 ticks that the info window's replay advances.
        const int ticks = std::accumulate(film.begin(), film.end(), 0, [](int sum, const Stage& s) { return sum + s.length; });
        QCOMPARE(ticks, 435);
    }

    void cranePointAtEveryStageEnd_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("2: two ones over wagon 4") << 2 << QPoint(549, 285);
        QTest::newRow("3: back to column 8") << 3 << QPoint(131, 319);
        QTest::newRow("4: a ten over wagon 5") << 4 << QPoint(593, 420);
        QTest::newRow("5: back to column 7") << 5 << QPoint(111, 319);
        QTest::newRow("6: a ten over wagon 6") << 6 << QPoint(637, 420);
        QTest::newRow("7: back to the ones") << 7 << QPoint(111, 234);
        QTest::newRow("8: three ones over wagon 7") << 8 << QPoint(681, 420);
    }

    void cranePointAtEveryStageEnd()
    {
        QFETCH(int, stage);
        QFETCH(QPoint, end);
        const Stage& s = stages().at(stage);
        // cranePoint at a stage's full length is where the crane stands on its last tick.
        QCOMPARE(cranePoint(s, s.length), end);
    }

    void craneGoesOnWhereTheStageBeforeLeftIt()
    {
        // Stages 2 to 8 join without a jump: each stage starts where the one before it ended.
        for (int stage = 2; stage < 8; ++stage) {
            const Stage& before = stages().at(stage);
            const Stage& after = stages().at(stage + 1);
            QCOMPARE(cranePoint(after, 0), cranePoint(before, before.length));
        }
        // The arc of the first carry starts at the height the lowering ends at.
        const Stage& lowering = stages().at(1);
        // Only the height is compared here, since the lowering stage gives a height and not a
        // point.
        QCOMPARE(cranePoint(stages().at(2), 0).y(), position(lowering, lowering.length));
    }

    void carriedBlocksLandWhereTheirTrainBlocksAppear_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("lowestTop");
        // The first carry ends one pixel above rows 8 and 9 of wagon 4.
        QTest::newRow("2: wagon 4") << 2 << 541 << 277;
        QTest::newRow("4: wagon 5") << 4 << 585 << 412;
        QTest::newRow("6: wagon 6") << 6 << 629 << 412;
        QTest::newRow("8: wagon 7") << 8 << 673 << 412;
    }

    void carriedBlocksLandWhereTheirTrainBlocksAppear()
    {
        QFETCH(int, stage);
        QFETCH(int, left);
        QFETCH(int, lowestTop);
        const Stage& s = stages().at(stage);
        const QPoint crane = cranePoint(s, s.length);
        // The locomotive position passed to trainBlockLeft when the train is not moving.
        constexpr int standingLocomotive = 160;
        for (int k = 0; k < s.carried; ++k) {
            // Hanging blocks stack upward 17 pixels apart, so at wagon 5 the second block's top is
            // 412 - 17 = 395.
            QCOMPARE(hangingBlock(crane, k), QPoint(left, lowestTop - 17 * k));
            // The block the crane carries and the train block it becomes share the same left edge,
            // firstLoaded + k.
            QCOMPARE(trainBlockLeft(standingLocomotive, s.firstLoaded + k), left);
        }
    }
};

QTEST_MAIN(IntroFilmTest)
#include "IntroFilmTest.moc"
