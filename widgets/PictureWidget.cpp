// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/PictureWidget.h"

#include <QPainter>
#include <QSvgRenderer>

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent)
{
    // Transparent parts of the picture show what lies beneath the widget.
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
}

void PictureWidget::setPicture(const QImage& picture)
{
    // Clearing any pending SVG stops a later renderPending from overwriting the image just set.
    m_pendingSvg.clear();
    m_picture = picture;
    update();
}

void PictureWidget::loadPicture(const QString& svgPath, const QSize& size)
{
    resize(size);
    // The image stays null until rendered, and paintEvent draws nothing meanwhile.
    m_picture = QImage();
    m_pendingSvg = svgPath;
    update();
}

const QImage& PictureWidget::picture() const
{
    renderPending();
    return m_picture;
}

QImage& PictureWidget::canvas()
{
    renderPending();
    return m_picture;
}

void PictureWidget::renderPending() const
{
    if (m_pendingSvg.isEmpty())
        return;
    // Renders at the widget's size at this moment, which loadPicture set. The mutable members let
    // the const picture() render too.
    m_picture = renderPicture(m_pendingSvg, size(), devicePixelRatioF());
    m_pendingSvg.clear();
}

QImage PictureWidget::renderPicture(const QString& svgPath, const QSize& size, qreal pixelRatio)
{
    // The buffer is in device pixels: a 40x40 widget at ratio 2 gets an 80x80 image.
    QImage picture(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    picture.setDevicePixelRatio(pixelRatio);
    QPainter painter(&picture);
    QSvgRenderer(svgPath).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    renderPending();
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const qreal scale = m_picture.devicePixelRatio();
    // The target is in logical pixels: 80x80 divided by ratio 2 gives 40x40, so the image fills
    // the widget sharply.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size()) / scale), m_picture);
}
