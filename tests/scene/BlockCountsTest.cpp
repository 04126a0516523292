// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/BlockCounts.h"

#include <QtTest>

#include <numeric>
#include <set>

namespace {

using Heights = std::array<int, StackCount>;

// Turns the heights into a QList so QCOMPARE can compare them with the table's lists and print
// both on failure.
QList<int> asList(const Heights& heights)
{
    return {heights.begin(), heights.end()};
}

// The train with the given stacks, as a crane may leave it.
BlockCounts train(const Heights& heights)
{
    // Only the train's stacks are set; the wall keeps what a default BlockCounts holds, which the
    // tests below find empty.
    BlockCounts counts;
    counts.setStacks(Side::Train, heights);
    return counts;
}

} // namespace

class BlockCountsTest : public QObject
{
    Q_OBJECT

private slots:
    void canonicalOrderStacksTensThenOnes_data();
    void canonicalOrderStacksTensThenOnes();
    void cursorsTellWhichBlocksCanBeLifted_data();
    void cursorsTellWhichBlocksCanBeLifted();
    void movedBlocksCountFromTheSideTheyWentTo_data();
    void movedBlocksCountFromTheSideTheyWentTo();
    void theWallStaysInCanonicalOrder_data();
    void theWallStaysInCanonicalOrder();
    void loadingPutsBlocksOnTopOfTheWagon_data();
    void loadingPutsBlocksOnTopOfTheWagon();
    void unloadingLeavesTheRestOfTheWagon_data();
    void unloadingLeavesTheRestOfTheWagon();
};

// Columns: the block count n, the expected stack heights, the index of the partly filled stack or
// -1 when there is none, how many block indices belong to a ten, and the stacks that show a clamp.
void BlockCountsTest::canonicalOrderStacksTensThenOnes_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("stacks");
    QTest::addColumn<int>("partialStack");
    QTest::addColumn<int>("redBlocks");
    QTest::addColumn<QList<int>>("clamps");

    QTest::newRow("100") << 100 << QList<int>{10, 10, 10, 10, 10, 10, 10, 10, 10, 10} << -1 << 100
                         << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // 37 gives three full tens and seven ones on stack 3; that partly filled stack shows a clamp
    // too.
    QTest::newRow("37") << 37 << QList<int>{10, 10, 10, 7, 0, 0, 0, 0, 0, 0} << 3 << 30 << QList<int>{0, 1, 2, 3};
    QTest::newRow("40") << 40 << QList<int>{10, 10, 10, 10, 0, 0, 0, 0, 0, 0} << -1 << 40 << QList<int>{0, 1, 2, 3};
    // Fifteen leaves five ones on stack 1, and unlike a stack of seven it shows no clamp.
    QTest::newRow("15: five ones need no clamp") << 15 << QList<int>{10, 5, 0, 0, 0, 0, 0, 0, 0, 0} << 1 << 10
                                                 << QList<int>{0};
    QTest::newRow("7") << 7 << QList<int>{7, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0 << 0 << QList<int>{0};
    // Zero: every stack empty, none partly filled and no clamp anywhere.
    QTest::newRow("0") << 0 << QList<int>(10, 0) << -1 << 0 << QList<int>{};
}

void BlockCountsTest::canonicalOrderStacksTensThenOnes()
{
    QFETCH(int, n);
    QFETCH(QList<int>, stacks);
    QFETCH(int, partialStack);
    QFETCH(int, redBlocks);
    QFETCH(QList<int>, clamps);

    // Start from a train out of order, as loading leaves it.
    BlockCounts counts = train({0, 0, 0, 0, 0, 0, 0, 4, 0, 10});
    counts.fill(Side::Train, n);

    QCOMPARE(counts.blockCount(Side::Train), n);
    QCOMPARE(asList(counts.stackHeights(Side::Train)), stacks);
    QCOMPARE(counts.partialStack(Side::Train), partialStack);
    int red = 0;
    for (int i = 0; i < BlocksPerSide; ++i)
        red += BlockCounts::belongsToTen(n, i) ? 1 : 0;
    QCOMPARE(red, redBlocks);
    // The first index past the full tens must not belong to a ten; for 100 that index is 100, one
    // past the last block.
    QVERIFY(!BlockCounts::belongsToTen(n, redBlocks));
    QList<int> shown;
    for (int t = 0; t < StackCount; ++t) {
        if (counts.clampShown(Side::Train, t))
            shown << t;
    }
    QCOMPARE(shown, clamps);
    // The wall is a side of its own.
    QCOMPARE(asList(counts.stackHeights(Side::Wall)), QList<int>(10, 0));
}

