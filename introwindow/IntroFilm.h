// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Easing.h"

#include <QPoint>

#include <array>

// The intro film as data: its ten stages and where train and crane stand at every tick.
// Positions are pixels in the 700 x 450 intro window.
namespace IntroFilm {

inline constexpr int StageCount = 10;
inline constexpr int WagonCount = 10;
inline constexpr int BlockCount = 100;
inline constexpr int BlocksPerWagon = 10;
inline constexpr int Pause = 500; // ms after a stage, so that the child sees what happened

// Train.
inline constexpr int LocomotiveWidth = 191;
inline constexpr int WagonWidth = 44;
inline constexpr int BlockInWagon = 14; // a train block's left edge from its wagon's
inline constexpr int OutsideRight = 700;

// Blocks: 17-pixel squares.
inline constexpr int BlockSide = 17;
inline constexpr int TrainBlockBottom = 412;  // top of a wagon's lowest block
inline constexpr int StackColumnStep = 20;
inline constexpr int StackColumnLeft = -37;   // column 0, left of the window's edge
inline constexpr int StackBlockBottom = 311;  // top of a stack column's lowest block

// Crane: a point (x, y) with the hook and the rope's lower end at it.
inline constexpr int HookOffset = 3;
inline constexpr int RopeOffset = 1;
inline constexpr int RopeLength = 450;
inline constexpr int HangingOffset = 8; // a hanging block's left and top edge from the point

constexpr int wagonLeft(int locomotiveLeft, int wagon)
{
    return locomotiveLeft + LocomotiveWidth + WagonWidth * wagon;
}
constexpr int trainBlockLeft(int locomotiveLeft, int block)
{
    return wagonLeft(locomotiveLeft, block / BlocksPerWagon) + BlockInWagon;
}
constexpr int trainBlockTop(int block)
{
    return TrainBlockBottom - BlockSide * (block % BlocksPerWagon);
}
constexpr QPoint stackBlockHome(int block)
{
    return {StackColumnStep * (block / BlocksPerWagon) + StackColumnLeft,
            StackBlockBottom - BlockSide * (block % BlocksPerWagon)};
}
// The k-th block from below hanging at the crane point.
constexpr QPoint hangingBlock(QPoint crane, int k)
{
    return {crane.x() - HangingOffset, crane.y() - HangingOffset - BlockSide * k};
}

enum class Motion {
    Train, // the locomotive's left edge moves, wagons and the first train blocks follow
    Lower, // the hook and the rope come down; only their tops move
    Carry, // the crane carries stack blocks on an arc to the train
    Return // the crane goes back to the stack in a straight line
};

enum class Curve { EaseOut, EaseIn, EaseInOut };

struct Stage
{
    int length = 0; // ticks
    Motion motion = Motion::Train;
    Curve curve = Curve::EaseOut; // of the locomotive's left edge, the crane's x or, lowering, y
    int from = 0;
    int to = 0;
    int yFrom = 0; // Return: y goes linearly from yFrom to yTo
    int yTo = 0;
    Easing::Parabola arc{}; // Carry
    int firstCarried = 0;   // Carry: the lowest hanging stack block and how many hang
    int carried = 0;
    int firstLoaded = 0;    // Carry: the train blocks that then appear in their wagon
    int trainBlocks = 0;    // Train: blocks 0 .. trainBlocks - 1 travel with it
};

const std::array<Stage, StageCount>& stages();

// Where the motion of the stage puts its moving part at tick t.
int position(const Stage& stage, int t);
QPoint cranePoint(const Stage& stage, int t);

} // namespace IntroFilm
