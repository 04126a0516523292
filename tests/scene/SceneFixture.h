// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FakeSceneHost.h"

#include "scene/Scene.h"
#include "scene/SceneLayout.h"
#include "widgets/PictureWidget.h"
#include "widgets/ShapeWidget.h"

#include <QFrame>
#include <QWidget>

// A main window stand-in holding the scene, with the host's fake clock driving the timers'
// handlers by hand.
struct SceneFixture
{
    // The window leaves room for the panel, which lies at (8, 162) with size 777 × 407.
    SceneFixture() { window.resize(792, 573); }

    static SceneExercise exercise(int first, int second, bool addition, bool levelOne, bool craneAllowed)
    {
        return SceneExercise{first, second, addition, levelOne, craneAllowed};
    }

    // The fake clock advances before the tick so the scene reads the new time; the train's place
    // follows elapsed time, not the number of ticks.
    void arrivalTick(int ms)
    {
        host.fakeClock.advance(ms);
        scene.arrivalTick();
    }
    void departureTick(int ms)
    {
        host.fakeClock.advance(ms);
        scene.departureTick();
    }
    // Steps in Scene::TickMs until the arrival reports it is over; does nothing if no arrival is
    // running.
    void arrive()
    {
        while (scene.arriving())
            arrivalTick(Scene::TickMs);
    }
    void depart()
    {
        while (scene.departing())
            departureTick(Scene::TickMs);
    }

    SceneObjects& o() { return scene.objects(); }
    ShapeWidget* block(Side s, int i) { return o().blocks[s][static_cast<std::size_t>(i)]; }
    int wagonLeft(int t) { return o().wagons[static_cast<std::size_t>(t)]->x(); }
    // isHidden reads the widget's own flag whether or not the window is shown, whereas isVisible
    // would also need every ancestor shown.
    int visibleBlocks(Side s)
    {
        int n = 0;
        for (ShapeWidget* block : o().blocks[s])
            n += block->isHidden() ? 0 : 1;
        return n;
    }
    int shownFrames()
    {
        int n = 0;
        for (ShapeWidget* frame : o().frames)
            n += frame->isHidden() ? 0 : 1;
        return n;
    }
    // Position in the panel's stacking order, 0 at the back.
    int zOrder(const QWidget* widget) { return static_cast<int>(o().panel->children().indexOf(widget)); }

    // host and window are declared before scene, so both exist when Scene's constructor receives
    // them and are destroyed after it.
    FakeSceneHost host;
    QWidget window;
    Scene scene{host, window};
};
