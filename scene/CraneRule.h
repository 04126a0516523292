// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/BlockCounts.h"

#include <array>

// Which lamp of the crane's traffic light is on. Only one is ever lit: green says the carried
// blocks may be put down where the rope end is.
enum class LampState { Off, Red, Yellow, Green };

// The crane's place-value rules over the block counts, without any widget: which blocks a
// grab lifts, and where they may be put down.
class CraneRule
{
public:
    static constexpr int NoWagon = -1;

    // The block that carries the handle when the pointer is on block i of the source side:
    // while the side has a partly filled stack, a full ten can only be lifted whole, by its
    // bottom block; otherwise the block itself.
    static int grabbedBlock(const BlockCounts& counts, int i);
    // How many blocks a grab at block i lifts: the block and all blocks above it.
    static int grabbedCount(const BlockCounts& counts, int i);
    // Unloading a part of a full ten opens it into ones.
    static bool opensTen(const BlockCounts& counts, int i);

    // The first wagon whose load space holds x, or NoWagon.
    static int wagonUnder(int x, const std::array<int, StackCount>& wagonLefts);

    // Loading: whether k carried blocks may go onto wagon w. A ten goes onto any empty wagon,
    // or onto the partly filled one while the train holds at most 90; ones go onto the partly
    // filled wagon when they fit, and onto an empty wagon only while no wagon is partly filled.
    static bool mayLoad(const BlockCounts& counts, int wagon, int k);

    // The light while loading with the rope end over wagon w (or NoWagon).
    static LampState loadingLight(const BlockCounts& counts, int wagon, int k);
    // The light while unloading: green over the wall, whose right edge is at wallRightEdge.
    static LampState unloadingLight(int x, int wallRightEdge);
};
