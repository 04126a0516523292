// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/CraneRule.h"
#include "scene/MouseWiring.h"

#include <QCursor>
#include <QPoint>

class CraneScene;
class SceneHost;

// The crane: the pupil steers the rope end with the mouse, grabs the handle shown over a
// block, drags the lifted blocks and drops them, under the place-value rules of CraneRule
// that the traffic light on the trolley shows. Positions are relative to the scene panel.
class Crane final : public SceneMouseReceiver
{
public:
    static constexpr int NoGrab = -1;

    Crane(CraneScene& scene, SceneHost& host) : m_scene(scene), m_host(host) {}

    // The crane's mouse handlers, as MouseWiring delivers them; the green frog's go to the goal
    // parade.
    void handle(MouseHandler handler, QWidget& sender, QPoint pos) override;

    // The carried blocks hang as one column from the rope end, the lowest centred on it.
    void moveCarried(int x, int y);

    // Steering without a carried block; pos is relative to the sender.
    void hoverPanel(QPoint pos);
    void ignoreMove(QWidget& sender, QPoint pos);
    void hoverRope(QPoint pos);
    void hoverBlock(QWidget& sender, QPoint pos);
    // Grab, drag and drop on the handle handle.
    void pressHandle(QWidget& sender, QPoint pos);
    void dragHandle(QPoint pos);
    void releaseHandle(QPoint pos);

    // Gives up a carry (the crane is hidden): the blocks go home, as after a refused drop.
    void letGo();
    // A fresh scene: nothing carried, no handle, all lamps off.
    void reset();
    // Lights the given lamp, the others off.
    void setLight(LampState light);

    int grabbedBlock() const { return m_grabbedBlock; }
    int grabbedStack() const { return m_grabbedStack; }
    int grabbedCount() const { return m_grabbedCount; }
    // Where on the handle the grab took hold.
    QPoint grabPoint() const { return {m_grabX, m_grabY}; }
    bool tenOpened() const { return m_tenOpened; }
    const QCursor& lastCursor() const { return m_lastCursor; }
    LampState light() const { return m_light; }

private:
    bool greenLit() const { return m_light == LampState::Green; }
    void dragTo(QPoint pos);
    void colourCarried(QRgb colour);
    void back();
    void load(int wagon);
    void unload();
    void error(const QString& text);
    bool craneUsable() const;

    CraneScene& m_scene;
    SceneHost& m_host;
    int m_grabbedBlock = NoGrab;
    int m_grabbedStack = 0;
    int m_grabbedCount = 0;
    int m_grabX = 0;
    int m_grabY = 0;
    bool m_tenOpened = false;
    QCursor m_lastCursor;
    LampState m_light = LampState::Off;
};
