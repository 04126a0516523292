// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TImage.h"

#include <QPainter>
#include <QSvgRenderer>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    // A translucent background lets the transparent parts of the picture show what lies behind the
    // widget.
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
}

void TImage::setPicture(const QImage& picture)
{
    // A pending SVG is dropped so that a later render cannot replace the picture set here.
    m_pendingSvg.clear();
    m_picture = picture;
    update();
}

void TImage::loadPicture(const QString& svgPath, const QSize& size)
{
    // The size is set first because the SVG is rendered lazily, at whatever size() the widget has
    // when the picture is first needed or painted.
    resize(size);
    m_picture = QImage();
    m_pendingSvg = svgPath;
    update();
}

const QImage& TImage::picture() const
{
    renderPending();
    return m_picture;
}

QImage& TImage::canvas()
{
    renderPending();
    return m_picture;
}

void TImage::renderPending() const
{
    if (m_pendingSvg.isEmpty())
        return;
    // The render uses the current size and pixel ratio; clearing the path afterwards makes it
    // happen once per load.
    m_picture = renderPicture(m_pendingSvg, size(), devicePixelRatioF());
    m_pendingSvg.clear();
}

QImage TImage::renderPicture(const QString& svgPath, const QSize& size, qreal pixelRatio)
{
    // The buffer holds size × ratio pixels (100×50 at ratio 2 gives 200×100); with the ratio set,
    // the painter still works in logical units, so the SVG fills the logical rectangle.
    QImage picture(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    picture.setDevicePixelRatio(pixelRatio);
    QPainter painter(&picture);
    QSvgRenderer(svgPath).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

void TImage::paintEvent(QPaintEvent*)
{
    renderPending();
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const qreal scale = m_picture.devicePixelRatio();
    // Dividing by the ratio draws the high-resolution image at its logical size.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size()) / scale), m_picture);
}
