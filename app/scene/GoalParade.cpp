// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/scene/GoalParade.h"

#include "app/scene/ParadeRules.h"
#include "app/scene/Scene.h"
#include "app/scene/SceneGeometry.h"
#include "app/scene/SceneLayout.h"
#include "platform/Clock.h"
#include "platform/PictureWidget.h"
#include "platform/ShapeWidget.h"
#include "sound/SoundFiles.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace SceneGeometry;
using namespace SceneLayout;

namespace {

// Caption shown while the green frog waits on the wall.
const QString LadeDenFrosch = QStringLiteral("Lade den grünen Frosch auf den Zug!");

} // namespace

// Each timeout calls Timer3Timer once; the timer itself is started only when the frog is loaded.
GoalParade::GoalParade(Scene& scene, SceneHost& host) : m_scene(scene), m_host(host)
{
    Timer3.setInterval(TickMs);
    QObject::connect(&Timer3, &QTimer::timeout, &Timer3, [this] { Timer3Timer(); });
}

// Sets up the final parade: every block is hidden and parked, the wall's clamps, frames and
// sockets and the crane parts are hidden, both counts are zeroed and redrawn, and the train
// arrives with the yellow frog while the green frog waits on the wall.
void GoalParade::ZielErreicht()
{
    SceneObjects& o = m_scene.objects();
    m_host.hideSymbolicButton();
    o.IMauer->show();
    // The frog's move handler returns early unless this is set.
    m_scene.exercise().KranErlaubt = true;

    for (Seite s : {Seite::Zug, Seite::Mauer}) {
        for (ShapeWidget* klotz : o.Kloetze[s]) {
            klotz->hide();
            park(klotz);
        }
    }
    for (std::size_t t = 0; t < StapelAnzahl; ++t) {
        o.Klammern[Seite::Mauer][t]->hide();
        o.Rahmen[t]->hide();
        o.Sockel[t]->hide();
        park(o.Waggons[t]);
    }
    park(o.IZugVorne);
    park(o.IKette);

    m_host.showLadders(false);
    m_host.showSmallMenu(false);
    for (QWidget* kran : std::initializer_list<QWidget*>{o.PAmpel, o.SSeil, o.SKreis1, o.SKreis2, o.SKran})
        kran->hide();
    m_scene.crane().reset(); // lamps off, nothing carried
    m_scene.setCaption(LadeDenFrosch, QColor(AnweisungFarbe));

    // Counts are zeroed before the redraw, so neither side shows any blocks.
    m_scene.counts().fill(Seite::Zug, 0);
    m_scene.counts().fill(Seite::Mauer, 0);
    m_scene.ZeichneKloetze(Seite::Zug);
    m_scene.ZeichneKloetze(Seite::Mauer);

    m_scene.startArrival();
    for (ShapeWidget* kran : {o.SKreis1, o.SKreis2, o.SSeil})
        park(kran);
    m_scene.setNachAbfahrtWiederholen(false);

    o.PDarstellung->show();
    o.IFroschSchlussGelb->show();
    o.IFroschSchlussGruen->move(FroschGruenAufMauer);
    o.IFroschSchlussGruen->show();
    // Not to be grabbed before the train has stopped; the arrival's end gives the handler back.
    m_scene.mouse().setDown(*o.IFroschSchlussGruen, MouseHandler::Keiner);
    m_host.playSound(SoundFile::trainComesIn);
    m_scene.setSchlussmodus(true);
    m_froschZiehen = false;
}

// The sender is ignored, since all three handlers act on the green frog.
void GoalParade::handle(MouseHandler handler, QWidget&, QPoint pos)
{
    switch (handler) {
    case MouseHandler::IFroschSchlussGruenMouseDown: IFroschSchlussGruenMouseDown(pos); break;
    case MouseHandler::IFroschSchlussGruenMouseMove: IFroschSchlussGruenMouseMove(pos); break;
    case MouseHandler::IFroschSchlussGruenMouseUp: IFroschSchlussGruenMouseUp(); break;
    default: break;
    }
}

// Remembers where inside the frog it was grabbed.
void GoalParade::IFroschSchlussGruenMouseDown(QPoint pos)
{
    m_griff = pos;
    m_froschZiehen = true;
}

void GoalParade::IFroschSchlussGruenMouseMove(QPoint pos)
{
    if (!m_scene.exercise().KranErlaubt)
        return;
    PictureWidget* frosch = m_scene.objects().IFroschSchlussGruen;
    const QPoint zeiger = frosch->pos() + pos;
    m_scene.MoveSeil(zeiger.x(), zeiger.y()); // the rope end follows the pointer
    // The frog moves by the pointer's offset from the grab point: grabbed at (10, 10), a move
    // reported at (14, 12) shifts it 4 right and 2 down.
    if (m_froschZiehen)
        frosch->move(frosch->pos() + pos - m_griff);
}

