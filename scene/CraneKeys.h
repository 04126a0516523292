// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>

#include <vector>

class Crane;
class CraneScene;

// The crane by keyboard, for a child who cannot drag. The keys act through the crane's own
// mouse handlers, so rules, lamps, sounds and captions are those of the mouse, and both may be
// mixed. While nothing is carried, Left and Right move the handle from stack to stack of the
// side blocks are lifted from, Up and Down within a stack, and Space lifts. While carrying,
// Left and Right move the rope over the places a drop can go, Space sets the blocks down and
// Escape puts them back.
class CraneKeys : public QObject
{
    Q_OBJECT

public:
    CraneKeys(CraneScene& scene, Crane& crane);

    // Whether the key was the crane's; it is only while the crane is ready.
    bool press(int key);

protected:
    // Watches the application's key presses in the scene's window while no other window is
    // modal: the answer field keeps digits, Backspace and Enter.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Nothing carried.
    void stepStack(int direction);
    void stepWithinStack(int direction);
    void lift();
    // The grip the handle is on, or none when it is hidden.
    int selectedGrip() const;
    // The blocks of a stack a grab may start at, from the bottom up.
    std::vector<int> gripsOf(int stack) const;
    void select(int grip);
    void selectTopOf(int stack);
    // The handle on the stack used last, else on the nearest one that holds blocks.
    void showHandle();

    // Carrying.
    void stepTarget(int direction);
    void drop();
    void putBack();
    // The rope ends over the places a drop can go, left to right.
    std::vector<QPoint> targets() const;
    void moveCarriedTo(QPoint ropeEnd);

    CraneScene& m_scene;
    Crane& m_crane;
    int m_lastStack = 0;
};