void BlockCountsTest::cursorsTellWhichBlocksCanBeLifted_data()
{
    QTest::addColumn<Heights>("heights");
    QTest::addColumn<int>("partialStack");
    QTest::addColumn<QList<int>>("hand");      // every other block of a filled stack: no entry
    QTest::addColumn<QList<int>>("unchanged"); // blocks that keep their cursor

    QList<int> all(BlocksPerSide);
    std::iota(all.begin(), all.end(), 0);
    QList<int> above37;
    for (int i = 37; i < BlocksPerSide; ++i)
        above37 << i;

    QTest::newRow("100: any block") << Heights{10, 10, 10, 10, 10, 10, 10, 10, 10, 10} << -1 << all << QList<int>{};
    // With no partly filled stack every index offers the hand, including indices above the last
    // block.
    QTest::newRow("30: any block, the empty stacks too") << Heights{10, 10, 10, 0, 0, 0, 0, 0, 0, 0} << -1 << all
                                                         << QList<int>{};
    // With 37 each full ten offers the hand at one index, 0, 10 and 20, and each of the seven ones
    // does; the rest of those tens is forbidden and indices from 37 up keep their cursor.
    QTest::newRow("37: tens only whole, ones any")
        << Heights{10, 10, 10, 7, 0, 0, 0, 0, 0, 0} << 3 << QList<int>{0, 10, 20, 30, 31, 32, 33, 34, 35, 36}
        << above37;
    // Stack 1 holds three after seven were lifted: 0 and 20 stand for the full tens, 10 to 12 for
    // the ones left, and 13 to 19 and 30 up keep their cursor.
    QList<int> opened{0, 20, 10, 11, 12};
    QList<int> openedUnchanged;
    for (int i = 13; i < 20; ++i)
        openedUnchanged << i;
    for (int i = 30; i < BlocksPerSide; ++i)
        openedUnchanged << i;
    QTest::newRow("30 after lifting 7 from the middle ten")
        << Heights{10, 3, 10, 0, 0, 0, 0, 0, 0, 0} << 1 << opened << openedUnchanged;
    QList<int> loadedUnchanged;
    for (int i = 10; i < BlocksPerSide; ++i) {
        if (i < 70 || i > 73)
            loadedUnchanged << i;
    }
    // The partly filled stack can sit at wagon 7, with its ones at 70 to 73; indices 1 to 9 of the
    // full ten stay forbidden.
    QTest::newRow("ones loaded on wagon 7 of a train of 10")
        << Heights{10, 0, 0, 0, 0, 0, 0, 4, 0, 0} << 7 << QList<int>{0, 70, 71, 72, 73} << loadedUnchanged;
}

void BlockCountsTest::cursorsTellWhichBlocksCanBeLifted()
{
    QFETCH(Heights, heights);
    QFETCH(int, partialStack);
    QFETCH(QList<int>, hand);
    QFETCH(QList<int>, unchanged);

    const BlockCounts counts = train(heights);
    QCOMPARE(counts.partialStack(Side::Train), partialStack);
    // Sets make the order of the lists irrelevant; any index in neither list must be Forbidden.
    const std::set<int> handSet(hand.begin(), hand.end());
    const std::set<int> unchangedSet(unchanged.begin(), unchanged.end());
    for (int i = 0; i < BlocksPerSide; ++i) {
        BlockCursor expected = BlockCursor::Forbidden;
        if (handSet.count(i))
            expected = BlockCursor::Hand;
        else if (unchangedSet.count(i))
            expected = BlockCursor::Unchanged;
        // The message names the block index whose cursor differs.
        QVERIFY2(counts.cursor(Side::Train, i) == expected, qPrintable(QStringLiteral("block %1").arg(i)));
    }
}

void BlockCountsTest::movedBlocksCountFromTheSideTheyWentTo_data()
{
    QTest::addColumn<bool>("addition");
    QTest::addColumn<bool>("craneAllowed");
    QTest::addColumn<int>("train");
    QTest::addColumn<int>("wall");
    QTest::addColumn<int>("moved");

    // In addition the moved count is 100 minus the wall, 100 - 93 = 7; in subtraction it is the
    // wall count itself, 12; without the crane it is 0 either way.
    QTest::newRow("loaded 7 from the full wall") << true << true << 44 << 93 << 7;
    QTest::newRow("nothing loaded yet") << true << true << 37 << 100 << 0;
    QTest::newRow("no crane: nothing to load") << true << false << 37 << 0 << 0;
    QTest::newRow("unloaded 12 onto the wall") << false << true << 25 << 12 << 12;
    QTest::newRow("counting moves nothing") << false << false << 13 << 0 << 0;
}

