// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FakeSceneHost.h"

#include "app/scene/Scene.h"
#include "app/scene/SceneLayout.h"
#include "platform/PictureWidget.h"
#include "platform/ShapeWidget.h"

#include <QFrame>
#include <QWidget>

// A main window stand-in holding the scene, with the host's fake clock driving the timers'
// handlers by hand.
struct SceneFixture
{
    SceneFixture() { window.resize(792, 573); }

    static SceneExercise exercise(int zahl1, int zahl2, bool addition, bool stufe1, bool kranErlaubt)
    {
        return SceneExercise{zahl1, zahl2, addition, stufe1, kranErlaubt};
    }

    void arrivalTick(int ms)
    {
        // The clock moves first so the timer handler sees the new time; the train's position
        // follows elapsed time, not the number of ticks.
        host.fakeClock.advance(ms);
        scene.Timer1Timer();
    }
    void departureTick(int ms)
    {
        host.fakeClock.advance(ms);
        scene.Timer2Timer();
    }
    void arrive()
    {
        // Steps of Scene::TickMs until the scene reports the ride over, so the last step may
        // overshoot the ride's duration.
        while (scene.arriving())
            arrivalTick(Scene::TickMs);
    }
    void depart()
    {
        while (scene.departing())
            departureTick(Scene::TickMs);
    }

    SceneObjects& o() { return scene.objects(); }
    ShapeWidget* block(Seite s, int i) { return o().Kloetze[s][static_cast<std::size_t>(i)]; }
    int wagonLeft(int t) { return o().Waggons[static_cast<std::size_t>(t)]->x(); }
    int visibleBlocks(Seite s)
    {
        int n = 0;
        for (ShapeWidget* klotz : o().Kloetze[s])
            n += klotz->isHidden() ? 0 : 1;
        return n;
    }
    int shownFrames()
    {
        int n = 0;
        for (ShapeWidget* rahmen : o().Rahmen)
            n += rahmen->isHidden() ? 0 : 1;
        return n;
    }
    // Position in the panel's stacking order, 0 at the back.
    int zOrder(const QWidget* widget) { return static_cast<int>(o().PDarstellung->children().indexOf(widget)); }

    // Declaration order matters: host and window are built before scene, which takes both by
    // reference, and destroyed after it.
    FakeSceneHost host;
    QWidget window;
    Scene scene{host, window};
};
