// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/CraneRule.h"
#include "scene/SceneLayout.h"

#include <QtTest>

#include <algorithm>

namespace {

// A side laid out from its stack heights, with its partly filled stack named.
BlockCounts sides(const QList<int>& train, const QList<int>& wall, bool loading)
{
    BlockCounts counts;
    counts.setDirection(loading);
    for (const auto& [s, heights] : {std::pair{Side::Train, train}, std::pair{Side::Wall, wall}}) {
        // The array starts at zero and the heights fill its leading stacks, so {10, 10, 3} stands
        // for 23 with seven empty stacks behind.
        std::array<int, StackCount> stacks{};
        std::copy(heights.begin(), heights.end(), stacks.begin());
        counts.setStacks(s, stacks);
    }
    return counts;
}

const QList<int> FullWall{10, 10, 10, 10, 10, 10, 10, 10, 10, 10};

} // namespace

class CraneRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void loadingAcceptsByPlaceValue_data();
    void loadingAcceptsByPlaceValue();
    void handleAndLiftFollowTheSourceStacks_data();
    void handleAndLiftFollowTheSourceStacks();
    void wagonUnderTheRopeEnd_data();
    void wagonUnderTheRopeEnd();
    void unloadingIsGreenOverTheWall_data();
    void unloadingIsGreenOverTheWall();
};

void CraneRuleTest::loadingAcceptsByPlaceValue_data()
{
    QTest::addColumn<QList<int>>("train");
    QTest::addColumn<int>("carried");
    QTest::addColumn<QList<int>>("greenWagons");

    const QList<int> train23{10, 10, 3};
    // 23 is stacks 10, 10, 3: ones may only join the partly filled wagon 2, where 3 + 5 = 8 fits.
    QTest::newRow("23, five ones: only the partly filled wagon") << train23 << 5 << QList<int>{2};
    QTest::newRow("23, seven ones complete the ten") << train23 << 7 << QList<int>{2};
    // 3 + 8 = 11 overflows wagon 2, and ones may not start an empty wagon while a partly filled
    // one exists.
    QTest::newRow("23, eight ones fit nowhere") << train23 << 8 << QList<int>{};
    // Only the full wagons 0 and 1 refuse a ten.
    QTest::newRow("23, a ten: the partly filled and every empty wagon") << train23 << 10
                                                                        << QList<int>{2, 3, 4, 5, 6, 7, 8, 9};
    const QList<int> train95{10, 10, 10, 10, 10, 10, 10, 10, 10, 5};
    // 95 + 10 = 105 would exceed 100, so every wagon refuses.
    QTest::newRow("95, a ten: the train would hold more than 100") << train95 << 10 << QList<int>{};
    QTest::newRow("95, five ones") << train95 << 5 << QList<int>{9};
    QTest::newRow("90, a ten onto the last wagon") << QList<int>{10, 10, 10, 10, 10, 10, 10, 10, 10} << 10
                                                   << QList<int>{9};
    // With no partly filled wagon, ones may start any empty one; the full wagons 0 and 1 refuse.
    QTest::newRow("20, ones onto any empty wagon") << QList<int>{10, 10} << 4 << QList<int>{2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("empty train, nine ones anywhere") << QList<int>{} << 9 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Stacks 0, 4, 0, 10 make 14: only the full wagon 3 refuses a ten; even the partly filled
    // wagon 1 takes it.
    QTest::newRow("out of order: a ten left of the ones") << QList<int>{0, 4, 0, 10} << 10
                                                          << QList<int>{0, 1, 2, 4, 5, 6, 7, 8, 9};
    QTest::newRow("out of order: ones only onto the partly filled wagon") << QList<int>{0, 4, 0, 10} << 6
                                                                          << QList<int>{1};
}

void CraneRuleTest::loadingAcceptsByPlaceValue()
{
    QFETCH(QList<int>, train);
    QFETCH(int, carried);
    QFETCH(QList<int>, greenWagons);

    const BlockCounts counts = sides(train, FullWall, true);
    // Each wagon's lamp must be green exactly where mayLoad accepts and red elsewhere.
    for (int w = 0; w < StackCount; ++w) {
        const bool green = greenWagons.contains(w);
        QCOMPARE(CraneRule::mayLoad(counts, w, carried), green);
        QCOMPARE(CraneRule::loadingLight(counts, w, carried), green ? LampState::Green : LampState::Red);
    }
    // With no wagon under the rope end the lamp is yellow whatever is carried.
    QCOMPARE(CraneRule::loadingLight(counts, CraneRule::NoWagon, carried), LampState::Yellow);
}

void CraneRuleTest::handleAndLiftFollowTheSourceStacks_data()
{
    QTest::addColumn<bool>("loading");
    QTest::addColumn<QList<int>>("source");
    QTest::addColumn<int>("hovered");
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("lifted");
    QTest::addColumn<bool>("opensTen");

    // Block 39 is the top of stack 3, so it lifts only itself.
    QTest::newRow("full wall, top block: one") << true << FullWall << 39 << 39 << 1 << false;
    QTest::newRow("full wall, bottom block: the ten") << true << FullWall << 30 << 30 << 10 << false;
    // From block 35 the rest of its stack, 35 to 39, is five blocks.
    QTest::newRow("full wall, the sixth block: five") << true << FullWall << 35 << 35 << 5 << false;
    const QList<int> wall99{10, 10, 10, 10, 10, 10, 10, 10, 10, 9};
    // With 99 on the wall, stack 9 is partly filled and a full stack may only leave whole:
    // hovering 35 puts the handle on its bottom block 30.
    QTest::newRow("wall of 99, a full ten only whole") << true << wall99 << 35 << 30 << 10 << false;
    // Stack 9 holds blocks 90 to 98, so block 93 lifts 93 to 98, six blocks.
    QTest::newRow("wall of 99, its last stack apart") << true << wall99 << 93 << 93 << 6 << false;
    const QList<int> train30{10, 10, 10};
    // Block 13 lies inside the full stack 1 while no stack is partly filled, so the ten is opened
    // and blocks 13 to 19 are lifted.
    QTest::newRow("train of 30, the fourth block opens the ten") << false << train30 << 13 << 13 << 7 << true;
    QTest::newRow("train of 30, the bottom block lifts it whole") << false << train30 << 10 << 10 << 10 << false;
    const QList<int> train37{10, 10, 10, 7};
    // 37 has the partly filled stack 3, so block 15 only moves the handle to 10 and the ten leaves
    // whole.
    QTest::newRow("train of 37, a ten only whole") << false << train37 << 15 << 10 << 10 << false;
    // Stack 3 holds blocks 30 to 36, so block 34 lifts 34 to 36.
    QTest::newRow("train of 37, ones from the partly filled stack") << false << train37 << 34 << 34 << 3 << false;
}

void CraneRuleTest::handleAndLiftFollowTheSourceStacks()
{
    QFETCH(bool, loading);
    QFETCH(QList<int>, source);
    QFETCH(int, hovered);
    QFETCH(int, handle);
    QFETCH(int, lifted);
    QFETCH(bool, opensTen);

    const BlockCounts counts = loading ? sides({}, source, true) : sides(source, {}, false);
    QCOMPARE(CraneRule::grabbedBlock(counts, hovered), handle);
    QCOMPARE(CraneRule::grabbedCount(counts, handle), lifted);
    QCOMPARE(CraneRule::opensTen(counts, handle), opensTen);
}

void CraneRuleTest::wagonUnderTheRopeEnd_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("wagon");

    // The standing train: wagons at 323, 367, ..., 499, 553 (after the coupling), ..., 729.
    QTest::newRow("left of the first load space") << 332 << CraneRule::NoWagon;
    // The load space of wagon 0 covers x from 333 through 358, so 332 and 359 fall outside it.
    QTest::newRow("first wagon, left end") << 333 << 0;
    QTest::newRow("first wagon, right end") << 358 << 0;
    QTest::newRow("between wagons 0 and 1") << 359 << CraneRule::NoWagon;
    QTest::newRow("wagon 4") << 520 << 4;
    QTest::newRow("over the coupling") << 545 << CraneRule::NoWagon;
    QTest::newRow("wagon 5 after the coupling") << 563 << 5;
    QTest::newRow("last wagon, right end") << 764 << 9;
    QTest::newRow("over the wall") << 150 << CraneRule::NoWagon;
}

