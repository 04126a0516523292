// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A header line: a vertical gradient in 64 bands, a bold caption on one line and, right-aligned,
// a regular sub-caption when it fits.
class HeadingLabel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Bands = 64;

    struct Look
    {
        QColor top;
        QColor bottom;
        QColor caption;
        bool centred = false;
    };

    HeadingLabel(QWidget* parent, const QString& name, const QRect& bounds, const Look& look);

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    void setSubCaption(const QString& subCaption);
    QString subCaption() const { return m_subCaption; }
    // The sub-caption is drawn only when its width + 8 is less than the label's.
    bool subCaptionShown() const;

    // Band i of 64, each colour part top + (bottom - top) / 64 * i with the fraction cut off.
    static QColor bandColour(const QColor& top, const QColor& bottom, int band);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
    QString m_caption;
    QString m_subCaption;
};
