// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

// A picture with its own canvas: code may draw on canvas() and the widget shows it.
class PictureWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PictureWidget(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    // Resizes the widget to the SVG picture, which is drawn into it, sharp at the screen's pixel
    // ratio, when first shown or drawn on: many pictures wait hidden for their moment.
    void loadPicture(const QString& svgPath, const QSize& size);
    // An SVG picture drawn at the given pixel ratio, so that it stays sharp on any screen.
    static QImage renderPicture(const QString& svgPath, const QSize& size, qreal pixelRatio);
    const QImage& picture() const;
    // Draw on it, then call update() or repaint().
    QImage& canvas();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void renderPending() const;

    mutable QImage m_picture;
    mutable QString m_pendingSvg;
};
