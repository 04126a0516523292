// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/scene/Crane.h"

#include "app/scene/Scene.h"
#include "app/scene/SceneGeometry.h"
#include "app/scene/SceneLayout.h"
#include "platform/Dialogs.h"
#include "platform/ShapeWidget.h"

#include <QFrame>

using namespace SceneGeometry;
using namespace SceneLayout;

namespace {

// Title of every error message the crane shows.
const QString FehlerTitel = QStringLiteral("Fehler!!!");

} // namespace

// Handlers that belong to others, such as the green frog's, fall through and are ignored.
void Crane::handle(MouseHandler handler, QWidget& sender, QPoint pos)
{
    switch (handler) {
    case MouseHandler::PDarstellungMouseMove: PDarstellungMouseMove(pos); break;
    case MouseHandler::OhneMouseMove: OhneMouseMove(sender, pos); break;
    case MouseHandler::SSeilMouseMove: SSeilMouseMove(pos); break;
    case MouseHandler::OnKlotzMouseMove: OnKlotzMouseMove(sender, pos); break;
    case MouseHandler::PunktMouseDown: PunktMouseDown(sender, pos); break;
    case MouseHandler::NewPunktMouseMove: NewPunktMouseMove(pos); break;
    case MouseHandler::PunktMouseUp: PunktMouseUp(pos); break;
    default: break;
    }
}

bool Crane::kranBenutzbar() const
{
    return m_scene.exercise().KranErlaubt;
}

// Block j of the carry hangs KlotzSeite above block j - 1, and the lowest block is centred on (x,
// y) by the GriffMitte offset.
void Crane::MoveKlotz2(int x, int y)
{
    const Seite quelle = m_scene.counts().QuellSeite();
    for (int j = 0; j < m_griffAnzahl; ++j)
        m_scene.block(quelle, m_griffKlotz + j)->move(x - GriffMitte, y - GriffMitte - KlotzSeite * j);
}

// Remembers the panel's cursor so that SSeilMouseMove can show it over the rope. The handle is
// hidden because the pointer is no longer over a block; any carried blocks follow the pointer.
void Crane::PDarstellungMouseMove(QPoint pos)
{
    if (!kranBenutzbar())
        return;
    m_letzterCursor = m_scene.panelCursor();
    m_scene.MoveSeil(pos.x(), pos.y());
    m_scene.handle()->hide();
    if (m_griffKlotz >= 0)
        MoveKlotz2(pos.x(), pos.y());
}

void Crane::OhneMouseMove(QWidget& sender, QPoint pos)
{
    if (!kranBenutzbar())
        return;
    // The sender's position plus pos turns the sender-relative point into panel coordinates.
    const QPoint ende = sender.pos() + pos;
    m_scene.MoveSeil(ende.x(), ende.y());
    m_scene.handle()->hide();
    m_letzterCursor = sender.cursor();
}

void Crane::SSeilMouseMove(QPoint pos)
{
    ShapeWidget* seil = m_scene.rope();
    const QPoint zeiger = seil->pos() + pos;
    // The rope's end just above the pointer, so that the next move reaches the object below;
    // the pointer looks as it does over that object.
    m_scene.MoveSeil(zeiger.x(), zeiger.y() - SeilAusweichen);
    seil->setCursor(m_letzterCursor);
}

void Crane::OnKlotzMouseMove(QWidget& sender, QPoint pos)
{
    // With the rope hidden, hovering a block does nothing and the handle stays where it was.
    if (!kranBenutzbar() || m_scene.rope()->isHidden())
        return;
    m_letzterCursor = sender.cursor();

    const BlockCounts& counts = m_scene.counts();
    QWidget* griff = &sender;
    // The grab is redirected only while the source side has a partly filled stack; otherwise the
    // hovered block itself is grabbed.
    if (counts.Teilstapel(counts.QuellSeite()) >= 0) {
        const int i = sender.property(SceneObjects::TagProperty).toInt() - SceneObjects::TagBase;
        // The block's tag must map back to this very widget; if not, an error is shown and no
        // handle appears.
        if (i < 0 || i >= KloetzeProSeite || m_scene.block(counts.QuellSeite(), i) != &sender) {
            fehler(QStringLiteral("OnKlotzMouseMove(): Klotz konnte nicht identifiziert werden!"));
            return;
        }
        // A full ten can only be lifted whole, by its bottom block.
        griff = m_scene.block(counts.QuellSeite(), CraneRule::griffKlotz(counts, i));
    }

    ShapeWidget* punkt = m_scene.handle();
    punkt->move(griff->pos());
    // On the grabbed block itself the rope end is centred on it; on a redirected grab the rope
    // follows the pointer while the handle sits on the bottom block.
    if (griff == &sender)
        m_scene.MoveSeil(sender.x() + GriffMitte, sender.y() + GriffMitte);
    else
        m_scene.MoveSeil(sender.x() + pos.x(), sender.y() + pos.y()); // the handle waits on the bottom block
    punkt->show();
}

