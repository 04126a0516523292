// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SceneFixture.h"

#include <QColor>
#include <QList>

// The traffic light as the pupil must see it, written out rather than taken from the
// program's own constants, so that a wrong constant fails.
inline const QColor LampOff{0xFF, 0xFF, 0xFF};
inline const QColor RedLamp{0xFF, 0x00, 0x00};
inline const QColor YellowLamp{0xFF, 0xFF, 0x00};
inline const QColor GreenLamp{0x00, 0xFF, 0x00};

// A standing train with the crane usable, and the pupil's hand on it: hovering a block,
// grabbing the handle, dragging the rope end to a point of the panel and dropping there.
struct CraneFixture : SceneFixture
{
    // A second number large enough that no drop counts as too many blocks, unless a test says otherwise.
    static constexpr int AmpleSecond = 100;

    void prepare(int first, bool addition, int second = AmpleSecond)
    {
        scene.showExercise(exercise(first, second, addition, false, true));
        arrive();
    }

    Crane& crane() { return scene.crane(); }
    BlockCounts& counts() { return scene.counts(); }
    Side source() { return counts().sourceSide(); }
    Side target() { return counts().targetSide(); }

    // The pointer on block i of the source side, at the block's centre.
    void hover(int i)
    {
        crane().hoverBlock(*block(source(), i), {SceneLayout::GripCentre, SceneLayout::GripCentre});
    }
    void grab() { crane().pressHandle(*o().handle, {SceneLayout::GripCentre, SceneLayout::GripCentre}); }
    // The rope end to (x, y) of the panel while carrying.
    void dragTo(int x, int y) { crane().dragHandle(onHandle(x, y)); }
    void dropAt(int x, int y) { crane().releaseHandle(onHandle(x, y)); }
    // Lifts block i (with what the rule takes along) and puts it down at x on the target side.
    void move(int i, int x)
    {
        hover(i);
        grab();
        dragTo(x, DropY);
        dropAt(x, DropY);
    }

    // The middle of a wagon's load space, and a point over the wall.
    int overWagon(int w) { return wagonLeft(w) + SceneLayout::BlockInWagon + SceneLayout::GripCentre; }
    static constexpr int OverWall = 150;
    static constexpr int DropY = 250;

    QPoint onHandle(int x, int y)
    {
        const ShapeWidget* grip = o().handle;
        return {x - grip->x(), y - grip->y()};
    }

    QList<int> stacks(Side s)
    {
        const auto& height = counts().stackHeights(s);
        return QList<int>(height.begin(), height.end());
    }
    QColor color(Side s, int i) { return block(s, i)->brushColor(); }
    QColor lamp(ShapeWidget* shape) { return shape->brushColor(); }
};
