#include "platform/TImage.h"

#include <QPainter>
#include <QSvgRenderer>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
}

void TImage::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void TImage::loadPicture(const QString& svgPath, const QSize& size)
{
    resize(size);
    setPicture(renderPicture(svgPath, size, devicePixelRatioF()));
}

QImage TImage::renderPicture(const QString& svgPath, const QSize& size, qreal pixelRatio)
{
    QImage picture(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    picture.setDevicePixelRatio(pixelRatio);
    QPainter painter(&picture);
    QSvgRenderer(svgPath).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const qreal scale = m_picture.devicePixelRatio();
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size()) / scale), m_picture);
}
