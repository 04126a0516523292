// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/MouseWiring.h"

#include <QPoint>
#include <QTimer>

class Crane;
class ParadeScene;
class SceneHost;

// The goal sequence in the scene: the train brings the yellow frog, the pupil lifts the green
// frog from the wall onto the train, and the parade runs with hearts and frog children until
// the program is closed. The timing and positions follow ParadeRules.
class GoalParade final : public SceneMouseReceiver
{
public:
    static constexpr int TickMs = 40;

    GoalParade(ParadeScene& scene, Crane& crane, SceneHost& host);

    // Sets the scene up for the goal and starts the train's arrival with the yellow frog.
    void goalReached();

    // The green frog's mouse handlers, as MouseWiring delivers them; pos is relative to the frog.
    void handle(MouseHandler handler, QWidget& sender, QPoint pos) override;
    void pressGreenFrog(QPoint pos);
    void dragGreenFrog(QPoint pos);
    void releaseGreenFrog();

    // The parade's tick.
    void paradeTick();

    bool draggingFrog() const { return m_draggingFrog; }
    int tick() const { return m_tick; }
    int phase() const { return m_phase; }
    bool parading() const { return m_paradeTimer.isActive(); }

private:
    void beginPhase();
    void moveTrain();
    void showHeart();

    ParadeScene& m_scene;
    Crane& m_crane;
    SceneHost& m_host;
    QTimer m_paradeTimer;
    bool m_draggingFrog = false;
    QPoint m_grip; // grabX, grabY: where the pupil took hold of the frog
    int m_tick = 0;
    int m_phase = 0;
};
