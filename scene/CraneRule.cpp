// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/CraneRule.h"

#include "scene/SceneLayout.h"

namespace {

// Height of one stack of side s, read from the stack heights the counts keep. The stack index is
// used as given and is not checked here.
int height(const BlockCounts& counts, Side s, int stack)
{
    return counts.stackHeights(s)[static_cast<std::size_t>(stack)];
}

} // namespace

int CraneRule::grabbedBlock(const BlockCounts& counts, int i)
{
    const int partialStack = counts.partialStack(counts.sourceSide());
    // With StackSize 10 and the source side's partial stack at 3, a pointer on i = 57 lies in
    // stack 5, so the grab moves to block 50 at the bottom of that full ten. A pointer on i = 34
    // keeps 34. Without a partial stack (partialStack below 0), every block stays itself.
    const int stack = i / StackSize;
    if (partialStack >= 0 && stack != partialStack)
        return stack * StackSize;
    return i;
}

int CraneRule::grabbedCount(const BlockCounts& counts, int i)
{
    // Example: stack 2 is 7 high and the grab is at i = 24, which is height 4, so 7 - 4 = 3 blocks
    // are lifted: heights 4, 5 and 6.
    return height(counts, counts.sourceSide(), i / StackSize) - i % StackSize;
}

bool CraneRule::opensTen(const BlockCounts& counts, int i)
{
    // This holds only when unloading from the train, and only when less than a whole stack is
    // lifted from a stack that is full.
    return counts.sourceSide() == Side::Train && grabbedCount(counts, i) < StackSize
           && height(counts, Side::Train, i / StackSize) == StackSize;
}

int CraneRule::wagonUnder(int x, const std::array<int, StackCount>& wagonLefts)
{
    for (int w = 0; w < StackCount; ++w) {
        const int left = wagonLefts[static_cast<std::size_t>(w)];
        // Both ends of the range count. When ranges overlap, the lowest wagon index wins.
        if (left + SceneLayout::WagonTargetFrom <= x && x <= left + SceneLayout::WagonTargetTo)
            return w;
    }
    return NoWagon;
}

bool CraneRule::mayLoad(const BlockCounts& counts, int wagon, int k)
{
    const Side target = counts.targetSide();
    const int l = height(counts, target, wagon);
    const int p = counts.partialStack(target);
    const bool wholeTen = k == StackSize;
    // For a whole ten, fits needs l == 0, so only an empty wagon. Example: the target's partial
    // stack 4 holds 6. Then k = 4 onto wagon 4 fits, k = 10 onto empty wagon 7 fits, and k = 10
    // onto wagon 4 does not fit but passes as tenOntoPartialStack while the target holds no more
    // than BlocksPerSide - StackSize.
    const bool fits = StackSize - l >= k && (wholeTen || wagon == p || p < 0);
    const bool tenOntoPartialStack =
        wholeTen && wagon == p && counts.blockCount(target) <= BlocksPerSide - StackSize;
    return fits || tenOntoPartialStack;
}

LampState CraneRule::loadingLight(const BlockCounts& counts, int wagon, int k)
{
    // Yellow: the rope end is over no wagon's load space.
    if (wagon == NoWagon)
        return LampState::Yellow;
    return mayLoad(counts, wagon, k) ? LampState::Green : LampState::Red;
}

LampState CraneRule::unloadingLight(int x, int wallRightEdge)
{
    // Green only strictly left of wallRightEdge, which is the first x past the wall.
    return x < wallRightEdge ? LampState::Green : LampState::Yellow;
}
