// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/FullScreen.h"

#include <QGridLayout>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

namespace {

// Around the face on a screen of other proportions: a quiet slate that draws no eye.
const QColor Background(54, 64, 74);

} // namespace

FullScreen::FullScreen(QWidget& window, QWidget& face) : QObject(&window), m_window(window), m_face(face)
{
    // The face keeps the window's own colour; only what lies around it turns calm.
    QPalette own = face.palette();
    own.setColor(QPalette::Window, window.palette().color(QPalette::Window));
    face.setPalette(own);
    face.setAutoFillBackground(true);

    auto* layout = new QGridLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&face, 0, 0, Qt::AlignCenter);

    auto* key = new QShortcut(QKeySequence(Qt::Key_F11), &window);
    connect(key, &QShortcut::activated, this, &FullScreen::toggle);
}

bool FullScreen::isOn() const
{
    return m_window.isFullScreen();
}

void FullScreen::enter()
{
    if (isOn())
        return;
    m_framedPalette = m_window.palette();
    QPalette around = m_window.palette();
    around.setColor(QPalette::Window, Background);
    m_window.setPalette(around);
    m_window.setMinimumSize(m_face.size());
    m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Also where no window manager takes the full-screen state, as on a bare kiosk.
    if (const QScreen* screen = m_window.screen())
        m_window.setGeometry(screen->geometry());
    m_window.showFullScreen();
}

void FullScreen::leave()
{
    if (!isOn())
        return;
    m_window.showNormal();
    m_window.setFixedSize(m_face.size());
    m_window.setPalette(m_framedPalette);
}

void FullScreen::toggle()
{
    if (isOn())
        leave();
    else
        enter();
}
