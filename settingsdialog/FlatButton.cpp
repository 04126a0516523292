// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsdialog/FlatButton.h"

#include "widgets/Accessibility.h"
#include "widgets/Fonts.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The default size holds until a caller resizes the button. The bevel strips are BevelWidth pixels
// wide, and PressShift moves the caption that far right and down while the button is pressed.
constexpr QSize DefaultSize{89, 23};
constexpr int BevelWidth = 2;
constexpr int PressShift = 2;

// Rectangles as left, top, right, bottom with the right and bottom edges left out.
QRect edges(int left, int top, int right, int bottom)
{
    // Example: edges(1, 1, 5, 3) runs from (1, 1) to (4, 2), which is 4 pixels wide and 2 high.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

// The caption is drawn in the palette's WindowText colour, set to white here. The button is also
// announced to accessibility as a button under its name.
FlatButton::FlatButton(const QString& name, QWidget* parent) : QWidget(parent), m_caption(name)
{
    setObjectName(name);
    resize(DefaultSize);
    setFont(uiFont(FontSize::Pt8, true));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setFocusPolicy(Qt::NoFocus);
    presentAsButton(*this, name);
}

// The accessible name follows the caption. repaint() draws at once instead of scheduling an
// update.
void FlatButton::setCaption(const QString& caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    repaint();
}

void FlatButton::setColor(const QColor& color)
{
    m_color = color;
    repaint();
}

void FlatButton::setRaiseColor(const QColor& color)
{
    m_raiseColor = color;
    repaint();
}

// Paint order matters. The face comes first, then either the pressed line or the four bevel
// strips. The caption box is refilled in the face colour so that no bevel runs through the text,
// and the frame is drawn last over all of it. Centring example: w = 89 and a caption 40 pixels
// wide give x = 44 − 20 = 24.
void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(edges(1, 1, w - 1, h - 1), m_color);
    QPoint caption(w / 2 - fontMetrics().horizontalAdvance(m_caption) / 2, h / 2 - fontMetrics().height() / 2);
    // Pressed, only a 1-pixel black line under the top edge remains, since edges(1, 1, w − 1, 2)
    // is one pixel high.
    if (m_pressed) {
        painter.fillRect(edges(1, 1, w - 1, 2), Qt::black);
        caption += QPoint(PressShift, PressShift);
    } else {
        painter.fillRect(edges(1, 1, 1 + BevelWidth, h - 1), m_raiseColor);
        painter.fillRect(edges(1, 1, w - 1, 1 + BevelWidth), m_raiseColor);
        painter.fillRect(edges(w - BevelWidth, 1, w, h - 1), Qt::black);
        painter.fillRect(edges(2, h - BevelWidth, w, h), Qt::black);
    }
    const QRect text(caption, fontMetrics().size(Qt::TextSingleLine, m_caption));
    painter.fillRect(text, m_color);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::TextSingleLine, m_caption);
    painter.setPen(Qt::black);
    painter.drawRect(edges(0, 0, w - 1, h - 1));
}

// Only the left button reaches this point while the button is switched on. mouseDown is emitted
// before the button is drawn sunk.
void FlatButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_switchedOn)
        return;
    emit mouseDown();
    m_pressed = true;
    repaint();
}

// Mouse tracking stays off, so move events arrive only while a button is held. Once the button is
// raised, moving back over it does not sink it again.
void FlatButton::mouseMoveEvent(QMouseEvent* event)
{
    // Dragged off the button it is raised again, as when the mouse leaves it.
    if (m_pressed && !rect().contains(event->position().toPoint()))
        showRaised();
}

// The position is taken before showRaised. mouseUp is emitted even when the release happens off
// the button, but clicked is emitted only when it happens over it.
void FlatButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_switchedOn)
        return;
    const bool over = rect().contains(event->position().toPoint());
    emit mouseUp();
    showRaised();
    if (over)
        emit clicked();
}

void FlatButton::leaveEvent(QEvent*)
{
    showRaised();
}

// Clears the pressed state and repaints even when the button was not pressed.
void FlatButton::showRaised()
{
    m_pressed = false;
    repaint();
}