void Crane::PunktMouseDown(QWidget& sender, QPoint pos)
{
    ShapeWidget* punkt = m_scene.handle();
    // A second button pressed while carrying does not grab again.
    if (&sender != punkt || m_griffKlotz >= 0)
        return;
    m_zehnerAufgeloest = false;

    const BlockCounts& counts = m_scene.counts();
    const Seite quelle = counts.QuellSeite();
    int gefunden = KeinGriff;
    // The first visible source block at exactly the handle's position is taken as the grab.
    for (int i = 0; i < KloetzeProSeite && gefunden < 0; ++i) {
        const ShapeWidget* kandidat = m_scene.block(quelle, i);
        if (!kandidat->isHidden() && kandidat->pos() == punkt->pos())
            gefunden = i;
    }
    if (gefunden < 0) {
        fehler(QStringLiteral("PunktMouseDown(): Klotz2 konnte nicht erkannt werden!"));
        return;
    }

    m_griffKlotz = gefunden;
    m_griffStapel = gefunden / StapelGroesse;
    // The carry runs from the grabbed block to the top of its stack: in a stack of 7, grabbing at
    // position 2 lifts 5 blocks.
    m_griffAnzahl = CraneRule::griffAnzahl(counts, gefunden);
    if (gefunden % StapelGroesse <= KlammerAb)
        m_scene.clamp(quelle, m_griffStapel)->hide(); // at most five stay behind
    m_griffX = pos.x();
    m_griffY = pos.y();
    // Lifting part of a full ten on the train breaks it: the whole stack is recoloured as ones and
    // the flag lets zurueck restore the ten colour.
    if (CraneRule::oeffnetZehner(counts, gefunden)) {
        for (int h = 0; h < StapelGroesse; ++h)
            m_scene.block(quelle, m_griffStapel * StapelGroesse + h)->setBrushColor(QColor(EinerFarbe));
        m_zehnerAufgeloest = true;
    }

    m_scene.trafficLight()->show();
    // From now on, moves over the handle reach NewPunktMouseMove and drag the carry.
    m_scene.mouse().setMove(*punkt, MouseHandler::NewPunktMouseMove);
    // The light is worked out for where the grab is, never left over from an earlier drag.
    setAmpel(Ampelstand::Aus);
    ziehe(pos);
}

void Crane::NewPunktMouseMove(QPoint pos)
{
    if (m_griffKlotz < 0)
        return;
    ziehe(pos);
}

void Crane::ziehe(QPoint pos)
{
    ShapeWidget* punkt = m_scene.handle();
    // The pointer's travel since the grab, added to the handle's position, gives the new rope end:
    // grabbed at (7, 9), a move reported at (12, 9) shifts everything 5 to the right.
    const int x = punkt->x() + pos.x() - m_griffX + GriffMitte;
    const int y = punkt->y() + pos.y() - m_griffY + GriffMitte;
    m_scene.MoveSeil(x, y);
    MoveKlotz2(x, y);
    punkt->move(x - GriffMitte, y - GriffMitte);
    // The traffic light travels with the trolley, AmpelVorEnde left of the rope end.
    moveLeft(m_scene.trafficLight(), x - AmpelVorEnde);

    const BlockCounts& counts = m_scene.counts();
    // Unloading is judged only by the wall's right edge, not by any wagon.
    if (counts.QuellSeite() == Seite::Zug) {
        setAmpel(CraneRule::ampelAbladen(x, m_scene.wallRight()));
        return;
    }
    // While green, the carried blocks show the colour they would get on the train; leaving green
    // gives them the wall colour back.
    const bool warGruen = gruenLeuchtet();
    setAmpel(CraneRule::ampelLaden(counts, CraneRule::waggonUnter(x, m_scene.waggonLinks()), m_griffAnzahl));
    if (gruenLeuchtet())
        faerbeGetragene(m_griffAnzahl == StapelGroesse ? ZehnerFarbe : EinerFarbe);
    else if (warGruen)
        faerbeGetragene(MauerKlotzFarbe);
}

void Crane::PunktMouseUp(QPoint pos)
{
    if (m_griffKlotz < 0)
        return;
    ShapeWidget* punkt = m_scene.handle();
    // A release away from the last drag position is one more drag step first, so the drop
    // is judged where it happens.
    if (pos != QPoint(m_griffX, m_griffY))
        ziehe(pos);
    punkt->hide();

    // The light from the last drag step decides the outcome: anything but green sends the blocks
    // home.
    if (!gruenLeuchtet()) {
        zurueck();
    } else if (m_scene.counts().QuellSeite() == Seite::Zug) {
        abladen();
    } else {
        const int x = punkt->x() + GriffMitte; // the pointer is where the last drag step left it
        const int waggon = CraneRule::waggonUnter(x, m_scene.waggonLinks());
        if (waggon == CraneRule::KeinWaggon) {
            fehler(QStringLiteral("PunktMouseUp(): Shape konnte nicht erkannt werden!"));
            zurueck(); // the drop is abandoned
        } else {
            aufladen(waggon);
        }
    }

    m_scene.trafficLight()->hide();
    m_griffKlotz = KeinGriff;
    // Once the scene's moved-block count exceeds the exercise's Zahl2, the representation is
    // marked wrong.
    if (m_scene.movedBlocks() > m_scene.exercise().Zahl2)
        m_scene.DarstellungFalsch();
}

