// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/CraneKeys.h"

#include "scene/Crane.h"
#include "scene/CraneScene.h"
#include "scene/SceneGeometry.h"
#include "scene/SceneLayout.h"
#include "widgets/ShapeWidget.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

using namespace SceneGeometry;
using namespace SceneLayout;

namespace {

// Where a grab by key takes hold of the handle, as a click in its middle does.
constexpr QPoint Middle{GripCentre, GripCentre};

} // namespace

CraneKeys::CraneKeys(CraneScene& scene, Crane& crane) : m_scene(scene), m_crane(crane)
{
    // An application-wide filter receives key presses whatever widget has the focus.
    qApp->installEventFilter(this);
}

bool CraneKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses sent to widgets are examined; all other events pass on unchanged.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // Keys count only in the scene's window, and not while a modal dialog or a popup is active.
    if (static_cast<QWidget*>(watched)->window() != m_scene.rope()->window() || QApplication::activeModalWidget()
        || QApplication::activePopupWidget())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier other than the keypad lets the key pass on, so shortcuts stay intact while
    // keypad arrows still steer.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Returning true consumes the key.
    return press(key->key());
}

bool CraneKeys::press(int key)
{
    // While the crane is not ready, every key passes on.
    if (!m_scene.craneReady())
        return false;
    const bool carrying = m_crane.grabbedBlock() != Crane::NoGrab;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int direction = key == Qt::Key_Right ? 1 : -1;
        // With a carry, left and right jump between drop targets; without one, between stacks.
        if (carrying)
            stepTarget(direction);
        else
            stepStack(direction);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and down are consumed even while carrying, though they then do nothing.
        if (!carrying)
            stepWithinStack(key == Qt::Key_Up ? 1 : -1);
        return true;
    case Qt::Key_Space:
        if (carrying)
            drop();
        else
            lift();
        return true;
    case Qt::Key_Escape:
        // Without a carry, Escape passes on to the rest of the window.
        if (!carrying)
            return false;
        putBack();
        return true;
    default:
        return false;
    }
}

int CraneKeys::selectedGrip() const
{
    const ShapeWidget* handle = m_scene.handle();
    // A hidden handle means no block is selected; otherwise the selected block is the visible one
    // at the handle's position, as in pressHandle.
    if (handle->isHidden())
        return Crane::NoGrab;
    const Side source = m_scene.counts().sourceSide();
    for (int i = 0; i < BlocksPerSide; ++i) {
        const ShapeWidget* block = m_scene.block(source, i);
        if (!block->isHidden() && block->pos() == handle->pos())
            return i;
    }
    return Crane::NoGrab;
}

std::vector<int> CraneKeys::gripsOf(int stack) const
{
    const BlockCounts& counts = m_scene.counts();
    std::vector<int> grips;
    const int height = counts.stackHeights(counts.sourceSide())[index(stack)];
    // Heights that CraneRule maps to the same grip count once, so a ten lifted only whole appears
    // once; the list follows the heights upwards.
    for (int h = 0; h < height; ++h) {
        const int grip = CraneRule::grabbedBlock(counts, stack * StackSize + h);
        if (grips.empty() || grips.back() != grip)
            grips.push_back(grip);
    }
    return grips;
}

void CraneKeys::select(int grip)
{
    // The stack is remembered so that showHandle can look for a block near it later.
    m_lastStack = grip / StackSize;
    // A hover at the block's middle selects it just as the mouse would.
    m_crane.hoverBlock(*m_scene.block(m_scene.counts().sourceSide(), grip), Middle);
}

void CraneKeys::selectTopOf(int stack)
{
    const std::vector<int> grips = gripsOf(stack);
    // The last grip of the list is the highest one.
    if (!grips.empty())
        select(grips.back());
}

void CraneKeys::showHandle()
{
    // Stacks are tried outward from the last one, left before right at each distance: from stack 4
    // with stacks 3 and 5 filled, stack 3 wins.
    for (int distance = 0; distance < StackCount; ++distance) {
        for (const int stack : {m_lastStack - distance, m_lastStack + distance}) {
            if (stack >= 0 && stack < StackCount && !gripsOf(stack).empty()) {
                selectTopOf(stack);
                return;
            }
        }
    }
}

