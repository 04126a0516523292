// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/ParadeRules.h"

#include <QtTest>

// Registers ParadeMove with Qt's meta-type system, which QTest::addColumn<ParadeMove> and QFETCH
// need before they can store the enum in a data row and read it back.
Q_DECLARE_METATYPE(ParadeMove)

class ParadeRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void phasesBeginAsTheParadeGoes_data()
    {
        // Each column holds one expected field of the ParadePhase that ParadeRules::phase returns;
        // the test function fetches them by these names, so names and types must match there.
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<int>("durationMs");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<bool>("restartsTimer");
        QTest::addColumn<ParadeMove>("move");

        QTest::newRow("0: hearts over the standing train") << 0 << 0 << 3640 << "Fanfare.WAV" << false << ParadeMove::Stand;
        QTest::newRow("1: backing out") << 1 << 0 << 2800 << "Lok5.WAV" << false << ParadeMove::BackOut;
        // Phase 2 is the only sampled phase with a pause; phases 3, 7 and 40 expect the same plan,
        // so the passes after the first repeat it unchanged.
        QTest::newRow("2: first pass after a pause") << 2 << 475 << 6000 << "Lok6.WAV" << true << ParadeMove::Cross;
        QTest::newRow("3: second pass") << 3 << 0 << 6000 << "Lok6.WAV" << true << ParadeMove::Cross;
        QTest::newRow("7: six children") << 7 << 0 << 6000 << "Lok6.WAV" << true << ParadeMove::Cross;
        QTest::newRow("40: the passes go on") << 40 << 0 << 6000 << "Lok6.WAV" << true << ParadeMove::Cross;
    }

    void phasesBeginAsTheParadeGoes()
    {
        QFETCH(int, phase);
        QFETCH(int, pauseMs);
        QFETCH(int, durationMs);
        QFETCH(QString, sound);
        QFETCH(bool, restartsTimer);
        QFETCH(ParadeMove, move);

        const ParadePhase plan = ParadeRules::phase(phase);
        QCOMPARE(plan.pauseMs, pauseMs);
        QCOMPARE(plan.durationMs, durationMs);
        QCOMPARE(plan.sound, sound);
        QCOMPARE(plan.restartsTimer, restartsTimer);
        QCOMPARE(plan.move, move);
    }

    // Six hearts of five ticks each, from the smallest, heart 6, to the largest, heart 1, over and over.
    void eachHeartStaysFiveTicks_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("heart"); // 1 for heart 1, the largest

        // Ticks start at 1, so tick 31 begins the second round at heart 6 and tick 61 the third:
        // the heart changes every five ticks and the cycle repeats every 30.
        const std::initializer_list<std::pair<int, int>> rows = {
            {1, 6}, {2, 6}, {5, 6}, {6, 5}, {10, 5}, {11, 4}, {15, 4}, {16, 3}, {20, 3},
            {21, 2}, {25, 2}, {26, 1}, {30, 1}, {31, 6}, {35, 6}, {36, 5}, {60, 1}, {61, 6}, {151, 6},
        };
        for (const auto& [tick, heart] : rows)
            QTest::addRow("tick %d", tick) << tick << heart;
    }

    void eachHeartStaysFiveTicks()
    {
        QFETCH(int, tick);
        QFETCH(int, heart);
        // shownHeart counts from zero with heart 1 at 0, so adding one gives the heart number;
        // tick 1 must return 5.
        QCOMPARE(ParadeRules::shownHeart(tick) + 1, heart);
    }

    void oneMoreChildEachPass_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("children");

        // Phases 0 and 1 carry no child; from phase 2 each pass adds one, phase 7 reaches six and
        // later phases stay at six.
        const std::initializer_list<std::pair<int, int>> rows = {
            {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 6}, {1000, 6},
        };
        for (const auto& [phase, children] : rows)
            QTest::addRow("phase %d", phase) << phase << children;
    }

    void oneMoreChildEachPass()
    {
        QFETCH(int, phase);
        QFETCH(int, children);
        QCOMPARE(ParadeRules::childrenRiding(phase), children);
    }

    // The wall ends at x 325.
    void frogIsLoadedRightOfTheWall_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("loaded");

        QTest::newRow("on the wall") << 10 << false;
        QTest::newRow("left of the scene") << -40 << false;
        QTest::newRow("324") << 324 << false;
        QTest::newRow("325") << 325 << true;
        QTest::newRow("far right") << 760 << true;
    }

    void frogIsLoadedRightOfTheWall()
    {
        QFETCH(int, left);
        QFETCH(bool, loaded);
        QCOMPARE(ParadeRules::frogLoaded(left), loaded);
    }
};

// QTEST_MAIN supplies main and the application object; the .moc include below provides the
// meta-object code Q_OBJECT needs for the slots to run as tests.
QTEST_MAIN(ParadeRulesTest)

#include "ParadeRulesTest.moc"
