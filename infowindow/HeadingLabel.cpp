// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "infowindow/HeadingLabel.h"

#include "widgets/Fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Left inset of the caption when the look is not centred; a centred caption uses the whole width
// instead.
constexpr int CaptionIndent = 5;
// Kept clear at the right edge for the sub-caption, and added to its width when deciding whether
// it fits.
constexpr int SubCaptionIndent = 8;

// One colour part of a band. From navy to light blue, red at band 32 is 0 + 119 / 64 * 32 = 59.5,
// cut to 59; band 63 gives 117, so the bottom value 119 itself is never painted.
int part(int top, int bottom, int band)
{
    // The fraction is cut off, towards the top colour.
    return top + static_cast<int>(static_cast<double>(bottom - top) / HeadingLabel::Bands * band);
}

} // namespace

HeadingLabel::HeadingLabel(QWidget* parent, const QString& name, const QRect& bounds, const Look& look)
    : QWidget(parent), m_look(look)
{
    setObjectName(name);
    setGeometry(bounds);
    setFont(uiFont(FontSize::Pt8, true));
}

void HeadingLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void HeadingLabel::setSubCaption(const QString& subCaption)
{
    m_subCaption = subCaption;
    update();
}

bool HeadingLabel::subCaptionShown() const
{
    // Measured in the regular font the sub-caption is drawn with, not in the bold font of the
    // widget. An empty sub-caption is never shown.
    return !m_subCaption.isEmpty()
           && QFontMetrics(uiFont(FontSize::Pt8)).horizontalAdvance(m_subCaption) + SubCaptionIndent < width();
}

QColor HeadingLabel::bandColour(const QColor& top, const QColor& bottom, int band)
{
    return QColor(part(top.red(), bottom.red(), band), part(top.green(), bottom.green(), band),
                  part(top.blue(), bottom.blue(), band));
}

void HeadingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Each pixel row shows the band its top edge falls in.
    for (int y = 0; y < height(); ++y)
        painter.fillRect(0, y, width(), 1, bandColour(m_look.top, m_look.bottom, y * Bands / height()));
    painter.setPen(m_look.caption);
    painter.setFont(uiFont(FontSize::Pt8, true));
    const QRect captionArea = rect().adjusted(CaptionIndent, 0, 0, 0);
    painter.drawText(m_look.centred ? rect() : captionArea,
                     Qt::AlignVCenter | (m_look.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::TextSingleLine, m_caption);
    if (subCaptionShown()) {
        painter.setFont(uiFont(FontSize::Pt8));
        painter.drawText(rect().adjusted(0, 0, -SubCaptionIndent, 0), Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine,
                         m_subCaption);
    }
}