void CraneKeys::stepStack(int direction)
{
    const int grip = selectedGrip();
    if (grip == Crane::NoGrab) {
        showHandle();
        return;
    }
    // Empty stacks are skipped; at the edge of the side nothing changes.
    for (int stack = grip / StackSize + direction; stack >= 0 && stack < StackCount; stack += direction) {
        if (!gripsOf(stack).empty()) {
            selectTopOf(stack);
            return;
        }
    }
}

void CraneKeys::stepWithinStack(int direction)
{
    const int grip = selectedGrip();
    if (grip == Crane::NoGrab) {
        showHandle();
        return;
    }
    const std::vector<int> grips = gripsOf(grip / StackSize);
    const auto at = std::find(grips.begin(), grips.end(), grip);
    // The neighbouring grip one step up or down; a selection not in the list, or a step past
    // either end, leaves it unchanged.
    const auto next = at - grips.begin() + direction;
    if (at != grips.end() && next >= 0 && next < static_cast<long>(grips.size()))
        select(grips[static_cast<std::size_t>(next)]);
}

void CraneKeys::lift()
{
    // With nothing selected, the first Space only shows the handle.
    if (selectedGrip() == Crane::NoGrab) {
        showHandle();
        return;
    }
    // The grab happens at the handle's middle, as a click there would.
    m_crane.pressHandle(*m_scene.handle(), Middle);
}

std::vector<QPoint> CraneKeys::targets() const
{
    const BlockCounts& counts = m_scene.counts();
    const std::array<int, StackCount> wagonLefts = m_scene.wagonLefts();
    const auto overWagon = [&](int wagon, int height) {
        // The rope end sits where a block at the given height would stand in the wagon.
        return QPoint(wagonLefts[index(wagon)] + BlockInWagon + GripCentre, trainBlockTop(height) + GripCentre);
    };
    std::vector<QPoint> ropeEnds;
    if (counts.sourceSide() == Side::Wall) {
        // One target for each wagon, full ones included; the light decides whether a drop there is
        // allowed.
        for (int wagon = 0; wagon < StackCount; ++wagon)
            ropeEnds.push_back(overWagon(wagon, counts.stackHeights(Side::Train)[index(wagon)]));
        return ropeEnds;
    }
    // Unloading: onto the wall where the blocks will lie, or back over their own wagon.
    const std::array<int, StackCount>& wall = counts.stackHeights(Side::Wall);
    int stack = 0;
    // The first wall stack that is not full, or the last one: heights 10, 10, 4 give stack 2 with
    // its top free place at height 4.
    while (stack < StackCount - 1 && wall[index(stack)] >= StackSize)
        ++stack;
    ropeEnds.push_back({wallBlockLeft(stack) + GripCentre, wallBlockTop(wall[index(stack)]) + GripCentre});
    // The carry's own wagon, at the height it was lifted from.
    ropeEnds.push_back(overWagon(m_crane.grabbedStack(), m_crane.grabbedBlock() % StackSize));
    return ropeEnds;
}

void CraneKeys::stepTarget(int direction)
{
    // The rope end's x, derived from where the handle stands.
    const int x = m_scene.handle()->x() + GripCentre;
    std::optional<QPoint> next;
    for (const QPoint& end : targets()) {
        // Only targets ahead in the direction count, and the nearest wins: from x = 300 going
        // right past 250, 340 and 420, it is 340; on a tie the first listed stays.
        const int ahead = (end.x() - x) * direction;
        if (ahead > 0 && (!next || ahead < (next->x() - x) * direction))
            next = end;
    }
    // With no target ahead, nothing moves.
    if (next)
        moveCarriedTo(*next);
}

void CraneKeys::moveCarriedTo(QPoint ropeEnd)
{
    // As a mouse over the handle at ropeEnd would report it, relative to the handle.
    m_crane.dragHandle(ropeEnd - m_scene.handle()->pos() + m_crane.grabPoint() - Middle);
}

void CraneKeys::drop()
{
    // Releasing at the grab point adds no drag step, so the drop is judged at the target last
    // moved to.
    m_crane.releaseHandle(m_crane.grabPoint());
    // The drop may have repeated the exercise, so the handle comes back only while the crane is
    // still ready.
    if (m_scene.craneReady())
        showHandle();
}

void CraneKeys::putBack()
{
    m_crane.letGo();
    // letGo leaves the handle where it was, so it is hidden before a selection is made anew.
    m_scene.handle()->hide();
    showHandle();
}
