// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/GoalParade.h"

#include "platform/Clock.h"
#include "scene/Animation.h"
#include "scene/Crane.h"
#include "scene/ParadeRules.h"
#include "scene/ParadeScene.h"
#include "scene/SceneGeometry.h"
#include "scene/SceneLayout.h"
#include "scene/SceneObjects.h"
#include "sound/SoundFiles.h"
#include "widgets/PictureWidget.h"
#include "widgets/ShapeWidget.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace SceneGeometry;
using namespace SceneLayout;

namespace {

// The caption shown while the goal waits for the pupil to lift the green frog.
const QString loadTheFrog = QStringLiteral("Lade den grünen Frosch auf den Zug!");

} // namespace

GoalParade::GoalParade(ParadeScene& scene, Crane& crane, SceneHost& host)
    : m_scene(scene), m_crane(crane), m_host(host)
{
    m_paradeTimer.setInterval(TickMs);
    // The timer is the connection's context, so the tick lambda lives exactly as long as the
    // timer. The timer only starts once the frog is on the train.
    QObject::connect(&m_paradeTimer, &QTimer::timeout, &m_paradeTimer, [this] { paradeTick(); });
}

void GoalParade::goalReached()
{
    SceneObjects& o = m_scene.objects();
    m_host.hideSymbolicButton();
    o.wall->show();
    // With craneAllowed set, arrivalTick shows the rope, wheels and beam when the train stops, and
    // dragGreenFrog lets the rope follow the pointer.
    m_scene.exercise().craneAllowed = true;

    for (Side s : {Side::Train, Side::Wall}) {
        for (ShapeWidget* block : o.blocks[s]) {
            block->hide();
            park(block);
        }
    }
    for (std::size_t t = 0; t < StackCount; ++t) {
        o.clamps[Side::Wall][t]->hide();
        o.frames[t]->hide();
        o.bases[t]->hide();
        park(o.wagons[t]);
    }
    park(o.locomotive);
    park(o.coupling);

    m_host.showLadders(false);
    m_host.showSmallMenu(false);
    for (QWidget* crane : std::initializer_list<QWidget*>{o.trafficLight, o.rope, o.leftWheel, o.rightWheel, o.craneBeam})
        crane->hide();
    m_crane.reset(); // lamps off, nothing carried
    m_scene.setCaption(loadTheFrog, QColor(InstructionColour));

    // Both sides are emptied so that the two layOutBlocks calls hide every block and clamp.
    m_scene.counts().fill(Side::Train, 0);
    m_scene.counts().fill(Side::Wall, 0);
    m_scene.layOutBlocks(Side::Train);
    m_scene.layOutBlocks(Side::Wall);

    m_scene.startArrival();
    // The arrival's ticks come from the event loop, so the rope pieces are parked before its first
    // tick.
    for (ShapeWidget* crane : {o.leftWheel, o.rightWheel, o.rope})
        park(crane);
    m_scene.setRepeatAfterDeparture(false);

    o.panel->show();
    o.yellowFrog->show();
    o.greenFrog->move(GreenFrogOnWall);
    o.greenFrog->show();
    // Not to be grabbed before the train has stopped; the arrival's end gives the handler back.
    m_scene.mouse().setDown(*o.greenFrog, MouseHandler::None);
    m_host.playSound(SoundFile::trainComesIn);
    // In goal mode arrivalTick carries the yellow frog instead of blocks and hands the frog its
    // press handler when the train stops. craneReady stays false, so the crane keys do nothing.
    m_scene.setGoalMode(true);
    // Clears any drag left over, so that move events before a new press move only the rope.
    m_draggingFrog = false;
}

void GoalParade::handle(MouseHandler handler, QWidget&, QPoint pos)
{
    // The sender is not needed: only the green frog is wired to these handlers. Any other handler
    // is ignored.
    switch (handler) {
    case MouseHandler::GreenFrogPress: pressGreenFrog(pos); break;
    case MouseHandler::GreenFrogDrag: dragGreenFrog(pos); break;
    case MouseHandler::GreenFrogRelease: releaseGreenFrog(); break;
    default: break;
    }
}

void GoalParade::pressGreenFrog(QPoint pos)
{
    // The press point inside the frog, kept so that dragging holds that same point under the
    // pointer.
    m_grip = pos;
    m_draggingFrog = true;
}

void GoalParade::dragGreenFrog(QPoint pos)
{
    // Until goalReached allows the crane, moves change nothing.
    if (!m_scene.exercise().craneAllowed)
        return;
    PictureWidget* frog = m_scene.objects().greenFrog;
    // pos is relative to the frog, so adding the frog's position gives the pointer in the panel's
    // coordinates.
    const QPoint pointer = frog->pos() + pos;
    m_scene.moveRope(pointer.x(), pointer.y()); // the rope end follows the pointer
    // With mouse tracking, moves also arrive without a press. Then only the rope follows and the
    // frog stays put.
    if (m_draggingFrog)
        frog->move(frog->pos() + pos - m_grip);
}

