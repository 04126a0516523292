// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/Crane.h"

#include "platform/Dialogs.h"
#include "scene/CraneScene.h"
#include "scene/SceneGeometry.h"
#include "scene/SceneLayout.h"
#include "scene/SceneObjects.h"
#include "widgets/ShapeWidget.h"

#include <QFrame>

using namespace SceneGeometry;
using namespace SceneLayout;

namespace {

// The title of every box that error() shows.
const QString ErrorTitle = QStringLiteral("Fehler!!!");

} // namespace

// Handlers not listed here are ignored by the crane.
void Crane::handle(MouseHandler handler, QWidget& sender, QPoint pos)
{
    switch (handler) {
    case MouseHandler::PanelHover: hoverPanel(pos); break;
    case MouseHandler::IgnoreMove: ignoreMove(sender, pos); break;
    case MouseHandler::RopeHover: hoverRope(pos); break;
    case MouseHandler::BlockHover: hoverBlock(sender, pos); break;
    case MouseHandler::HandlePress: pressHandle(sender, pos); break;
    case MouseHandler::HandleDrag: dragHandle(pos); break;
    case MouseHandler::HandleRelease: releaseHandle(pos); break;
    default: break;
    }
}

bool Crane::craneUsable() const
{
    // Every hover handler that checks this does nothing unless the exercise allows the crane.
    return m_scene.exercise().craneAllowed;
}

void Crane::moveCarried(int x, int y)
{
    const Side source = m_scene.counts().sourceSide();
    // Carried blocks are taken as consecutive indices from m_grabbedBlock on the source side,
    // block j drawn j block heights above the lowest.
    for (int j = 0; j < m_grabbedCount; ++j)
        m_scene.block(source, m_grabbedBlock + j)->move(x - GripCentre, y - GripCentre - BlockSide * j);
}

void Crane::hoverPanel(QPoint pos)
{
    if (!craneUsable())
        return;
    // The panel's cursor is remembered so the rope can show it while it passes over the bare
    // panel.
    m_lastCursor = m_scene.panelCursor();
    m_scene.moveRope(pos.x(), pos.y());
    // Moving over the bare panel drops the handle shown over a block.
    m_scene.handle()->hide();
    // Carried blocks follow the rope here too, not only during a drag on the handle.
    if (m_grabbedBlock >= 0)
        moveCarried(pos.x(), pos.y());
}

void Crane::ignoreMove(QWidget& sender, QPoint pos)
{
    if (!craneUsable())
        return;
    // pos is relative to the sender; adding the sender's position turns it into panel coordinates
    // for the rope.
    const QPoint end = sender.pos() + pos;
    m_scene.moveRope(end.x(), end.y());
    m_scene.handle()->hide();
    // hoverRope shows this cursor on the rope while the rope covers the widget.
    m_lastCursor = sender.cursor();
}

void Crane::hoverRope(QPoint pos)
{
    ShapeWidget* rope = m_scene.rope();
    // The pointer, in panel coordinates, from its position on the rope.
    const QPoint pointer = rope->pos() + pos;
    // The rope's end just above the pointer, so that the next move reaches the object below;
    // the pointer looks as it does over that object.
    m_scene.moveRope(pointer.x(), pointer.y() - RopeStepUp);
    rope->setCursor(m_lastCursor);
}

void Crane::hoverBlock(QWidget& sender, QPoint pos)
{
    // Blocks are selected only while the rope is visible.
    if (!craneUsable() || m_scene.rope()->isHidden())
        return;
    m_lastCursor = sender.cursor();

    const BlockCounts& counts = m_scene.counts();
    QWidget* grip = &sender;
    if (counts.partialStack(counts.sourceSide()) >= 0) {
        // The block's index comes from its tag property; it must name this very widget on the
        // source side, or an error box appears and nothing is selected.
        const int i = sender.property(SceneObjects::TagProperty).toInt() - SceneObjects::TagBase;
        if (i < 0 || i >= BlocksPerSide || m_scene.block(counts.sourceSide(), i) != &sender) {
            error(QStringLiteral("OnKlotzMouseMove(): Klotz konnte nicht identifiziert werden!"));
            return;
        }
        // A full ten can only be lifted whole, by its bottom block.
        grip = m_scene.block(counts.sourceSide(), CraneRule::grabbedBlock(counts, i));
    }

    ShapeWidget* handle = m_scene.handle();
    // The handle is placed exactly on the grip block; pressHandle and CraneKeys later identify the
    // block by that position.
    handle->move(grip->pos());
    if (grip == &sender)
        m_scene.moveRope(sender.x() + GripCentre, sender.y() + GripCentre);
    else
        m_scene.moveRope(sender.x() + pos.x(), sender.y() + pos.y()); // the handle waits on the bottom block
    handle->show();
}