void CraneRuleTest::wagonUnderTheRopeEnd()
{
    QFETCH(int, x);
    QFETCH(int, wagon);
    // The wagon positions are those of the standing train, the same that fix the numbers of the
    // rows.
    QCOMPARE(CraneRule::wagonUnder(x, SceneLayout::trainPartsAt(SceneLayout::TrainStanding).wagons), wagon);
}

void CraneRuleTest::unloadingIsGreenOverTheWall_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<LampState>("light");

    // x plus width is the first column right of the wall, so the wall ends one pixel before it.
    const int wallRightEdge = SceneLayout::WallGeometry.x() + SceneLayout::WallGeometry.width();
    QTest::newRow("over the wall") << 100 << LampState::Green;
    QTest::newRow("last pixel of the wall") << wallRightEdge - 1 << LampState::Green;
    QTest::newRow("right edge of the wall") << wallRightEdge << LampState::Yellow;
    QTest::newRow("over the train") << 500 << LampState::Yellow;
}

void CraneRuleTest::unloadingIsGreenOverTheWall()
{
    QFETCH(int, x);
    QFETCH(LampState, light);
    // The light is green strictly left of the given edge and yellow from the edge on.
    QCOMPARE(CraneRule::unloadingLight(x, SceneLayout::WallGeometry.x() + SceneLayout::WallGeometry.width()), light);
}

QTEST_MAIN(CraneRuleTest)

#include "CraneRuleTest.moc"
