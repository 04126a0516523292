// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsdialog/PointBar.h"

#include "settings/Presets.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// The bar is 569 by 33 pixels. Its sunken panel is 17 pixels high at the top, and the strip sits
// inside it at (1, 1), StripWidth wide and 15 high. The clear button stands to the right at x 512,
// and the scale labels start at y 18, just under the panel.
constexpr QSize OuterSize{569, 33};
constexpr QRect InnerPanel{0, 0, 501, 17};
constexpr QRect StripBounds{1, 1, PointBar::StripWidth, 15};
constexpr QRect ClearButton{512, 0, 57, 17};
constexpr int ScaleTop = 18;
constexpr int ScaleLabelSize = 13;

constexpr QColor Off{255, 255, 255};
constexpr QColor On{0, 0, 128};
constexpr QColor TenSeparator{255, 0, 0};
constexpr QColor FiveSeparator{170, 170, 170};
constexpr QColor Separator{229, 229, 229};
constexpr QColor ScaleText{185, 0, 0};

// Picks the separator colour by position within each ten. Example: cell 49 gives 49 % 10 = 9 and
// so red, closing the 50th point; cell 14 gives 4 and so the grey five mark.
QColor separatorAfter(int cell)
{
    switch (cell % 10) {
    case 9: return TenSeparator;
    case 4: return FiveSeparator;
    default: return Separator;
    }
}

// The painted strip: cell i covers x = 5i .. 5i + 3, its separator stands at 5i + 4.
class CellStrip : public QWidget
{
public:
    // The strip keeps references to the bar and to the row. It reads the row afresh on every
    // paint, so a change to the model needs only a redraw.
    CellStrip(PointBar& bar, const PointRow& row, QWidget* parent) : QWidget(parent), m_bar(bar), m_row(row)
    {
        setObjectName(QStringLiteral("cellStrip"));
        setGeometry(StripBounds);
    }

protected:
    // Each cell fills CellPitch − 1 pixels with On or Off, followed by one separator pixel.
    // Example: cell 2 fills x 10 to 13 and puts its separator at x 14.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int cell = 0; cell < PointCount; ++cell) {
            const int left = cell * PointBar::CellPitch;
            painter.fillRect(left, 0, PointBar::CellPitch - 1, height(), m_row.points.at(std::size_t(cell)) ? On : Off);
            painter.fillRect(left + PointBar::CellPitch - 1, 0, 1, height(), separatorAfter(cell));
        }
    }
    // Presses, moves and releases of any button are passed on to the bar as strip x coordinates.
    void mousePressEvent(QMouseEvent* event) override { m_bar.pressAt(event->position().toPoint().x()); }
    void mouseMoveEvent(QMouseEvent* event) override { m_bar.moveTo(event->position().toPoint().x()); }
    void mouseReleaseEvent(QMouseEvent*) override { m_bar.release(); }

private:
    PointBar& m_bar;
    const PointRow& m_row;
};

// Worked example: k = 1 puts the label "10" at x 44, with at least 13 pixels of width and centred
// text, so it centres near x 50. Cell 9's separator lies at strip x 49, and the strip starts at x
// 1 of the panel, which starts at x 0 of the bar, so the separator is at bar x 50.
void makeScale(QWidget* bar)
{
    auto makeLabel = [bar](int index, int left, const QString& text) {
        auto* label = new QLabel(text, bar);
        label->setObjectName(QStringLiteral("Scale%1").arg(index));
        label->setFont(uiFont(FontSize::Pt8));
        setTextColor(label, ScaleText);
        label->setAlignment(Qt::AlignCenter);
        label->move(left, ScaleTop);
        label->setMinimumSize(ScaleLabelSize, ScaleLabelSize);
        label->adjustSize();
    };
    makeLabel(0, 0, QStringLiteral("Punkte:"));
    // Each ten's number stands under the red separator that closes it.
    for (int k = 1; k <= 9; ++k)
        makeLabel(k, 50 * k - 6, QString::number(10 * k));
}

} // namespace

// The clear button takes no focus and is no auto-default, so Enter in the dialog never clears a
// row.
PointBar::PointBar(PointRow& row, QWidget* host, QPoint place) : QFrame(host), m_row(row)
{
    setObjectName(QStringLiteral("pointBar"));
    setGeometry(QRect(place, OuterSize));
    auto* inner = new QFrame(this);
    inner->setGeometry(InnerPanel);
    inner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_strip = new CellStrip(*this, m_row, inner);
    m_clear = new QPushButton(QStringLiteral("Löschen"), this);
    m_clear->setObjectName(QStringLiteral("clearButton"));
    m_clear->setGeometry(ClearButton);
    m_clear->setFont(uiFont(FontSize::Pt8));
    m_clear->setFocusPolicy(Qt::NoFocus);
    m_clear->setAutoDefault(false);
    connect(m_clear, &QPushButton::clicked, this, &PointBar::clearAll);
    makeScale(this);
}

// Pixels outside 0 to 498 are ignored. cell = (x + 1) / 5, so x 0 to 3 give cell 0, and the
// separator pixel x 4 already counts as cell 1. A drag from last cell 3 to cell 7 sets cells 4 to
// 7 to cell 3's state. A drag from 7 back to 3 sets cells 3 to 6 to cell 7's state.
void PointBar::pointerAt(int x)
{
    if (x < 0 || x >= StripWidth)
        return;
    const int cell = (x + 1) / CellPitch;
    if (m_dragging && cell == m_lastCell)
        return;
    int from = cell;
    int to = cell;
    if (m_dragging && m_lastCell > cell)
        to = m_lastCell - 1;
    else if (m_dragging && m_lastCell < cell)
        from = m_lastCell + 1;
    // The state is read before the loop so that changing the cells cannot alter it. A plain press
    // does not use it.
    const bool dragged = m_row.points.at(std::size_t(m_lastCell));
    for (int c = from; c <= to; ++c) {
        bool& status = m_row.points.at(std::size_t(c));
        status = m_dragging ? dragged : !status;
    }
    m_lastCell = cell;
    redraw();
}

// The range rule lives in the free function of the same name. This method adds only the repaint.
void PointBar::switchOnRange(int a, int b)
{
    ::switchOnRange(m_row, a, b);
    redraw();
}

// Schedules a repaint of the strip instead of painting at once.
void PointBar::redraw()
{
    m_strip->update();
}

// Switches every point of the row off, so the model changes right away.
void PointBar::clearAll()
{
    m_row.points.fill(false);
    redraw();
}

// m_dragging is false during the first pointerAt, so the press toggles a cell instead of copying
// one. It is then set true so that later moves carry on from the pressed cell.
void PointBar::pressAt(int x)
{
    m_dragging = false;
    pointerAt(x);
    m_dragging = true;
}

// Moves outside a drag change nothing.
void PointBar::moveTo(int x)
{
    if (m_dragging)
        pointerAt(x);
}

// Ends the drag. The next press starts a new toggle.
void PointBar::release()
{
    m_dragging = false;
}