void Crane::pressHandle(QWidget& sender, QPoint pos)
{
    ShapeWidget* handle = m_scene.handle();
    // A second button pressed while carrying does not grab again.
    if (&sender != handle || m_grabbedBlock >= 0)
        return;
    // Cleared so that back() after this grab restores tens colours only when this grab opened a
    // ten.
    m_tenOpened = false;

    const BlockCounts& counts = m_scene.counts();
    const Side source = counts.sourceSide();
    int found = NoGrab;
    // The search stops at the first visible source block whose position equals the handle's, as
    // found is then no longer negative.
    for (int i = 0; i < BlocksPerSide && found < 0; ++i) {
        const ShapeWidget* candidate = m_scene.block(source, i);
        if (!candidate->isHidden() && candidate->pos() == handle->pos())
            found = i;
    }
    if (found < 0) {
        error(QStringLiteral("PunktMouseDown(): Klotz2 konnte nicht erkannt werden!"));
        return;
    }

    m_grabbedBlock = found;
    m_grabbedStack = found / StackSize;
    // How many blocks hang on the rope is up to CraneRule: a whole ten or a number of ones.
    m_grabbedCount = CraneRule::grabbedCount(counts, found);
    // Grabbing at height p leaves p blocks below, so a grab at 5 leaves five and the clamp, shown
    // above five, goes.
    if (found % StackSize <= ClampAbove)
        m_scene.clamp(source, m_grabbedStack)->hide(); // at most five stay behind
    // The grab point is in handle coordinates; dragTo measures each move from it.
    m_grabX = pos.x();
    m_grabY = pos.y();
    // Opening a ten recolours all ten blocks of the stack as ones.
    if (CraneRule::opensTen(counts, found)) {
        for (int h = 0; h < StackSize; ++h)
            m_scene.block(source, m_grabbedStack * StackSize + h)->setBrushColor(QColor(OnesColour));
        m_tenOpened = true;
    }

    m_scene.trafficLight()->show();
    // From now on mouse moves over the handle go to the drag handler.
    m_scene.mouse().setMove(*handle, MouseHandler::HandleDrag);
    // The light is worked out for where the grab is, never left over from an earlier drag.
    setLight(LampState::Off);
    // One drag step at once places rope, blocks, light and lamps for the grab position.
    dragTo(pos);
}

void Crane::dragHandle(QPoint pos)
{
    if (m_grabbedBlock < 0)
        return;
    dragTo(pos);
}

void Crane::dragTo(QPoint pos)
{
    ShapeWidget* handle = m_scene.handle();
    // pos is relative to the handle, so the handle's left edge moves by pos.x − grab x: handle at
    // 200, grab at 12, pointer at 20 moves it to 208, and the rope end is that plus GripCentre.
    const int x = handle->x() + pos.x() - m_grabX + GripCentre;
    const int y = handle->y() + pos.y() - m_grabY + GripCentre;
    m_scene.moveRope(x, y);
    moveCarried(x, y);
    // The handle moves last, because x and y were computed from its position before the move.
    handle->move(x - GripCentre, y - GripCentre);
    moveLeft(m_scene.trafficLight(), x - TrafficLightBeforeEnd);

    const BlockCounts& counts = m_scene.counts();
    // Unloading is judged only by the rope end's x against the wall's right edge.
    if (counts.sourceSide() == Side::Train) {
        setLight(CraneRule::unloadingLight(x, m_scene.wallRight()));
        return;
    }
    // Remembering green lets the carried blocks get their wall colour back only when green goes
    // out.
    const bool wasGreen = greenLit();
    setLight(CraneRule::loadingLight(counts, CraneRule::wagonUnder(x, m_scene.wagonLefts()), m_grabbedCount));
    // While green, the carried blocks preview their colour on the train: tens colour for a full
    // ten, ones colour otherwise.
    if (greenLit())
        colourCarried(m_grabbedCount == StackSize ? TensColour : OnesColour);
    else if (wasGreen)
        colourCarried(WallBlockColour);
}

void Crane::releaseHandle(QPoint pos)
{
    if (m_grabbedBlock < 0)
        return;
    ShapeWidget* handle = m_scene.handle();
    // A release away from the last drag position is one more drag step first, so the drop
    // is judged where it happens.
    if (pos != QPoint(m_grabX, m_grabY))
        dragTo(pos);
    // The handle disappears after every release, whatever the outcome.
    handle->hide();

    // Only a green light lets a drop happen; any other light sends the blocks home.
    if (!greenLit()) {
        back();
    } else if (m_scene.counts().sourceSide() == Side::Train) {
        unload();
    } else {
        const int x = handle->x() + GripCentre; // the pointer is where the last drag step left it
        const int wagon = CraneRule::wagonUnder(x, m_scene.wagonLefts());
        // Green over no wagon should not happen while loading, so it is reported and undone.
        if (wagon == CraneRule::NoWagon) {
            error(QStringLiteral("PunktMouseUp(): Shape konnte nicht erkannt werden!"));
            back(); // the drop is abandoned
        } else {
            load(wagon);
        }
    }

    m_scene.trafficLight()->hide();
    // The grab is cleared before the check, so a repeated exercise starts without a carry.
    m_grabbedBlock = NoGrab;
    // Once more blocks have been moved than exercise().second, the train goes back and the
    // exercise repeats.
    if (m_scene.movedBlocks() > m_scene.exercise().second)
        m_scene.sendTrainBackAndRepeat();
}