void GoalParade::releaseGreenFrog()
{
    SceneObjects& o = m_scene.objects();
    PictureWidget* frog = o.greenFrog;
    m_draggingFrog = false;
    // Only the left edge is tested. A frog let go with its left edge left of WallRight goes back
    // onto the wall and can be grabbed again.
    if (!ParadeRules::frogLoaded(frog->x())) {
        frog->move(GreenFrogOnWall);
        return;
    }
    // Let go anywhere right of the wall, even high in the sky, the frog lands on its wagon.
    frog->move(m_scene.wagonLefts()[GreenFrogWagon] + FrogOnWagon, FrogTop);
    for (QWidget* crane : std::initializer_list<QWidget*>{o.leftWheel, o.rightWheel, o.rope, o.craneBeam, o.wall, o.caption})
        crane->hide();
    MouseWiring& mouse = m_scene.mouse();
    // All three handlers are cleared, so the frog cannot be grabbed again during the parade.
    mouse.setMove(*frog, MouseHandler::None);
    mouse.setDown(*frog, MouseHandler::None);
    mouse.setUp(*frog, MouseHandler::None);

    // Resetting tick and phase after start() is enough, because the first timeout comes later from
    // the event loop.
    m_paradeTimer.start();
    m_tick = 0;
    m_phase = 0;
    o.quitButton->show();
}

void GoalParade::paradeTick()
{
    // A tick count of 0 marks a fresh phase. beginPhase runs before the increment, so the phase's
    // first tick counts as 1 for shownHeart.
    if (m_tick == 0)
        beginPhase();
    ++m_tick;
    moveTrain();
    // After the train: the heart stays centred on its wagon's left edge as it travels.
    showHeart();
    // The phase ends when its animation reports finished. The next tick then starts the following
    // phase. Phases keep increasing, and every phase from FirstPass on is another pass.
    if (m_scene.animation().finished()) {
        m_tick = 0;
        ++m_phase;
    }
}

void GoalParade::beginPhase()
{
    const ParadePhase phase = ParadeRules::phase(m_phase);
    // Around a blocking pause the timer is stopped and started again, so that its ticks begin
    // afresh after the wait.
    if (phase.restartsTimer)
        m_paradeTimer.stop();
    if (phase.pauseMs > 0)
        m_host.clock().wait(phase.pauseMs);
    m_scene.animation().start(phase.durationMs);
    m_host.playSound(phase.sound);
    if (phase.restartsTimer)
        m_paradeTimer.start();

    const auto& children = m_scene.objects().frogChildren;
    for (int k = 0; k < ParadeRules::childrenRiding(m_phase); ++k)
        children[index(k)]->show();
}

void GoalParade::moveTrain()
{
    Animation& animation = m_scene.animation();
    const ParadeMove move = ParadeRules::phase(m_phase).move;
    if (move == ParadeMove::Stand) {
        animation.linearPosition(0, 1); // only to notice the end
        return;
    }
    // BackOut eases in from the standing place back to where the arrival started. Every other
    // moving phase crosses linearly from the arrival's start to the departure's end.
    if (move == ParadeMove::BackOut)
        m_scene.placeTrain(animation.easeInPosition(TrainStanding, TrainArrivalStart));
    else
        m_scene.placeTrain(animation.linearPosition(TrainArrivalStart, TrainDepartureEnd));

    SceneObjects& o = m_scene.objects();
    const auto wagons = m_scene.wagonLefts();
    // The frogs and children are placed after the train so that they ride on their wagons' current
    // left edges.
    moveLeft(o.yellowFrog, wagons[YellowFrogWagon] + FrogOnWagon);
    moveLeft(o.greenFrog, wagons[GreenFrogWagon] + FrogOnWagon);
    for (int k = 0; k < ParadeRules::childrenRiding(m_phase); ++k)
        moveLeft(o.frogChildren[index(k)], wagons[FirstChildWagon + index(k)] + FrogChildOnWagon);
}

void GoalParade::showHeart()
{
    const auto& hearts = m_scene.objects().hearts;
    // Only one heart is visible at a time. It is placed on the heart wagon at that heart's own
    // offset.
    const std::size_t shown = index(ParadeRules::shownHeart(m_tick));
    moveLeft(hearts[shown], m_scene.wagonLefts()[HeartWagon] + HeartPlaces[shown].offset);
    for (std::size_t h = 0; h < hearts.size(); ++h)
        hearts[h]->setVisible(h == shown);
}
