// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/ScoreLadder.h"

#include "assets/PictureNames.h"
#include "mainwindow/LadderGeometry.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/PictureWidget.h"
#include "widgets/ShapeWidget.h"

#include <QLabel>

namespace {

// The frame is 137 wide and starts 4 pixels above its parent. The ones ladder is shifted right by
// 132, so the two frames overlap by 5 pixels.
constexpr QRect LadderBounds{0, -4, 137, 561};
constexpr QSize RailSize{6, 545};
constexpr int RailTop = 8;
constexpr int LeftRail = 21;
constexpr int RightRail = 109;
// A rung starts at the left rail, x 21, and is 89 wide, so it ends at 110, inside the right rail
// that spans 109 to 115.
constexpr QSize RungSize{89, 6};
constexpr int RungCount = 9;
constexpr QSize SitSize{79, 54};
// The jumping frog is 10 pixels taller than the sitting one and stands one pixel further left.
constexpr QSize JumpSize{79, 64};
constexpr int SitLeft = 30;
constexpr int JumpLeft = 29;
constexpr int DigitLeft = 62;

// Holds what differs between the two ladders; all geometry above is shared.
struct Look
{
    const char* panelName;
    int left;
    QColor railColor;
    const char* frogSitting;
    const char* frogJumping;
    const char* frogFalling;
    const char* sitName;
    const char* jumpName;
    const char* fallName;
    const char* digitName;
    QColor digitBackground;
};

// Any place other than Tens gets the ones look.
Look lookOf(ScoreLadder::Place place)
{
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    if (place == ScoreLadder::Place::Tens)
        return {"tensLadder", 0, red, Pictures::GreenFrogSitting, Pictures::GreenFrogJumping, Pictures::GreenFrogFalling,
                "tensFrogSitting", "tensFrogJumping", "tensFrogFalling", "tensDigit", QColor(173, 231, 140)};
    return {"onesLadder", 132, blue, Pictures::YellowFrogSitting, Pictures::YellowFrogJumping, Pictures::YellowFrogFalling,
            "onesFrogSitting", "onesFrogJumping", "onesFrogFalling", "onesDigit", QColor(255, 255, 115)};
}

// Pen and brush share one colour, so the bar is solid with no outline of another shade.
ShapeWidget* makeBar(QWidget* parent, const QRect& bounds, const QColor& color)
{
    auto* bar = new ShapeWidget(parent);
    bar->setGeometry(bounds);
    bar->setBrushColor(color);
    bar->setPenColor(color);
    return bar;
}

// Frogs start hidden at the top; the ladder methods move them to a rung before showing them.
PictureWidget* makeFrog(QWidget* parent, const char* name, const char* picture, int left, const QSize& size)
{
    auto* frog = new PictureWidget(parent);
    frog->setObjectName(QString::fromLatin1(name));
    frog->loadPicture(QString::fromLatin1(picture), size);
    frog->move(left, 0);
    frog->hide();
    return frog;
}

} // namespace

ScoreLadder::ScoreLadder(QWidget* parent, Place place) : QFrame(parent)
{
    const Look look = lookOf(place);
    setObjectName(QString::fromLatin1(look.panelName));
    setGeometry(LadderBounds.translated(look.left, 0));
    setBackground(this, Qt::white);

    for (const int railLeft : {LeftRail, RightRail})
        makeBar(this, QRect(QPoint(railLeft, RailTop), RailSize), look.railColor);
    // Only rungs 1 to 9 get a bar, each placed by LadderGeometry::rungTop.
    for (int k = 1; k <= RungCount; ++k)
        makeBar(this, QRect(QPoint(LeftRail, LadderGeometry::rungTop(k)), RungSize), look.railColor);

    m_sit = makeFrog(this, look.sitName, look.frogSitting, SitLeft, SitSize);
    m_jump = makeFrog(this, look.jumpName, look.frogJumping, JumpLeft, JumpSize);
    // The falling frog uses the sitting frog's left edge and size.
    m_fall = makeFrog(this, look.fallName, look.frogFalling, SitLeft, SitSize);

    m_digit = new QLabel(this);
    m_digit->setObjectName(QString::fromLatin1(look.digitName));
    m_digit->setFont(uiFont(FontSize::Pt8, true));
    m_digit->setAlignment(Qt::AlignCenter);
    setTextColor(m_digit, look.railColor);
    setBackground(m_digit, look.digitBackground);
    m_digit->move(DigitLeft, 0);
    m_digit->hide();
}

// placeDigit always shows the label, so the setVisible after it hides the label again when d is 0.
// For d = 3, the frog and the label "3" both show at rung 3.
void ScoreLadder::rest(int d)
{
    m_jump->hide();
    m_sit->move(SitLeft, LadderGeometry::sitTop(d));
    placeDigit(d);
    m_sit->setVisible(d > 0);
    m_digit->setVisible(d > 0);
}

void ScoreLadder::jumpFrom(int d)
{
    // Hides the sitting frog and the digit, so during the jump only the jumping frog is visible.
    clear();
    m_jump->move(JumpLeft, LadderGeometry::jumpTop(d));
    m_jump->show();
}

void ScoreLadder::fallFrom(int d)
{
    clear();
    m_fall->move(SitLeft, LadderGeometry::fallTop(d));
    m_fall->show();
}

void ScoreLadder::land(int d)
{
    // Unlike rest, this keeps the digit shown at d = 0 and hides only the frog. The jumping frog
    // is not touched here.
    m_fall->hide();
    m_sit->move(SitLeft, LadderGeometry::sitTop(d));
    m_sit->setVisible(d > 0);
    placeDigit(d);
}

void ScoreLadder::clear()
{
    m_sit->hide();
    m_digit->hide();
}

void ScoreLadder::placeDigit(int d)
{
    // adjustSize fits the label to the new text before it is moved to the rung.
    m_digit->setText(QString::number(d));
    m_digit->adjustSize();
    m_digit->move(DigitLeft, LadderGeometry::digitTop(d));
    m_digit->show();
}