void Crane::load(int wagon)
{
    BlockCounts& counts = m_scene.counts();
    const int k = m_grabbedCount;

    // The counts change first, since layOutBlocks places the wall's blocks from them.
    counts.takeFromWall(k);
    m_scene.layOutBlocks(Side::Wall); // also takes the carried blocks home
    // A restacked train is laid out whole, and nothing below applies.
    if (counts.loadOntoWagon(wagon, k)) {
        m_scene.layOutBlocks(Side::Train); // the whole train anew, in canonical order
        return;
    }

    // Height is after the load: wagon 4 holding 3 gets k = 5, so height is 8 and positions 3..7,
    // blocks 43..47, are shown.
    const int height = counts.stackHeights(Side::Train)[index(wagon)];
    for (int h = height - k; h < height; ++h)
        m_scene.block(Side::Train, wagon * StackSize + h)->show();
    // The whole wagon is recoloured: tens colour once it holds a full ten, ones colour while it is
    // partly filled.
    const bool full = height >= StackSize;
    for (int h = 0; h < StackSize; ++h)
        m_scene.block(Side::Train, wagon * StackSize + h)->setBrushColor(QColor(full ? TensColour : OnesColour));
    m_scene.clamp(Side::Train, wagon)->setVisible(counts.clampShown(Side::Train, wagon));
}

void Crane::unload()
{
    BlockCounts& counts = m_scene.counts();
    const int k = m_grabbedCount;

    // The carried train blocks vanish by index; the wall's new blocks appear when it is laid out
    // from the raised count.
    for (int j = 0; j < k; ++j)
        m_scene.block(Side::Train, m_grabbedBlock + j)->hide();
    counts.putOntoWall(k);
    m_scene.layOutBlocks(Side::Wall);
    // The wagon is the stack the grab came from, as kept at press time.
    counts.unloadFromWagon(m_grabbedStack, k);
    // Lifting from the train can change the partial stack, so the train's block cursors are worked
    // out anew.
    m_scene.setBlockCursors(Side::Train);
}

void Crane::back()
{
    const Side source = m_scene.counts().sourceSide();
    for (int j = 0; j < m_grabbedCount; ++j) {
        // Each carried block returns to its own height: the grabbed block's height plus j.
        const int h = m_grabbedBlock % StackSize + j;
        const QPoint home = source == Side::Wall
                                ? QPoint(wallBlockLeft(m_grabbedStack), wallBlockTop(h))
                                : QPoint(m_scene.wagonLefts()[index(m_grabbedStack)] + BlockInWagon, trainBlockTop(h));
        m_scene.block(source, m_grabbedBlock + j)->move(home);
        // Height index 5 is the sixth block, so a returned block at that height or above brings
        // the clamp back.
        if (h >= ClampAbove)
            m_scene.clamp(source, m_grabbedStack)->show();
    }
    // Only wall blocks can have taken the preview colour while dragging; train blocks keep theirs.
    if (source == Side::Wall)
        colourCarried(WallBlockColour);
    // A ten opened by this grab is restored, since the blocks went home unchanged.
    if (m_tenOpened) {
        for (int h = 0; h < StackSize; ++h)
            m_scene.block(source, m_grabbedStack * StackSize + h)->setBrushColor(QColor(TensColour));
    }
}

void Crane::letGo()
{
    // Without a carry there is nothing to undo.
    if (m_grabbedBlock < 0)
        return;
    back();
    // Unlike a release, no load or unload happens and the moved-block count is not checked.
    m_scene.trafficLight()->hide();
    m_grabbedBlock = NoGrab;
}

void Crane::reset()
{
    // The blocks and the traffic light are left as they are; only the grab state, the handle and
    // the lamps are reset.
    m_grabbedBlock = NoGrab;
    m_tenOpened = false;
    m_scene.handle()->hide();
    setLight(LampState::Off);
}

void Crane::setLight(LampState light)
{
    // The stored light is what greenLit() and the drop decision read later.
    m_light = light;
    m_scene.lightLamps(light);
}

void Crane::colourCarried(QRgb colour)
{
    const Side source = m_scene.counts().sourceSide();
    // Recolours the carried blocks on the source side, by the same consecutive indices as
    // moveCarried.
    for (int j = 0; j < m_grabbedCount; ++j)
        m_scene.block(source, m_grabbedBlock + j)->setBrushColor(QColor(colour));
}

void Crane::error(const QString& text)
{
    // Each error message appears as a plain box with the shared error title.
    m_host.dialogs().showMessage(MessageKind::Plain, ErrorTitle, text);
}
