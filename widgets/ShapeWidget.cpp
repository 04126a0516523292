// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ShapeWidget.h"

#include <QPainter>

#include <algorithm>

ShapeWidget::ShapeWidget(QWidget* parent, Kind kind) : QWidget(parent), m_kind(kind)
{
    // With a clear brush, the unpainted inside shows what lies beneath the widget.
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
}

void ShapeWidget::setKind(Kind kind)
{
    m_kind = kind;
    update();
}

void ShapeWidget::setBrushColor(const QColor& color)
{
    m_brush = color;
    update();
}

void ShapeWidget::setBrushClear(bool clear)
{
    m_brushClear = clear;
    update();
}

void ShapeWidget::setPenColor(const QColor& color)
{
    m_pen = color;
    update();
}

void ShapeWidget::setPenWidth(int width)
{
    m_penWidth = width;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Most scene objects are plain rectangles: filling beats stroking a pen.
    if (m_kind == Kind::Rectangle && m_penWidth == 1) {
        const QRect area = rect();
        // The inside is one pixel smaller on each side: a 40x40 widget gets a 38x38 inside at
        // (1,1).
        const QRect inside = area.adjusted(1, 1, -1, -1);
        if (m_brushClear)
            painter.setClipRegion(QRegion(area).subtracted(QRegion(inside)));
        // The pen colour fills everything, and the brush then covers the inside, leaving a
        // one-pixel outline.
        painter.fillRect(area, m_pen);
        if (!m_brushClear)
            painter.fillRect(inside, m_brush);
        return;
    }
    if (m_penWidth > 0)
        painter.setPen(QPen(m_pen, m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(m_brushClear ? QBrush(Qt::NoBrush) : QBrush(m_brush));

    // The outline lies inside the bounds, as on the original controls.
    const qreal inset = m_penWidth / 2.0;
    QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const qreal side = std::min(area.width(), area.height());

    switch (m_kind) {
    case Kind::Rectangle:
        painter.drawRect(area);
        break;
    case Kind::RoundRect:
        painter.setRenderHint(QPainter::Antialiasing);
        // The corner radius is a quarter of the shorter side. A 40x20 widget with pen 2 has a
        // 38x18 area and radius 4.5.
        painter.drawRoundedRect(area, side / 4, side / 4);
        break;
    case Kind::Circle:
        painter.setRenderHint(QPainter::Antialiasing);
        // The circle is a square on the shorter side, centred in the area.
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
        painter.drawEllipse(area);
        break;
    }
}
