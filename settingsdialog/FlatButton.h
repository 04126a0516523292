// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A flat painted push button: a coloured face with a light bevel top and left, a dark bevel
// right and bottom, a black frame and a centred caption. A left press sinks it in; releasing
// over it reports the click. It takes no keyboard focus.
class FlatButton : public QWidget
{
    Q_OBJECT

public:
    static constexpr QColor DefaultColor{52, 105, 165};
    static constexpr QColor DefaultRaiseColor{138, 162, 215};

    // The caption starts as the button's name.
    FlatButton(const QString& name, QWidget* parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor raiseColor() const { return m_raiseColor; }
    void setRaiseColor(const QColor& color);
    // The button's own switch, apart from the widget's enabled state: switched off, the button
    // looks the same but ignores presses and reports no click.
    bool isSwitchedOn() const { return m_switchedOn; }
    void setSwitchedOn(bool on) { m_switchedOn = on; }

    bool isPressed() const { return m_pressed; }

signals:
    void mouseDown();
    void mouseUp();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showRaised();

    QString m_caption;
    QColor m_color = DefaultColor;
    QColor m_raiseColor = DefaultRaiseColor;
    bool m_switchedOn = true;
    bool m_pressed = false;
};
