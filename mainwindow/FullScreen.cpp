// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/FullScreen.h"

#include "widgets/SmallerView.h"

#include <QGridLayout>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Around the face on a screen of other proportions: a quiet slate that draws no eye.
const QColor Background(54, 64, 74);

} // namespace

FullScreen::FullScreen(QWidget& window, QWidget& face)
    : QObject(&window), m_window(window), m_face(face), m_layout(new QGridLayout(&window))
{
    // The face keeps the window's own colour; only what lies around it turns calm.
    QPalette own = face.palette();
    own.setColor(QPalette::Window, window.palette().color(QPalette::Window));
    face.setPalette(own);
    face.setAutoFillBackground(true);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(&face, 0, 0, Qt::AlignCenter);
    auto* key = new QShortcut(QKeySequence(Qt::Key_F11), &window);
    connect(key, &QShortcut::activated, this, &FullScreen::toggle);
}

bool FullScreen::isOn() const
{
    return m_window.isFullScreen();
}

qreal FullScreen::faceScale() const
{
    return m_smallerFace ? m_smallerFace->scale() : 1;
}

QPoint FullScreen::mapFromFace(QPoint point) const
{
    if (m_smallerFace)
        return m_smallerFace->mapTo(&m_window, m_smallerFace->mapFromScene(point));
    return m_face.mapTo(&m_window, point);
}

void FullScreen::enter()
{
    if (isOn())
        return;
    m_framedPalette = m_window.palette();
    QPalette around = m_window.palette();
    around.setColor(QPalette::Window, Background);
    m_window.setPalette(around);
    m_window.setMinimumSize(0, 0);
    m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (const QScreen* screen = m_window.screen()) {
        // Also where no window manager takes the full-screen state, as on a bare kiosk.
        const QRect area = screen->geometry();
        m_window.setGeometry(area);
        const qreal scale = std::min(qreal(area.width()) / m_face.width(), qreal(area.height()) / m_face.height());
        if (scale < 1)
            showFaceSmaller(scale);
    }
    m_window.showFullScreen();
}

void FullScreen::leave()
{
    if (!isOn())
        return;
    showFaceAsItIs();
    m_window.showNormal();
    m_window.setFixedSize(m_face.size());
    m_window.setPalette(m_framedPalette);
    // Back at the top left of what the screen offers windows, so that the title bar, too, is
    // on the screen, where the teacher can take hold of it; move() places the frame.
    if (const QScreen* screen = m_window.screen())
        m_window.move(screen->availableGeometry().topLeft());
}

void FullScreen::toggle()
{
    if (isOn())
        leave();
    else
        enter();
}

void FullScreen::showFaceSmaller(qreal scale)
{
    m_layout->removeWidget(&m_face);
    m_face.setParent(nullptr);
    m_smallerFace = new SmallerView(m_face, scale, &m_window);
    m_smallerFace->setObjectName(QStringLiteral("smallerFace"));
    m_smallerFace->setBackgroundBrush(Background);
    m_layout->addWidget(m_smallerFace, 0, 0);
    m_smallerFace->setFocus();
}

void FullScreen::showFaceAsItIs()
{
    if (!m_smallerFace)
        return;
    m_smallerFace->release();
    m_face.setParent(&m_window);
    m_layout->addWidget(&m_face, 0, 0, Qt::AlignCenter);
    m_face.show();
    delete m_smallerFace;
    m_smallerFace = nullptr;
}
