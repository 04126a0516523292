// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

struct PointRow;
class QPushButton;

// One row of the per-point profile as a strip of 100 cells over a scale, switched with the
// mouse. The bar edits the row it is given, so every change is at once a change of the model.
class PointBar : public QFrame
{
    Q_OBJECT

public:
    static constexpr int StripWidth = 499;
    static constexpr int CellPitch = 5;

    // Built into the host panel with its left top corner at the given place.
    PointBar(PointRow& row, QWidget* host, QPoint place = {});

    // Reacts to the pointer at x in strip pixels: a press toggles the cell under it, a drag
    // gives every cell passed since the last position the state of the cell it came from.
    void pointerAt(int x);
    // Switches on the 1-based points a..b; a < 1 or b > 100 changes nothing.
    void switchOnRange(int a, int b);
    void redraw();
    void clearAll();

    // The strip's mouse, any button.
    void pressAt(int x);
    void moveTo(int x);
    void release();

    QWidget* strip() const { return m_strip; }
    QPushButton* clearButton() const { return m_clear; }

private:
    PointRow& m_row;
    bool m_dragging = false;
    int m_lastCell = 0;
    QWidget* m_strip = nullptr;
    QPushButton* m_clear = nullptr;
};