void GoalParade::IFroschSchlussGruenMouseUp()
{
    SceneObjects& o = m_scene.objects();
    PictureWidget* frosch = o.IFroschSchlussGruen;
    m_froschZiehen = false;
    // A frog not let go over the train goes back onto the wall.
    if (!ParadeRules::frogLoaded(frosch->x())) {
        frosch->move(FroschGruenAufMauer);
        return;
    }
    // Let go anywhere right of the wall, even high in the sky, the frog lands on its wagon.
    frosch->move(m_scene.waggonLinks()[FroschGruenWaggon] + FroschAufWaggon, FroschSchlussTop);
    for (QWidget* kran : std::initializer_list<QWidget*>{o.SKreis1, o.SKreis2, o.SSeil, o.SKran, o.IMauer, o.LDarstellung})
        kran->hide();
    // The loaded frog no longer reacts to the mouse.
    MouseWiring& mouse = m_scene.mouse();
    mouse.setMove(*frosch, MouseHandler::Keiner);
    mouse.setDown(*frosch, MouseHandler::Keiner);
    mouse.setUp(*frosch, MouseHandler::Keiner);

    // The parade begins with phase 0 at tick 0, so the first timeout starts that phase.
    Timer3.start();
    m_takt = 0;
    m_schlussphase = 0;
    o.BitBtn4->show();
}

// The tick counter is 0 only at a phase's first tick, which starts it. When the phase's animation
// finishes, the phase number advances and the counter returns to 0, so the next tick begins the
// next phase.
void GoalParade::Timer3Timer()
{
    if (m_takt == 0)
        beginPhase();
    ++m_takt;
    moveTrain();
    // After the train: the heart stays centred on its wagon's left edge as it travels.
    showHeart();
    if (m_scene.animation().AnimFertig()) {
        m_takt = 0;
        ++m_schlussphase;
    }
}

void GoalParade::beginPhase()
{
    const ParadePhase phase = ParadeRules::phase(m_schlussphase);
    // With restartsTimer, the timer is stopped before the pause and started again after the
    // animation start and the sound, so its interval counts from the restart.
    if (phase.restartsTimer)
        Timer3.stop();
    if (phase.pauseMs > 0)
        m_host.clock().wait(phase.pauseMs);
    m_scene.animation().start(phase.durationMs);
    m_host.playSound(phase.sound);
    if (phase.restartsTimer)
        Timer3.start();

    const auto& kinder = m_scene.objects().IFroschKind;
    // Only as many children as ParadeRules allows for this phase are shown; hiding any is left to
    // other code.
    for (int k = 0; k < ParadeRules::childrenRiding(m_schlussphase); ++k)
        kinder[index(k)]->show();
}

void GoalParade::moveTrain()
{
    Animation& animation = m_scene.animation();
    const ParadeMove move = ParadeRules::phase(m_schlussphase).move;
    if (move == ParadeMove::Stand) {
        // Standing phases still poll the animation so that it finishes and the phase advances.
        animation.PositionLinear(0, 1); // only to notice the end
        return;
    }
    // Backing out speeds up from the standing position to the arrival start; every other move runs
    // linearly from the arrival start to the end of the departure.
    if (move == ParadeMove::BackOut)
        m_scene.Zugposition(animation.PositionBeschleunigt(ZugStehend, ZugEinfahrtStart));
    else
        m_scene.Zugposition(animation.PositionLinear(ZugEinfahrtStart, ZugAbfahrtEnde));

    SceneObjects& o = m_scene.objects();
    const auto waggons = m_scene.waggonLinks();
    // The frogs keep their left edges fixed relative to their wagons as the train moves.
    moveLeft(o.IFroschSchlussGelb, waggons[FroschGelbWaggon] + FroschAufWaggon);
    moveLeft(o.IFroschSchlussGruen, waggons[FroschGruenWaggon] + FroschAufWaggon);
    for (int k = 0; k < ParadeRules::childrenRiding(m_schlussphase); ++k)
        moveLeft(o.IFroschKind[index(k)], waggons[ErstesKindWaggon + index(k)] + FroschKindAufWaggon);
}

void GoalParade::showHeart()
{
    // Exactly one heart is visible per tick, chosen from the tick count, and it is placed at its
    // own offset from the heart wagon's left edge.
    const auto& herzen = m_scene.objects().IHerz;
    const std::size_t shown = index(ParadeRules::shownHeart(m_takt));
    moveLeft(herzen[shown], m_scene.waggonLinks()[HerzWaggon] + HerzLagen[shown].versatz);
    for (std::size_t h = 0; h < herzen.size(); ++h)
        herzen[h]->setVisible(h == shown);
}
