// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "introwindow/IntroFilm.h"

namespace IntroFilm {

namespace {

// Length of each return trip; carries take CarryStage.
constexpr int ShortStage = 30;
constexpr int CarryStage = 50;
constexpr Easing::Parabola FirstArc{536, 434, 183};
constexpr Easing::Parabola TensArc{678, 577, 319};
constexpr Easing::Parabola LastArc{908, 722, 234};

// The train drives with its blocks on board: 48 coming in from the right, 73 leaving to the left.
constexpr Stage train(int length, Curve curve, int from, int to, int blocks)
{
    Stage stage;
    stage.length = length;
    stage.motion = Motion::Train;
    stage.curve = curve;
    stage.from = from;
    stage.to = to;
    stage.trainBlocks = blocks;
    return stage;
}

constexpr Stage lower(int length, int from, int to)
{
    Stage stage;
    stage.length = length;
    stage.motion = Motion::Lower;
    stage.from = from;
    stage.to = to;
    return stage;
}

// In the film the carried counts 2, 10, 10 and 3 add up to 25. Each firstLoaded is the one before
// plus its carried count (48, 50, 60, 70), ending at the 73 the train leaves with.
constexpr Stage carry(int from, int to, Easing::Parabola arc, int firstCarried, int carried, int firstLoaded)
{
    Stage stage;
    stage.length = CarryStage;
    stage.motion = Motion::Carry;
    stage.curve = Curve::EaseInOut;
    stage.from = from;
    stage.to = to;
    stage.arc = arc;
    stage.firstCarried = firstCarried;
    stage.carried = carried;
    stage.firstLoaded = firstLoaded;
    return stage;
}

// Each return starts where the last carry ended (549, 593, 637) and ends where the next carry
// starts, so the crane never jumps.
constexpr Stage goBack(int from, int to, int yFrom, int yTo)
{
    Stage stage;
    stage.length = ShortStage;
    stage.motion = Motion::Return;
    stage.curve = Curve::EaseInOut;
    stage.from = from;
    stage.to = to;
    stage.yFrom = yFrom;
    stage.yTo = yTo;
    return stage;
}

// 48 + 25 as 48 + 2 = 50, + 20 = 70, + 3 = 73.
constexpr std::array<Stage, StageCount> Film{
    train(50, Curve::EaseOut, OutsideRight, 160, 48),
    lower(25, 0, 183),
    carry(150, 549, FirstArc, 98, 2, 48),
    goBack(549, 131, 285, 319),
    carry(131, 593, TensArc, 80, 10, 50),
    goBack(593, 111, 420, 319),
    carry(111, 637, TensArc, 70, 10, 60),
    goBack(637, 111, 420, 234),
    carry(111, 681, LastArc, 95, 3, 70),
    train(70, Curve::EaseIn, 160, -631, 73),
};

} // namespace

const std::array<Stage, StageCount>& stages()
{
    return Film;
}

int position(const Stage& stage, int t)
{
    switch (stage.curve) {
    case Curve::EaseOut: return Easing::easeOut(stage.from, stage.to, t, stage.length);
    case Curve::EaseIn: return Easing::easeIn(stage.from, stage.to, t, stage.length);
    case Curve::EaseInOut: return Easing::easeInOut(stage.from, stage.to, t, stage.length);
    }
    // Reached only for a curve outside the three cases; the stage then stays at its start.
    return stage.from;
}

QPoint cranePoint(const Stage& stage, int t)
{
    const int x = position(stage, t);
    // Only carries follow a parabola; every other motion moves y in a straight line from yFrom to
    // yTo.
    if (stage.motion == Motion::Carry)
        return {x, Easing::arc(stage.arc, t, stage.length)};
    return {x, Easing::linear(stage.yFrom, stage.yTo, t, stage.length)};
}

} // namespace IntroFilm
