// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/scene/CraneRule.h"
#include "app/scene/MouseWiring.h"

#include <QCursor>
#include <QPoint>

class Scene;
class SceneHost;

// The crane: the pupil steers the rope end with the mouse, grabs the handle shown over a
// block, drags the lifted blocks and drops them, under the place-value rules of CraneRule
// that the traffic light on the trolley shows. Positions are relative to the scene panel.
class Crane final : public SceneMouseReceiver
{
public:
    static constexpr int KeinGriff = -1;

    Crane(Scene& scene, SceneHost& host) : m_scene(scene), m_host(host) {}

    // The crane's mouse handlers, as MouseWiring delivers them; the green frog's go to the goal
    // parade.
    void handle(MouseHandler handler, QWidget& sender, QPoint pos) override;

    // The carried blocks hang as one column from the rope end, the lowest centred on it.
    void MoveKlotz2(int x, int y);

    // Steering without a carried block; pos is relative to the sender.
    void PDarstellungMouseMove(QPoint pos);
    void OhneMouseMove(QWidget& sender, QPoint pos);
    void SSeilMouseMove(QPoint pos);
    void OnKlotzMouseMove(QWidget& sender, QPoint pos);
    // Grab, drag and drop on the handle SPunkt.
    void PunktMouseDown(QWidget& sender, QPoint pos);
    void NewPunktMouseMove(QPoint pos);
    void PunktMouseUp(QPoint pos);

    // Gives up a carry (the crane is hidden): the blocks go home, as after a refused drop.
    void loslassen();
    // A fresh scene: nothing carried, no handle, all lamps off.
    void reset();
    // Lights the lamp of the stand, the others off.
    void setAmpel(Ampelstand stand);

    int GriffKlotz() const { return m_griffKlotz; }
    int GriffStapel() const { return m_griffStapel; }
    int GriffAnzahl() const { return m_griffAnzahl; }
    bool ZehnerAufgeloest() const { return m_zehnerAufgeloest; }
    const QCursor& LetzterCursor() const { return m_letzterCursor; }
    Ampelstand ampel() const { return m_ampel; }

private:
    bool gruenLeuchtet() const { return m_ampel == Ampelstand::Gruen; }
    void ziehe(QPoint pos);
    void faerbeGetragene(QRgb farbe);
    void zurueck();
    void aufladen(int waggon);
    void abladen();
    void fehler(const QString& text);
    bool kranBenutzbar() const;

    Scene& m_scene;
    SceneHost& m_host;
    int m_griffKlotz = KeinGriff;
    int m_griffStapel = 0;
    int m_griffAnzahl = 0;
    int m_griffX = 0;
    int m_griffY = 0;
    bool m_zehnerAufgeloest = false;
    QCursor m_letzterCursor;
    Ampelstand m_ampel = Ampelstand::Aus;
};
