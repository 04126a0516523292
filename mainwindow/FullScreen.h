// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPalette>

class QWidget;

// The main window filling the screen, for a whiteboard or a projector: no frame, and its face
// at its own size in the middle of a calm background where the screen's proportions differ.
// F11 enters and leaves it.
class FullScreen : public QObject
{
    Q_OBJECT

public:
    // face: the window's whole content, of a fixed size; it becomes the window's only child.
    FullScreen(QWidget& window, QWidget& face);

    bool isOn() const;
    void enter();
    void leave();
    void toggle();

private:
    QWidget& m_window;
    QWidget& m_face;
    QPalette m_framedPalette;
};
