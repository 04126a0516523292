// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/scene/MouseWiring.h"

#include <QPoint>
#include <QTimer>

class Scene;
class SceneHost;

// The goal sequence in the scene: the train brings the yellow frog, the pupil lifts the green
// frog from the wall onto the train, and the parade runs with hearts and frog children until
// the program is closed. The timing and positions follow ParadeRules.
class GoalParade final : public SceneMouseReceiver
{
public:
    static constexpr int TickMs = 40;

    GoalParade(Scene& scene, SceneHost& host);

    // Sets the scene up for the goal and starts the train's arrival with the yellow frog.
    void ZielErreicht();

    // The green frog's mouse handlers, as MouseWiring delivers them; pos is relative to the frog.
    void handle(MouseHandler handler, QWidget& sender, QPoint pos) override;
    void IFroschSchlussGruenMouseDown(QPoint pos);
    void IFroschSchlussGruenMouseMove(QPoint pos);
    void IFroschSchlussGruenMouseUp();

    // The parade's tick.
    void Timer3Timer();

    bool FroschZiehen() const { return m_froschZiehen; }
    int Takt() const { return m_takt; }
    int Schlussphase() const { return m_schlussphase; }
    bool parading() const { return Timer3.isActive(); }

private:
    void beginPhase();
    void moveTrain();
    void showHeart();

    Scene& m_scene;
    SceneHost& m_host;
    QTimer Timer3;
    bool m_froschZiehen = false;
    QPoint m_griff; // GriffX, GriffY: where the pupil took hold of the frog
    int m_takt = 0;
    int m_schlussphase = 0;
};
