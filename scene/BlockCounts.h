// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

// The two sides of the scene: the train and the wall (the depot).
enum class Side { Train = 0, Wall = 1 };

// One value per side, indexed by Side.
template<typename T>
struct PerSide
{
    std::array<T, 2> values{};

    T& operator[](Side s) { return values[static_cast<std::size_t>(s)]; }
    const T& operator[](Side s) const { return values[static_cast<std::size_t>(s)]; }
};

inline constexpr int StackCount = 10;    // stacks per side
inline constexpr int StackSize = 10;   // blocks per full stack
inline constexpr int BlocksPerSide = StackCount * StackSize;
inline constexpr int ClampAbove = 5;        // a stack shows its five-clamp above this height

// What a block's cursor says about lifting it; Unchanged leaves the cursor as it was.
enum class BlockCursor { Hand, Forbidden, Unchanged };

// The blocks of both sides as counts: how many lie on each side, how they are stacked, which
// side gives and which takes. Block i of a side is stack i / 10, height position i % 10. The
// wall always stands in canonical order; the train keeps its stacks as the crane loads them.
class BlockCounts
{
public:
    int blockCount(Side s) const { return m_blockCount[s]; }
    const std::array<int, StackCount>& stackHeights(Side s) const { return m_stackHeights[s]; }
    int partialStack(Side s) const { return m_partialStack[s]; } // the partly filled stack, or -1
    Side sourceSide() const { return m_sourceSide; }
    Side targetSide() const { return m_targetSide; }

    // Addition and loading take blocks from the wall onto the train; subtraction and counting
    // take them from the train onto the wall.
    void setDirection(bool addition);
    // Puts n blocks on the side in canonical order: full stacks from the left, then the ones.
    void fill(Side s, int n);
    // Stacks a side as given, as the crane may leave it; the partly filled stack is the one
    // neither empty nor full.
    void setStacks(Side s, const std::array<int, StackCount>& heights);

    // Loading: k blocks leave the wall.
    void takeFromWall(int k);
    // Loading: k blocks onto wagon w. A ten onto the partly filled wagon restacks the whole
    // train in canonical order and returns true. Otherwise the blocks go on top of the wagon,
    // which is the partly filled one afterwards unless it holds a full ten now.
    bool loadOntoWagon(int wagon, int k);
    // Unloading: the top k blocks leave wagon w, whose rest is the partly filled stack.
    void unloadFromWagon(int wagon, int k);
    // Unloading: k blocks onto the wall.
    void putOntoWall(int k);

    // Block i of a canonically ordered side of n blocks belongs to a full ten.
    static bool belongsToTen(int n, int i) { return i < StackSize * (n / StackSize); }

    // The cursor block i of side s gets: while the side has a partly filled stack, a full ten
    // can only be lifted whole by its bottom block; otherwise any block can be lifted.
    BlockCursor cursor(Side s, int i) const;

    bool clampShown(Side s, int stack) const;

    // Blocks moved with the crane: taken from the wall's starting stock (100 with the crane,
    // else none) when adding or loading, put down on the wall when subtracting or counting.
    int movedBlockCount(bool addition, bool craneAllowed) const;

private:
    int& height(Side s, int stack) { return m_stackHeights[s][static_cast<std::size_t>(stack)]; }

    PerSide<int> m_blockCount;
    PerSide<std::array<int, StackCount>> m_stackHeights;
    PerSide<int> m_partialStack{{-1, -1}};
    Side m_sourceSide = Side::Wall;
    Side m_targetSide = Side::Train;
};
