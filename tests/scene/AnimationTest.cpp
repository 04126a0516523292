// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/Animation.h"
#include "scene/SceneLayout.h"
#include "tests/support/FakeClock.h"

#include <QtTest>

namespace {

enum class Curve { EaseOut, EaseIn, Linear };

// Dispatches to one of the three position methods; the final return is reached only for a value
// outside the enum.
int positionNow(Animation& animation, Curve curve, int a, int b)
{
    switch (curve) {
    case Curve::EaseOut: return animation.easeOutPosition(a, b);
    case Curve::EaseIn: return animation.easeInPosition(a, b);
    case Curve::Linear: return animation.linearPosition(a, b);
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
    void restartClearsFinished();
};

// Rows give the curve, start a and end b from SceneLayout, the duration, the time elapsed on the
// fake clock, the expected x and whether the animation reports finished.
void AnimationTest::positionFollowsTheClock_data()
{
    using namespace SceneLayout;
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("done");

    // Arrival 777 -> 132 in 2.8 s: half-way sin(pi/4) * 645 = 456.09.
    QTest::newRow("arrival starts outside") << Curve::EaseOut << TrainArrivalStart << TrainStanding << 2800 << 0 << 777 << false;
    QTest::newRow("arrival half-way") << Curve::EaseOut << TrainArrivalStart << TrainStanding << 2800 << 1400 << 321 << false;
    // At exactly the duration the position has reached b but the animation is not yet finished;
    // one millisecond more sets finished.
    QTest::newRow("arrival at its end, not yet past") << Curve::EaseOut << TrainArrivalStart << TrainStanding << 2800 << 2800 << 132 << false;
    QTest::newRow("arrival just past its end") << Curve::EaseOut << TrainArrivalStart << TrainStanding << 2800 << 2801 << 132 << true;
    // Departure 132 -> -658 in 3.4 s: half-way (1 - cos(pi/4)) * 790 = 231.39.
    QTest::newRow("departure half-way") << Curve::EaseIn << TrainStanding << TrainDepartureEnd << 3400 << 1700 << -99 << false;
    // A tenth of the time: (1 - cos(pi/20)) * -790 = -9.72, so 132 - 9.72 rounds to 122.
    QTest::newRow("departure starts slowly") << Curve::EaseIn << TrainStanding << TrainDepartureEnd << 3400 << 340 << 122 << false;
    QTest::newRow("departure long past its end") << Curve::EaseIn << TrainStanding << TrainDepartureEnd << 3400 << 9000 << -658 << true;
    // A pass across the scene, 777 -> -658 in 6 s: a quarter is 358.75.
    QTest::newRow("linear quarter") << Curve::Linear << TrainArrivalStart << TrainDepartureEnd << 6000 << 1500 << 418 << false;
    // A bare 0 to 1 range one millisecond past 3640 ms: the position holds at 1 and the animation
    // is finished.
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
    QFETCH(bool, done);

    FakeClock clock;
    Animation animation(clock);
    animation.start(durationMs);
    // The fake clock moves only by advance, so the elapsed time in each row is exact.
    clock.advance(elapsedMs);
    QCOMPARE(positionNow(animation, curve, a, b), x);
    // finished is read after a position has been taken, as in restartClearsFinished.
    QCOMPARE(animation.finished(), done);
}

void AnimationTest::restartClearsFinished()
{
    FakeClock clock;
    Animation animation(clock);
    animation.start(2800);
    clock.advance(3000);
    animation.easeOutPosition(777, 132);
    QVERIFY(animation.finished());

    animation.start(3400);
    QVERIFY(!animation.finished());
    // Right after the restart no time has passed, so the ease-in curve is still at its start, 132.
    QCOMPARE(animation.easeInPosition(132, -658), 132);
    QVERIFY(!animation.finished());
}

// QTEST_MAIN builds a full application object, unlike the GUI-less easing test.
QTEST_MAIN(AnimationTest)

#include "AnimationTest.moc"
