// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/BlockCounts.h"

void BlockCounts::setDirection(bool addition)
{
    // The two sides are always opposite; addition moves blocks wall to train, anything else train
    // to wall.
    m_sourceSide = addition ? Side::Wall : Side::Train;
    m_targetSide = addition ? Side::Train : Side::Wall;
}

void BlockCounts::fill(Side s, int n)
{
    m_blockCount[s] = n;
    // For n = 37: stacks 0..2 hold 10, stack 3 holds 7, stacks 4..9 hold 0, and stack 3 is the
    // partly filled one; for n = 40 there is none (-1).
    const int fullStacks = n / StackSize;
    const int rest = n % StackSize;
    for (int t = 0; t < StackCount; ++t) {
        int h = 0;
        if (t < fullStacks)
            h = StackSize;
        else if (t == fullStacks)
            h = rest;
        height(s, t) = h;
    }
    m_partialStack[s] = rest != 0 ? fullStacks : -1;
}

void BlockCounts::setStacks(Side s, const std::array<int, StackCount>& heights)
{
    m_stackHeights[s] = heights;
    // Count and partial stack are rebuilt from the heights; when several stacks are partly filled,
    // the rightmost one is kept.
    m_blockCount[s] = 0;
    m_partialStack[s] = -1;
    for (int t = 0; t < StackCount; ++t) {
        const int h = height(s, t);
        m_blockCount[s] += h;
        if (h > 0 && h < StackSize)
            m_partialStack[s] = t;
    }
}

void BlockCounts::takeFromWall(int k)
{
    fill(Side::Wall, m_blockCount[Side::Wall] - k);
}

bool BlockCounts::loadOntoWagon(int wagon, int k)
{
    const Side train = Side::Train;
    // Example: 23 on the train (wagon 2 holds 3), a ten onto wagon 2 becomes fill(33): stacks 10,
    // 10, 10, 3, so the partial stack moves to wagon 3.
    if (k == StackSize && wagon == m_partialStack[train]) {
        fill(train, m_blockCount[train] + k);
        return true;
    }
    // Otherwise the blocks stay on this wagon; one that reaches exactly 10 and was the partial
    // stack leaves the train without one.
    m_blockCount[train] += k;
    int& h = height(train, wagon);
    h += k;
    if (h < StackSize)
        m_partialStack[train] = wagon;
    else if (wagon == m_partialStack[train])
        m_partialStack[train] = -1;
    return false;
}

void BlockCounts::unloadFromWagon(int wagon, int k)
{
    const Side train = Side::Train;
    m_blockCount[train] -= k;
    int& h = height(train, wagon);
    h -= k;
    // Any rest on the wagon becomes the partial stack; a wagon emptied of ones leaves none.
    if (h > 0)
        m_partialStack[train] = wagon;
    else if (k < StackSize)
        m_partialStack[train] = -1; // lifting a whole ten leaves the partly filled stack as it was
}

void BlockCounts::putOntoWall(int k)
{
    fill(Side::Wall, m_blockCount[Side::Wall] + k);
}

BlockCursor BlockCounts::cursor(Side s, int i) const
{
    // A side holding a multiple of ten has no partial stack, so every block shows the hand.
    if (m_blockCount[s] % StackSize == 0)
        return BlockCursor::Hand;
    const int height = m_stackHeights[s][static_cast<std::size_t>(i / StackSize)];
    const int position = i % StackSize;
    // Example with 23 blocks: i = 10 is a ten's bottom (Hand), i = 15 lies inside a ten
    // (Forbidden), i = 21 is in the stack of 3 (Hand), i = 25 is above it (Unchanged).
    if (height == StackSize)
        return position == 0 ? BlockCursor::Hand : BlockCursor::Forbidden;
    if (position < height)
        return BlockCursor::Hand;
    return BlockCursor::Unchanged;
}

bool BlockCounts::clampShown(Side s, int stack) const
{
    // Heights 6 to 10 show the clamp.
    return m_stackHeights[s][static_cast<std::size_t>(stack)] > ClampAbove;
}

int BlockCounts::movedBlockCount(bool addition, bool craneAllowed) const
{
    // When adding, the moved blocks are the starting stock minus what is left on the wall: 100 −
    // 64 = 36 with the crane.
    if (addition)
        return (craneAllowed ? BlocksPerSide : 0) - m_blockCount[m_sourceSide];
    return m_blockCount[m_targetSide];
}
