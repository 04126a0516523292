// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPalette>

class QGridLayout;
class QWidget;
class SmallerView;

// The main window filling the screen, for a whiteboard or a projector: no frame, and its face
// at its own size in the middle of a calm background where the screen's proportions differ.
// On a screen smaller than the face, the face is shown smaller, as a whole. F11 enters and
// leaves it; the framed window then comes back whole on the screen.
class FullScreen : public QObject
{
    Q_OBJECT

public:
    // face: the window's whole content, of a fixed size; it becomes the window's only child.
    FullScreen(QWidget& window, QWidget& face);

    bool isOn() const;
    // The share of its size at which the face is shown: below 1 on a screen smaller than it.
    qreal faceScale() const;
    // Where a point of the face is shown in the window.
    QPoint mapFromFace(QPoint point) const;

    void enter();
    void leave();
    void toggle();

private:
    void showFaceSmaller(qreal scale);
    void showFaceAsItIs();

    QWidget& m_window;
    QWidget& m_face;
    QGridLayout* m_layout;
    SmallerView* m_smallerFace = nullptr;
    QPalette m_framedPalette;
};
