// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The easing of the intro's motions.
#include "platform/Easing.h"

#include <QTest>

class EasingTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row names a function by kind, a start a, an end b, a tick t of T ticks, and the rounded
    // result; rows with t equal to or past T check that the value ends at b.
    void easingGivesTheWrittenOutValue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("T");
        QTest::addColumn<int>("expected");
        // This order must match the functions array in the test body, since kind is used as its
        // index.
        enum { Out, In, InOut, Linear };
        // sin(pi/4) * -540 = -381.84
        QTest::newRow("ease-out, halfway") << int(Out) << 700 << 160 << 25 << 50 << 318;
        // sin(pi/50) * 183 = 11.49
        QTest::newRow("ease-out, first tick") << int(Out) << 0 << 183 << 1 << 25 << 11;
        QTest::newRow("ease-out, at the end") << int(Out) << 700 << 160 << 50 << 50 << 160;
        // Thirty ticks of twenty-five: the value holds at b instead of overshooting.
        QTest::newRow("ease-out, t past T") << int(Out) << 0 << 183 << 30 << 25 << 183;
        // (1 - cos(pi/4)) * -791 = -231.68
        QTest::newRow("ease-in, halfway") << int(In) << 160 << -631 << 35 << 70 << -72;
        QTest::newRow("ease-in, start") << int(In) << 160 << -631 << 0 << 70 << 160;
        QTest::newRow("ease-in, t past T") << int(In) << 160 << -631 << 71 << 70 << -631;
        // (1 - cos(pi/2)) * 399 / 2 = 199.5 exactly: the even neighbour is 200
        QTest::newRow("ease-in-out, a half rounds to even") << int(InOut) << 150 << 549 << 25 << 50 << 350;
        // (1 - cos(pi/5)) * 462 / 2 = 44.12
        QTest::newRow("ease-in-out, a fifth") << int(InOut) << 131 << 593 << 10 << 50 << 175;
        QTest::newRow("ease-in-out, at the end") << int(InOut) << 593 << 111 << 30 << 30 << 111;
        // -101 * 15 / 30 = -50.5: the even neighbour is -50
        QTest::newRow("linear, a negative half") << int(Linear) << 420 << 319 << 15 << 30 << 370;
        // These three rows pin the rounding: halves go to the even neighbour, 0.5 to 0, 1.5 to 2
        // and 2.5 to 2, not always away from zero.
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
        // All four functions share the signature (a, b, t, T) -> int, so one table serves every
        // row.
        const Function functions[] = {Easing::easeOut, Easing::easeIn, Easing::easeInOut, Easing::linear};
        QCOMPARE(functions[kind](a, b, t, T), expected);
    }

    // The rows fit A * (t/50)^2 - B * (t/50) + C: halfway gives 536 * 0.25 - 434 * 0.5 + 183 =
    // 100, and the end gives 536 - 434 + 183 = 285.
    void arcGivesTheWrittenOutValue_data()
    {
        QTest::addColumn<int>("A");
        QTest::addColumn<int>("B");
        QTest::addColumn<int>("C");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("expected");
        QTest::newRow("first carry, start") << 536 << 434 << 183 << 0 << 183;
        // 536 * 0.0004 - 434 * 0.02 + 183 = 174.53
        QTest::newRow("first carry, first tick") << 536 << 434 << 183 << 1 << 175;
        QTest::newRow("first carry, halfway") << 536 << 434 << 183 << 25 << 100;
        QTest::newRow("first carry, end") << 536 << 434 << 183 << 50 << 285;
        QTest::newRow("tens, halfway") << 678 << 577 << 319 << 25 << 200;
        QTest::newRow("tens, end") << 678 << 577 << 319 << 50 << 420;
        // 908 * 0.04 - 722 * 0.2 + 234 = 125.92
        QTest::newRow("last carry, a fifth") << 908 << 722 << 234 << 10 << 126;
        // At t = 60 the curve itself would give 675.12; the expected 420 equals its value at t =
        // 50, so t is held at the end.
        QTest::newRow("last carry, t past T") << 908 << 722 << 234 << 60 << 420;
    }

    void arcGivesTheWrittenOutValue()
    {
        QFETCH(int, A);
        QFETCH(int, B);
        QFETCH(int, C);
        QFETCH(int, t);
        QFETCH(int, expected);
        // The duration is fixed at 50 ticks for every row.
        QCOMPARE(Easing::arc({A, B, C}, t, 50), expected);
    }
};

// GUI-less main: the easing functions need only a core application.
QTEST_GUILESS_MAIN(EasingTest)

#include "EasingTest.moc"
