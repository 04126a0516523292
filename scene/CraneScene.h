// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/BlockCounts.h"
#include "scene/CraneRule.h"
#include "scene/SceneHost.h"

#include <QCursor>

#include <array>

class MouseWiring;
class QFrame;
class ShapeWidget;

// What the crane needs of the scene it works in: the blocks and their counts, the widgets it
// moves and colours, and the few things it asks the scene to do. The scene implements it.
class CraneScene
{
public:
    virtual ~CraneScene() = default;

    virtual BlockCounts& counts() = 0;
    virtual const SceneExercise& exercise() const = 0;
    virtual MouseWiring& mouse() = 0;
    virtual int movedBlocks() const = 0;
    // The crane can be steered: the train stands, the rope hangs, and no goal parade runs.
    virtual bool craneReady() const = 0;

    virtual ShapeWidget* block(Side s, int i) const = 0;
    virtual ShapeWidget* clamp(Side s, int stack) const = 0;
    virtual ShapeWidget* handle() const = 0;
    virtual ShapeWidget* rope() const = 0;
    virtual QFrame* trafficLight() const = 0;
    // The left edges of the ten wagons, where the train stands now.
    virtual std::array<int, StackCount> wagonLefts() const = 0;
    // The first x right of the wall: blocks put down left of it land on the wall.
    virtual int wallRight() const = 0;
    // How the pointer looks over the bare panel.
    virtual QCursor panelCursor() const = 0;

    // The rope end to (x, y): the rope, and the trolley wheels on the beam.
    virtual void moveRope(int x, int y) = 0;
    virtual void lightLamps(LampState state) = 0;
    virtual void layOutBlocks(Side s) = 0;
    virtual void setBlockCursors(Side s) = 0;
    // Too many blocks moved: the error text, and the train leaves and comes back.
    virtual void sendTrainBackAndRepeat() = 0;
};
