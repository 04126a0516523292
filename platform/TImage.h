#pragma once

#include <QImage>
#include <QWidget>

// A picture with its own canvas: code may draw on canvas() and the widget shows it.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    // Resizes the widget and draws the SVG picture into it, sharp at the screen's pixel ratio.
    void loadPicture(const QString& svgPath, const QSize& size);
    // An SVG picture drawn at the given pixel ratio, so that it stays sharp on any screen.
    static QImage renderPicture(const QString& svgPath, const QSize& size, qreal pixelRatio);
    const QImage& picture() const { return m_picture; }
    // Draw on it, then call update() or repaint().
    QImage& canvas() { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
