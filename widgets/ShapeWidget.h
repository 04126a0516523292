// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A filled and outlined rectangle, rounded rectangle or circle, as the scene and the intro
// draw them. Made once, then moved and recoloured.
class ShapeWidget : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Rectangle, RoundRect, Circle };

    explicit ShapeWidget(QWidget* parent = nullptr, Kind kind = Kind::Rectangle);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor& color);
    // A clear brush leaves the inside unpainted.
    bool brushClear() const { return m_brushClear; }
    void setBrushClear(bool clear);

    QColor penColor() const { return m_pen; }
    void setPenColor(const QColor& color);
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind = Kind::Rectangle;
    QColor m_brush = Qt::white;
    bool m_brushClear = false;
    QColor m_pen = Qt::black;
    int m_penWidth = 1;
};
