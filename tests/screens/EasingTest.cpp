// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The intro's easing functions and its stage table, without a window.
#include "ScreensTests.h"

#include "screens/Easing.h"
#include "screens/IntroFilm.h"

#include <QTest>

#include <numeric>

using namespace IntroFilm;

class EasingTest : public QObject
{
    Q_OBJECT

private slots:
    // a is the start, b the end, t the tick and T the length; the row comments work out ease-out
    // as a + (b − a)·sin(π/2·t/T), ease-in as a + (b − a)·(1 − cos(π/2·t/T)), ease-in-out as a +
    // (b − a)·(1 − cos(π·t/T))/2 and linear as a + (b − a)·t/T.
    void easingGivesTheWrittenOutValue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("expected");
        // The enumerators index the functions array in easingGivesTheWrittenOutValue, so their
        // order must match it.
        enum { Out, In, InOut, Linear };
        // sin(pi/4) * -540 = -381.84
        QTest::newRow("ease-out, halfway") << int(Out) << 700 << 160 << 25 << 50 << 318;
        // sin(pi/50) * 183 = 11.49
        QTest::newRow("ease-out, first tick") << int(Out) << 0 << 183 << 1 << 25 << 11;
        // At t = T the result is exactly b, and a t past T gives b as well instead of running on.
        QTest::newRow("ease-out, at the end") << int(Out) << 700 << 160 << 50 << 50 << 160;
        QTest::newRow("ease-out, t past T") << int(Out) << 0 << 183 << 30 << 25 << 183;
        // (1 - cos(pi/4)) * -791 = -231.68
        QTest::newRow("ease-in, halfway") << int(In) << 160 << -631 << 35 << 70 << -72;
        // At t = 0 the result is exactly a.
        QTest::newRow("ease-in, start") << int(In) << 160 << -631 << 0 << 70 << 160;
        QTest::newRow("ease-in, t past T") << int(In) << 160 << -631 << 71 << 70 << -631;
        // (1 - cos(pi/2)) * 399 / 2 = 199.5 exactly: the even neighbour is 200
        QTest::newRow("ease-in-out, a half rounds to even") << int(InOut) << 150 << 549 << 25 << 50 << 350;
        // (1 - cos(pi/5)) * 462 / 2 = 44.12
        QTest::newRow("ease-in-out, a fifth") << int(InOut) << 131 << 593 << 10 << 50 << 175;
        QTest::newRow("ease-in-out, at the end") << int(InOut) << 593 << 111 << 30 << 30 << 111;
        // -101 * 15 / 30 = -50.5: the even neighbour is -50
        QTest::newRow("linear, a negative half") << int(Linear) << 420 << 319 << 15 << 30 << 370;
        // These three rows pin rounding half to even: 0.5 goes down to 0, 1.5 up to 2, 2.5 down to
        // 2.
        QTest::newRow("linear, 0.5 to 0") << int(Linear) << 0 << 1 << 1 << 2 << 0;
        QTest::newRow("linear, 1.5 to 2") << int(Linear) << 0 << 3 << 1 << 2 << 2;
        QTest::newRow("linear, 2.5 to 2") << int(Linear) << 0 << 5 << 1 << 2 << 2;
        // 34 * 7 / 30 = 7.93
        QTest::newRow("linear, seventh tick") << int(Linear) << 285 << 319 << 7 << 30 << 293;
        QTest::newRow("linear, t past T") << int(Linear) << 285 << 319 << 31 << 30 << 319;
    }

    void easingGivesTheWrittenOutValue()
    {
        QFETCH(int, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, t);
        QFETCH(int, T);
        QFETCH(int, expected);
        using Function = int (*)(int, int, int, int);
        const Function functions[] = {Easing::easeOut, Easing::easeIn, Easing::easeInOut, Easing::linear};
        QCOMPARE(functions[kind](a, b, t, T), expected);
    }

    void arcGivesTheWrittenOutValue_data()
    {
        QTest::addColumn<int>("A");
        QTest::addColumn<int>("B");
        QTest::addColumn<int>("C");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("expected");
        // arc returns A·u² − B·u + C with u = t/50, the length passed in
        // arcGivesTheWrittenOutValue, so at t = 0 it is C.
        QTest::newRow("first carry, start") << 536 << 434 << 183 << 0 << 183;
        // 536 * 0.0004 - 434 * 0.02 + 183 = 174.53
        QTest::newRow("first carry, first tick") << 536 << 434 << 183 << 1 << 175;
        // 536·0.25 − 434·0.5 + 183 = 134 − 217 + 183 = 100.
        QTest::newRow("first carry, halfway") << 536 << 434 << 183 << 25 << 100;
        QTest::newRow("first carry, end") << 536 << 434 << 183 << 50 << 285;
        QTest::newRow("tens, halfway") << 678 << 577 << 319 << 25 << 200;
        QTest::newRow("tens, end") << 678 << 577 << 319 << 50 << 420;
        // 908 * 0.04 - 722 * 0.2 + 234 = 125.92
        QTest::newRow("last carry, a fifth") << 908 << 722 << 234 << 10 << 126;
        // At u = 1.2 the formula would give about 675; the expected 420 is its value at t = 50, so
        // a t past the length holds the end point.
        QTest::newRow("last carry, t past T") << 908 << 722 << 234 << 60 << 420;
    }

    void arcGivesTheWrittenOutValue()
    {
        QFETCH(int, A);
        QFETCH(int, B);
        QFETCH(int, C);
        QFETCH(int, t);
        QFETCH(int, expected);
        QCOMPARE(Easing::arc({A, B, C}, t, 50), expected);
    }

    void theFilmLasts435Ticks()
    {
        const auto& film = stages();
        // Adds every stage's length, so changing any one stage changes the total this test
        // expects.
        const int ticks = std::accumulate(film.begin(), film.end(), 0, [](int sum, const Stage& s) { return sum + s.length; });
        QCOMPARE(ticks, 435);
    }

    void cranePointAtEveryStageEnd_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QPoint>("end");
        // The y values 285 and 420 equal the end values of the first-carry and tens rows of
        // arcGivesTheWrittenOutValue.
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
        QCOMPARE(cranePoint(s, s.length), end);
    }

    void craneGoesOnWhereTheStageBeforeLeftIt()
    {
        // Checks the consecutive pairs from (2, 3) to (7, 8): each stage's tick 0 must be the
        // point the previous stage ends on.
        for (int stage = 2; stage < 8; ++stage) {
            const Stage& before = stages().at(stage);
            const Stage& after = stages().at(stage + 1);
            QCOMPARE(cranePoint(after, 0), cranePoint(before, before.length));
        }
        // The arc of the first carry starts at the height the lowering ends at.
        const Stage& lowering = stages().at(1);
        // position yields a single coordinate, compared with the y of stage 2's first point.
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
        // With the stage 4 crane end (593, 420), block 0 must hang at (585, 412), 8 pixels left of
        // and above it; each further block sits 17 pixels higher.
        const QPoint crane = cranePoint(s, s.length);
        constexpr int standingLocomotive = 160;
        for (int k = 0; k < s.carried; ++k) {
            QCOMPARE(hangingBlock(crane, k), QPoint(left, lowestTop - 17 * k));
            // The same left edge must come from the train layout for block index firstLoaded + k
            // with the locomotive standing at 160.
            QCOMPARE(trainBlockLeft(standingLocomotive, s.firstLoaded + k), left);
        }
    }
};

// Runs every slot of EasingTest and returns QTest::qExec's result, which is 0 when all of them
// pass.
int runEasingTest(int argc, char** argv)
{
    EasingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EasingTest.moc"
