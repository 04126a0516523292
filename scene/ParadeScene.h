// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/BlockCounts.h"
#include "scene/SceneHost.h"

#include <array>

class Animation;
class MouseWiring;
class QColor;
class QString;
struct SceneObjects;

// What the goal parade needs of the scene: its objects, the train and its animation, and the
// scene's modes for the goal. The scene implements it.
class ParadeScene
{
public:
    virtual ~ParadeScene() = default;

    virtual SceneObjects& objects() = 0;
    virtual BlockCounts& counts() = 0;
    virtual SceneExercise& exercise() = 0;
    virtual MouseWiring& mouse() = 0;
    virtual Animation& animation() = 0;
    virtual std::array<int, StackCount> wagonLefts() const = 0;

    virtual void moveRope(int x, int y) = 0;
    virtual void layOutBlocks(Side s) = 0;
    // Places the whole train from the locomotive's left edge x.
    virtual void placeTrain(int x) = 0;
    virtual void setCaption(const QString& text, const QColor& color) = 0;
    virtual void setGoalMode(bool on) = 0;
    virtual void setRepeatAfterDeparture(bool repeat) = 0;
    virtual void startArrival() = 0;
};