void BlockCountsTest::movedBlocksCountFromTheSideTheyWentTo()
{
    QFETCH(bool, addition);
    QFETCH(bool, craneAllowed);
    QFETCH(int, train);
    QFETCH(int, wall);
    QFETCH(int, moved);

    BlockCounts counts;
    counts.setDirection(addition);
    // Addition takes blocks from the wall to the train, subtraction from the train to the wall.
    QCOMPARE(counts.sourceSide(), addition ? Side::Wall : Side::Train);
    QCOMPARE(counts.targetSide(), addition ? Side::Train : Side::Wall);
    counts.fill(Side::Train, train);
    counts.fill(Side::Wall, wall);
    QCOMPARE(counts.movedBlockCount(addition, craneAllowed), moved);
}

void BlockCountsTest::theWallStaysInCanonicalOrder_data()
{
    QTest::addColumn<int>("wall");
    QTest::addColumn<bool>("taking");
    QTest::addColumn<int>("k");
    QTest::addColumn<Heights>("stacks");
    QTest::addColumn<int>("partialStack");

    // The wall stays in canonical order for its new count: 100 - 1 leaves nine on stack 9, which
    // becomes the partly filled one.
    QTest::newRow("one block of the full wall") << 100 << true << 1 << Heights{10, 10, 10, 10, 10, 10, 10, 10, 10, 9} << 9;
    QTest::newRow("five from the middle of the full wall")
        << 100 << true << 5 << Heights{10, 10, 10, 10, 10, 10, 10, 10, 10, 5} << 9;
    QTest::newRow("a ten of the full wall") << 100 << true << 10 << Heights{10, 10, 10, 10, 10, 10, 10, 10, 10, 0} << -1;
    QTest::newRow("ones of 37") << 37 << true << 9 << Heights{10, 10, 8, 0, 0, 0, 0, 0, 0, 0} << 2;
    QTest::newRow("seven onto the empty wall") << 0 << false << 7 << Heights{7, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
    QTest::newRow("three complete the ten") << 7 << false << 3 << Heights{10, 0, 0, 0, 0, 0, 0, 0, 0, 0} << -1;
    // 15 + 10 = 25: two full tens and five ones on stack 2.
    QTest::newRow("a ten onto 15") << 15 << false << 10 << Heights{10, 10, 5, 0, 0, 0, 0, 0, 0, 0} << 2;
}

void BlockCountsTest::theWallStaysInCanonicalOrder()
{
    QFETCH(int, wall);
    QFETCH(bool, taking);
    QFETCH(int, k);
    QFETCH(Heights, stacks);
    QFETCH(int, partialStack);

    // The train holds 14 blocks out of order; the checks at the end show wall moves neither change
    // nor restack it.
    BlockCounts counts = train({0, 4, 0, 10, 0, 0, 0, 0, 0, 0});
    counts.fill(Side::Wall, wall);
    if (taking)
        counts.takeFromWall(k);
    else
        counts.putOntoWall(k);

    QCOMPARE(counts.blockCount(Side::Wall), taking ? wall - k : wall + k);
    QCOMPARE(asList(counts.stackHeights(Side::Wall)), asList(stacks));
    QCOMPARE(counts.partialStack(Side::Wall), partialStack);
    // The train is a side of its own.
    QCOMPARE(asList(counts.stackHeights(Side::Train)), (QList<int>{0, 4, 0, 10, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(counts.blockCount(Side::Train), 14);
}

// Rows give the train's heights, the wagon loaded, how many blocks, the expected stacks, partly
// filled stack and train count, and whether loadOntoWagon reports a restack.
void BlockCountsTest::loadingPutsBlocksOnTopOfTheWagon_data()
{
    QTest::addColumn<Heights>("heights");
    QTest::addColumn<int>("wagon");
    QTest::addColumn<int>("k");
    QTest::addColumn<Heights>("stacks");
    QTest::addColumn<int>("partialStack");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("restacked");

    const Heights train23{10, 10, 3, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("ones onto the partly filled wagon")
        << train23 << 2 << 5 << Heights{10, 10, 8, 0, 0, 0, 0, 0, 0, 0} << 2 << 28 << false;
    QTest::newRow("ones complete the ten") << train23 << 2 << 7 << Heights{10, 10, 10, 0, 0, 0, 0, 0, 0, 0} << -1 << 30
                                           << false;
    // A ten on an empty wagon stays there even though the train is then out of order; no restack
    // happens.
    QTest::newRow("a ten onto an empty wagon keeps the partly filled one")
        << train23 << 6 << 10 << Heights{10, 10, 3, 0, 0, 0, 10, 0, 0, 0} << 2 << 33 << false;
    // A ten on partly filled wagon 2 brings the train to 33, restacked to three tens with three
    // ones on stack 3, and the call returns true.
    QTest::newRow("a ten onto the partly filled wagon restacks the train")
        << train23 << 2 << 10 << Heights{10, 10, 10, 3, 0, 0, 0, 0, 0, 0} << 3 << 33 << true;
    QTest::newRow("a ten onto the partly filled wagon of a train out of order")
        << Heights{0, 4, 0, 10, 0, 0, 0, 0, 0, 0} << 1 << 10 << Heights{10, 10, 4, 0, 0, 0, 0, 0, 0, 0} << 2 << 24
        << true;
    QTest::newRow("ones onto an empty wagon make it the partly filled one")
        << Heights{10, 10, 0, 0, 0, 0, 0, 0, 0, 0} << 7 << 4 << Heights{10, 10, 0, 0, 0, 0, 0, 4, 0, 0} << 7 << 24
        << false;
    // On an empty train the ten keeps wagon 4 and no stack is partly filled.
    QTest::newRow("a ten onto the empty train") << Heights{} << 4 << 10 << Heights{0, 0, 0, 0, 10, 0, 0, 0, 0, 0} << -1
                                                << 10 << false;
}

void BlockCountsTest::loadingPutsBlocksOnTopOfTheWagon()
{
    QFETCH(Heights, heights);
    QFETCH(int, wagon);
    QFETCH(int, k);
    QFETCH(Heights, stacks);
    QFETCH(int, partialStack);
    QFETCH(int, blocks);
    QFETCH(bool, restacked);

    BlockCounts counts = train(heights);
    // The wall is filled to 60 only to show that loading leaves it at 60.
    counts.fill(Side::Wall, 60);
    QCOMPARE(counts.loadOntoWagon(wagon, k), restacked);

    QCOMPARE(asList(counts.stackHeights(Side::Train)), asList(stacks));
    QCOMPARE(counts.partialStack(Side::Train), partialStack);
    QCOMPARE(counts.blockCount(Side::Train), blocks);
    QCOMPARE(counts.blockCount(Side::Wall), 60);
}

void BlockCountsTest::unloadingLeavesTheRestOfTheWagon_data()
{
    QTest::addColumn<Heights>("heights");
    QTest::addColumn<int>("wagon");
    QTest::addColumn<int>("k");
    QTest::addColumn<Heights>("stacks");
    QTest::addColumn<int>("partialStack");
    QTest::addColumn<int>("blocks");

    const Heights train37{10, 10, 10, 7, 0, 0, 0, 0, 0, 0};
    // Rows give the train, the wagon, how many blocks leave it, and the expected stacks, partly
    // filled stack and train count.
    QTest::newRow("seven of a ten open it") << Heights{10, 10, 10, 0, 0, 0, 0, 0, 0, 0} << 1 << 7
                                            << Heights{10, 3, 10, 0, 0, 0, 0, 0, 0, 0} << 1 << 23;
    QTest::newRow("some of the ones") << train37 << 3 << 2 << Heights{10, 10, 10, 5, 0, 0, 0, 0, 0, 0} << 3 << 35;
    QTest::newRow("all ones empty the partly filled wagon")
        << train37 << 3 << 7 << Heights{10, 10, 10, 0, 0, 0, 0, 0, 0, 0} << -1 << 30;
    // Emptying full wagon 1 leaves a gap with no restack, and stack 3 stays the partly filled one.
    QTest::newRow("a whole ten leaves the partly filled wagon as it was")
        << train37 << 1 << 10 << Heights{10, 0, 10, 7, 0, 0, 0, 0, 0, 0} << 3 << 27;
    // Unloading the last ten leaves an empty train with no partly filled stack.
    QTest::newRow("the last ten") << Heights{0, 0, 10, 0, 0, 0, 0, 0, 0, 0} << 2 << 10 << Heights{} << -1 << 0;
}

void BlockCountsTest::unloadingLeavesTheRestOfTheWagon()
{
    QFETCH(Heights, heights);
    QFETCH(int, wagon);
    QFETCH(int, k);
    QFETCH(Heights, stacks);
    QFETCH(int, partialStack);
    QFETCH(int, blocks);

    BlockCounts counts = train(heights);
    // The wall is set to 12 to show that unloading changes only the train.
    counts.fill(Side::Wall, 12);
    counts.unloadFromWagon(wagon, k);

    QCOMPARE(asList(counts.stackHeights(Side::Train)), asList(stacks));
    QCOMPARE(counts.partialStack(Side::Train), partialStack);
    QCOMPARE(counts.blockCount(Side::Train), blocks);
    QCOMPARE(counts.blockCount(Side::Wall), 12);
}

QTEST_MAIN(BlockCountsTest)

#include "BlockCountsTest.moc"
