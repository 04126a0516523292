// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SceneTests.h"

#include "app/scene/Animation.h"
#include "app/scene/SceneLayout.h"
#include "tests/support/FakeClock.h"

#include <QtTest>

namespace {

// Chooses which of Animation's three position methods positionNow calls for a data row.
enum class Curve { Abbremsend, Beschleunigt, Linear };

int positionNow(Animation& animation, Curve curve, int a, int b)
{
    switch (curve) {
    case Curve::Abbremsend: return animation.PositionAbbremsend(a, b);
    case Curve::Beschleunigt: return animation.PositionBeschleunigt(a, b);
    case Curve::Linear: return animation.PositionLinear(a, b);
    }
    return 0;
}

} // namespace

class AnimationTest : public QObject
{
    Q_OBJECT

private slots:
    void positionFollowsTheClock_data();
    void positionFollowsTheClock();
    void restartClearsAnimFertig();
};

void AnimationTest::positionFollowsTheClock_data()
{
    using namespace SceneLayout;
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("fertig");

    // Arrival 777 -> 132 in 2.8 s: half-way sin(pi/4) * 645 = 456.09.
    QTest::newRow("arrival starts outside") << Curve::Abbremsend << ZugEinfahrtStart << ZugStehend << 2800 << 0 << 777 << false;
    // 777 - 456.09 = 320.91, checked as 321.
    QTest::newRow("arrival half-way") << Curve::Abbremsend << ZugEinfahrtStart << ZugStehend << 2800 << 1400 << 321 << false;
    // At exactly the duration the train already stands at 132, yet AnimFertig is still false.
    QTest::newRow("arrival at its end, not yet past") << Curve::Abbremsend << ZugEinfahrtStart << ZugStehend << 2800 << 2800 << 132 << false;
    // One millisecond past the duration is the first moment AnimFertig reads true.
    QTest::newRow("arrival just past its end") << Curve::Abbremsend << ZugEinfahrtStart << ZugStehend << 2800 << 2801 << 132 << true;
    // Departure 132 -> -658 in 3.4 s: half-way (1 - cos(pi/4)) * 790 = 231.39.
    QTest::newRow("departure half-way") << Curve::Beschleunigt << ZugStehend << ZugAbfahrtEnde << 3400 << 1700 << -99 << false;
    // A tenth of the time: (1 - cos(pi/20)) * 790 is about 9.7, so 132 - 9.7 gives 122.
    QTest::newRow("departure starts slowly") << Curve::Beschleunigt << ZugStehend << ZugAbfahrtEnde << 3400 << 340 << 122 << false;
    QTest::newRow("departure long past its end") << Curve::Beschleunigt << ZugStehend << ZugAbfahrtEnde << 3400 << 9000 << -658 << true;
    // A pass across the scene, 777 -> -658 in 6 s: a quarter is 358.75.
    QTest::newRow("linear quarter") << Curve::Linear << ZugEinfahrtStart << ZugAbfahrtEnde << 6000 << 1500 << 418 << false;
    // Past its end the linear position stays at b, here 1.
    QTest::newRow("linear past its end") << Curve::Linear << 0 << 1 << 3640 << 3641 << 1 << true;
}

void AnimationTest::positionFollowsTheClock()
{
    QFETCH(Curve, curve);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, durationMs);
    QFETCH(int, elapsedMs);
    QFETCH(int, x);
    QFETCH(bool, fertig);

    FakeClock clock;
    Animation animation(clock);
    animation.start(durationMs);
    // FakeClock moves by exactly the row's milliseconds, so the elapsed time is exact.
    clock.advance(elapsedMs);
    QCOMPARE(positionNow(animation, curve, a, b), x);
    // AnimFertig is read after the position query, the same order restartClearsAnimFertig uses.
    QCOMPARE(animation.AnimFertig(), fertig);
}

void AnimationTest::restartClearsAnimFertig()
{
    FakeClock clock;
    Animation animation(clock);
    animation.start(2800);
    clock.advance(3000);
    // The position is queried at 3000 ms, past the 2800 ms duration, before AnimFertig is checked.
    animation.PositionAbbremsend(777, 132);
    QVERIFY(animation.AnimFertig());

    // A new start with no time elapsed must clear the flag left by the finished arrival.
    animation.start(3400);
    QVERIFY(!animation.AnimFertig());
    // At zero elapsed time the departure is still at its start value, 132.
    QCOMPARE(animation.PositionBeschleunigt(132, -658), 132);
    QVERIFY(!animation.AnimFertig());
}

int runAnimationTest(int argc, char** argv)
{
    AnimationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AnimationTest.moc"