// Drops the carry onto a wagon. The wall is updated and redrawn first, then the train counts
// change.
void Crane::aufladen(int waggon)
{
    BlockCounts& counts = m_scene.counts();
    const int k = m_griffAnzahl;

    counts.takeFromWall(k);
    m_scene.ZeichneKloetze(Seite::Mauer); // also takes the carried blocks home
    if (counts.loadOntoWagon(waggon, k)) {
        m_scene.ZeichneKloetze(Seite::Zug); // the whole train anew, in canonical order
        return;
    }

    // Only the k new top blocks are shown: a wagon that held 3 and takes 4 now holds 7, so
    // positions 3 to 6 appear.
    const int hoehe = counts.StapelHoehe(Seite::Zug)[index(waggon)];
    for (int h = hoehe - k; h < hoehe; ++h)
        m_scene.block(Seite::Zug, waggon * StapelGroesse + h)->show();
    // The whole wagon is recoloured, as a ten only if it is now full.
    const bool voll = hoehe >= StapelGroesse;
    for (int h = 0; h < StapelGroesse; ++h)
        m_scene.block(Seite::Zug, waggon * StapelGroesse + h)->setBrushColor(QColor(voll ? ZehnerFarbe : EinerFarbe));
    m_scene.clamp(Seite::Zug, waggon)->setVisible(counts.klammerSichtbar(Seite::Zug, waggon));
}

// Hides the carried train blocks, refills the wall canonically, lowers the wagon's count, and then
// resets the train's block cursors because the partly filled stack may have changed.
void Crane::abladen()
{
    BlockCounts& counts = m_scene.counts();
    const int k = m_griffAnzahl;

    for (int j = 0; j < k; ++j)
        m_scene.block(Seite::Zug, m_griffKlotz + j)->hide();
    counts.putOntoWall(k);
    m_scene.ZeichneKloetze(Seite::Mauer);
    counts.unloadFromWagon(m_griffStapel, k);
    m_scene.KloetzeSetzeCursor(Seite::Zug);
}

// Puts each carried block back at its home position, computed from its stack and height. Grabbing
// at position 3 with 7 blocks returns heights 3 to 9, and any height of KlammerAb or more shows
// the clamp again.
void Crane::zurueck()
{
    const Seite quelle = m_scene.counts().QuellSeite();
    for (int j = 0; j < m_griffAnzahl; ++j) {
        const int h = m_griffKlotz % StapelGroesse + j;
        const QPoint heim = quelle == Seite::Mauer
                                ? QPoint(mauerKlotzLinks(m_griffStapel), mauerKlotzTop(h))
                                : QPoint(m_scene.waggonLinks()[index(m_griffStapel)] + KlotzImWaggon, zugKlotzTop(h));
        m_scene.block(quelle, m_griffKlotz + j)->move(heim);
        if (h >= KlammerAb)
            m_scene.clamp(quelle, m_griffStapel)->show();
    }
    // Wall blocks may still have the train colour from a green light.
    if (quelle == Seite::Mauer)
        faerbeGetragene(MauerKlotzFarbe);
    // A ten broken on grabbing is coloured as a ten again.
    if (m_zehnerAufgeloest) {
        for (int h = 0; h < StapelGroesse; ++h)
            m_scene.block(quelle, m_griffStapel * StapelGroesse + h)->setBrushColor(QColor(ZehnerFarbe));
    }
}

void Crane::loslassen()
{
    // Doing nothing when nothing is carried keeps zurueck from moving blocks that belong to no
    // carry.
    if (m_griffKlotz < 0)
        return;
    zurueck();
    m_scene.trafficLight()->hide();
    m_griffKlotz = KeinGriff;
}

// Only the carry state, the handle and the lamps are reset; the blocks are left where they are.
void Crane::reset()
{
    m_griffKlotz = KeinGriff;
    m_zehnerAufgeloest = false;
    m_scene.handle()->hide();
    setAmpel(Ampelstand::Aus);
}

void Crane::setAmpel(Ampelstand stand)
{
    // The stand is kept here because gruenLeuchtet reads it when the blocks are dropped.
    m_ampel = stand;
    m_scene.lightLamps(stand);
}

void Crane::faerbeGetragene(QRgb farbe)
{
    const Seite quelle = m_scene.counts().QuellSeite();
    for (int j = 0; j < m_griffAnzahl; ++j)
        m_scene.block(quelle, m_griffKlotz + j)->setBrushColor(QColor(farbe));
}

void Crane::fehler(const QString& text)
{
    m_host.dialogs().showMessage(MessageKind::Plain, FehlerTitel, text);
}
