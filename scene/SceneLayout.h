// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/BlockCounts.h"

#include <QColor>
#include <QRect>

#include <array>

// Positions and colours of the scene, in pixels relative to the scene panel.
namespace SceneLayout {

inline constexpr QRect PanelGeometry{8, 162, 777, 407};
inline constexpr int Parked = 800; // x out of sight to the right of the panel

// Train: the locomotive's left edge fixes the whole train.
inline constexpr int TrainArrivalStart = 777; // just outside the right edge
inline constexpr int TrainStanding = 132;
inline constexpr int TrainDepartureEnd = -658;  // the last wagon gone to the left
inline constexpr QSize LocomotiveSize{191, 47};
inline constexpr int LocomotiveTop = 342;
inline constexpr QSize WagonSize{44, 27};
inline constexpr int WagonTop = 362;
inline constexpr QSize CouplingSize{10, 27};
inline constexpr int CouplingTop = 362;
inline constexpr int WagonBeforeCoupling = 5; // the coupling sits between wagons 4 and 5

struct TrainParts
{
    int locomotive = 0;
    std::array<int, StackCount> wagons{};
    int coupling = 0;
};

// placeTrain: where every part of the train stands when the locomotive's left edge is at x.
constexpr TrainParts trainPartsAt(int x)
{
    TrainParts train;
    train.locomotive = x;
    train.wagons[0] = x + LocomotiveSize.width();
    for (std::size_t k = 1; k < train.wagons.size(); ++k) {
        train.wagons[k] = train.wagons[k - 1] + WagonSize.width();
        if (k == WagonBeforeCoupling) {
            train.coupling = train.wagons[k];
            train.wagons[k] += CouplingSize.width();
        }
    }
    return train;
}

// Blocks: squares with a three-pixel gap between the lower and the upper five of a stack.
inline constexpr int BlockSide = 25;
inline constexpr int FiveGap = 3;
constexpr int gap(int h) { return h >= ClampAbove ? FiveGap : 0; }

inline constexpr int BlockInWagon = 10;  // block left from its wagon's left edge
inline constexpr int TrainBlockBottom = 344; // top of the bottom block on a wagon
constexpr int trainBlockTop(int h) { return TrainBlockBottom - BlockSide * h - gap(h); }

inline constexpr int WallStackPitch = 30;
inline constexpr int WallBlockLeft = 10;
inline constexpr int WallBlockBottom = 275;
constexpr int wallBlockLeft(int stack) { return WallStackPitch * stack + WallBlockLeft; }
constexpr int wallBlockTop(int h) { return WallBlockBottom - BlockSide * h - gap(h); }

// Five-clamps straddle the gap between heights 4 and 5.
inline constexpr QSize ClampSize{19, 10};
inline constexpr int ClampPen = 3;
inline constexpr int ClampInWagon = 13;
inline constexpr int TrainClampTop = 237;
inline constexpr int WallClampLeft = 13;
inline constexpr int WallClampTop = 168;
constexpr int wallClampLeft(int stack) { return WallStackPitch * stack + WallClampLeft; }

// Plates on the wall under the wall stacks.
inline constexpr QSize BaseSize{27, 5};
inline constexpr int BaseLeft = 9;
inline constexpr int BaseTop = 299;
constexpr int baseLeft(int stack) { return WallStackPitch * stack + BaseLeft; }

// Frames outline the first number's stacks on the train; r blocks, 10 for a full stack.
inline constexpr int FrameInWagon = 9;
inline constexpr int FrameWidth = 27;
inline constexpr int FramePen = 1;
inline constexpr int FrameBottom = 343; // top of the frame around a single block
// The gap above the fifth block counts once the frame reaches past it, to its r-th block.
constexpr int frameHeight(int r) { return BlockSide * r + 2 + gap(r - 1); }
constexpr int frameTop(int r) { return FrameBottom - BlockSide * (r - 1) - gap(r - 1); }

// A rope end between these offsets from a wagon's left edge lies over its load space.
inline constexpr int WagonTargetFrom = BlockInWagon;
inline constexpr int WagonTargetTo = 35;

// The U drawn on a wagon's own picture: its load space spans x 9..35 above the floor line.
inline constexpr int LoadSpaceLeft = 9;
inline constexpr int LoadSpaceRight = 35;
inline constexpr int LoadSpaceFloor = 7;

// Ground and rail.
inline constexpr int GroundMarginBottom = 16;
inline constexpr int GroundStripeHeight = 2;
inline constexpr int TopStripeHeight = 4;
inline constexpr int TopStripePen = 2;
inline constexpr std::array<QRgb, 7> GroundColours{
    qRgb(0xFF, 0xAC, 0x11), qRgb(0xFF, 0xA6, 0x00), qRgb(0xEE, 0x9B, 0x00), qRgb(0xDD, 0x8F, 0x00),
    qRgb(0xCC, 0x85, 0x00), qRgb(0xBB, 0x79, 0x00), qRgb(0xAA, 0x6F, 0x00),
};
inline constexpr int RailDotPitch = 4;
inline constexpr int RailTop = 389;
inline constexpr int RailDotSize = 2;

// Fixed components.
inline constexpr QRect WallGeometry{-5, 304, 330, 30};
inline constexpr QRect CraneGeometry{-1, 15, 800, 5};
inline constexpr int CraneWheelSize = 16;
inline constexpr QSize RopeSize{3, 420};
inline constexpr int HandleSize = 25;
// The crane hangs from the rope end (x, y): the rope ends just above y, the trolley wheels sit
// left and right of it on the beam, the traffic light's right edge touches the left wheel.
inline constexpr int RopeBeforeEnd = 1;     // rope left = x - 1
inline constexpr int LeftWheelBeforeEnd = 17;    // leftWheel left = x - 17
inline constexpr int RightWheelAfterEnd = 2;    // rightWheel left = x + 2
inline constexpr int TrafficLightBeforeEnd = 107;  // trafficLight left = x - 107
inline constexpr int RopeStepUp = 2;  // the rope steps up off the pointer
inline constexpr int GripCentre = 12;     // the centre of a block or of the handle
inline constexpr QRect CaptionGeometry{272, 32, 497, 33};
inline constexpr int CaptionFont = 19;
inline constexpr QSize TrafficLightSize{90, 30};
inline constexpr int LampSize = 24;
inline constexpr std::array<int, 3> LampLefts{3, 33, 63};
inline constexpr int LampTop = 3;
inline constexpr QRect QuitButtonGeometry{12, 12, 201, 41};
inline constexpr int WallRight = WallGeometry.x() + WallGeometry.width(); // 325

// The goal parade: the yellow frog rides on wagon 0, the green frog is lifted onto wagon 2,
// and the frog children ride on wagons 4 to 9.
inline constexpr QSize FrogSize{79, 54};
inline constexpr int FrogTop = 315;
inline constexpr int FrogOnWagon = 5; // a frog riding on a wagon, from its left edge
inline constexpr QPoint GreenFrogOnWall{10, 250};
inline constexpr std::size_t YellowFrogWagon = 0;
inline constexpr std::size_t GreenFrogWagon = 2;
inline constexpr QSize FrogChildSize{40, 27};
inline constexpr int FrogChildTop = 342;
inline constexpr int FrogChildOnWagon = 4;
inline constexpr std::size_t FirstChildWagon = 4;

// The hearts, from heart 1 (the largest, highest) to heart 6, grow as they rise, each centred on the
// left edge of the green frog's wagon: its left is that edge plus the offset.
struct HeartPlace
{
    QSize size;
    int top = 0;
    int offset = 0;
};
inline constexpr std::size_t HeartWagon = GreenFrogWagon;
inline constexpr std::array<HeartPlace, 6> HeartPlaces{{
    {{113, 112}, 128, -56},
    {{90, 90}, 184, -45},
    {{68, 67}, 232, -34},
    {{45, 45}, 272, -22},
    {{23, 22}, 304, -11},
    {{11, 11}, 315, -5},
}};

// Colours.
inline constexpr QRgb Sky = qRgb(0x6B, 0xAA, 0xFF);
inline constexpr QRgb WagonRed = qRgb(0xA5, 0x00, 0x00);
inline constexpr QRgb TensColour = qRgb(0xFF, 0x00, 0x00);
inline constexpr QRgb OnesColour = qRgb(0x00, 0x00, 0xFF);
inline constexpr QRgb WallBlockColour = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb RailColour = qRgb(0x8C, 0x28, 0x28);
inline constexpr QRgb BaseColour = qRgb(0x80, 0x80, 0x80);
inline constexpr QRgb CraneColour = qRgb(0xFF, 0xFF, 0x00);
inline constexpr QRgb RopeColour = qRgb(0x00, 0x00, 0x00);
inline constexpr QRgb FrameColour = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb LampOffColour = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb LampRedColour = qRgb(0xFF, 0x00, 0x00);
inline constexpr QRgb LampYellowColour = qRgb(0xFF, 0xFF, 0x00);
inline constexpr QRgb LampGreenColour = qRgb(0x00, 0xFF, 0x00);
inline constexpr QRgb InstructionColour = qRgb(0x00, 0x00, 0x80);
inline constexpr QRgb ErrorColour = qRgb(0x80, 0x00, 0x00); // maroon: too many blocks moved

} // namespace SceneLayout
