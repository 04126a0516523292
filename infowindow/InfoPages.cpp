// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "infowindow/InfoPages.h"

#include "assets/PictureNames.h"
#include "infowindow/HeadingLabel.h"
#include "infowindow/InfoTexts.h"
#include "storage/Unscramble.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/PictureWidget.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace InfoPages {

namespace {

// The left column spans 8..328 and the right 344..664, each ColumnWidth wide; the separator at 336
// stands in the gap between them.
constexpr int LeftColumn = 8;
constexpr int RightColumn = 344;
constexpr int ColumnWidth = 321;
constexpr int Separator = 336;
// Default bottom of the separator; general ends it above the credits instead.
constexpr int PageHeight = 420;
constexpr int Top = 8;
// below adds it under a widget's last pixel row.
constexpr int Gap = 3; // between a text and the one below it

constexpr QSize ExampleSize{106, 160};
// Narrow texts leave room for two ExampleSize pictures: at 110 and 222 in the left column, at 448
// and 560 in the right.
constexpr int NarrowText = 98; // beside or below the example pictures
constexpr int GoalText = 236;  // beside the frog picture
constexpr int Presets = 212;   // beside the presets picture

constexpr QRect CreditBounds{0, 384, 673, 38};
// A sunken frame in the right column holding the locomotive and two wagons, with symbolicHint
// flowing below it.
constexpr QRect TrainBox{RightColumn, 250, ColumnWidth, 65};
constexpr QRect ReplayBounds{152, 173, 169, 21};
// The first free row under the replay button plus Gap: 173 + 21 = 194, + 3 = 197.
constexpr int UnderReplay = 197;
constexpr int Example1Top = 256;
constexpr int Example3Top = 184;

const QColor Navy(0, 0, 128);
const QColor LightBlue(119, 119, 255);
const QColor Aqua(0, 255, 255);

// columnsBottom: where the line between the columns ends.
QWidget* page(int columnsBottom = PageHeight)
{
    // The sheet has no parent; the caller takes it, and InfoWindow hands it to its tab widget.
    auto* sheet = new QWidget;
    sheet->setFont(uiFont(FontSize::Pt8));
    auto* line = new QFrame(sheet);
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    // Three pixels wide from x 335, so the sunken line is centred on Separator.
    line->setGeometry(Separator - 1, Top, 3, columnsBottom - Top);
    return sheet;
}

// A printed text as tall as its lines need at the given width, so that none is cut off.
QLabel* text(QWidget* sheet, QPoint place, int width, const QString& html, const QString& style = {})
{
    auto* label = new QLabel(html, sheet);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(style);
    label->ensurePolished(); // a frame from the style sheet counts in the height
    // The height comes from wrapping the rich text at exactly this width, so a later below() sees
    // the real bottom.
    label->setGeometry(QRect(place, QSize(width, label->heightForWidth(width))));
    return label;
}

int below(const QWidget* above)
{
    // QRect::bottom() is the last row inside, hence + 1. A label at y 8 and 100 high has bottom
    // 107, and the next text starts at 111.
    return above->geometry().bottom() + 1 + Gap;
}

PictureWidget* picture(QWidget* sheet, const char* path, QPoint place, QSize size)
{
    auto* image = new PictureWidget(sheet);
    image->move(place);
    image->loadPicture(QString::fromLatin1(path), size);
    return image;
}

void credits(QWidget* sheet)
{
    auto* panel = new QFrame(sheet);
    panel->setObjectName(QStringLiteral("headingPanel"));
    panel->setGeometry(CreditBounds);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Every credit line except the date is stored scrambled and unscrambled here with the same
    // key.
    const QString key = QString::fromLatin1(InfoTexts::CreditKey);
    const auto stored = [&](const char* text) { return unscramble(QString::fromUtf8(text), key); };

    // The author and school headings fill the two rows inside the box's 1-pixel frame. The motto
    // is made last and drawn centred over the middle of the author heading. Sub-captions appear
    // only when subCaptionShown finds room.
    auto* author = new HeadingLabel(panel, QStringLiteral("authorHeading"), {1, 1, 671, 18}, {Navy, LightBlue, Qt::white});
    author->setCaption(stored(InfoTexts::StoredAuthor));
    author->setSubCaption(QString::fromLatin1(InfoTexts::Date));
    auto* school = new HeadingLabel(panel, QStringLiteral("schoolHeading"), {1, 19, 671, 18}, {LightBlue, Qt::white, Qt::black});
    school->setCaption(stored(InfoTexts::StoredSchool));
    school->setSubCaption(stored(InfoTexts::StoredThanks));
    auto* motto = new HeadingLabel(panel, QStringLiteral("mottoHeading"), {174, 1, 325, 18}, {Navy, LightBlue, Aqua, true});
    motto->setCaption(stored(InfoTexts::StoredMotto));
}

} // namespace

QWidget* general()
{
    // The column line stops Gap above the credit box: 384 - 3 = 381.
    QWidget* sheet = page(CreditBounds.top() - Gap);
    const QLabel* didactics = text(sheet, {LeftColumn, Top}, ColumnWidth, InfoTexts::didactics());
    text(sheet, {LeftColumn, below(didactics)}, ColumnWidth, InfoTexts::craneKeysInDetail());
    // The goal text is only GoalText wide and ends at 580, so the frog picture at 586 stands
    // beside it.
    const QLabel* goal = text(sheet, {RightColumn, Top}, GoalText, InfoTexts::goal());
    text(sheet, {RightColumn, below(goal)}, ColumnWidth, InfoTexts::handling());
    picture(sheet, Pictures::GreenFrogSitting, {586, Top}, {79, 54});

    auto* box = new QFrame(sheet);
    box->setGeometry(TrainBox);
    box->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Positions inside the box are relative to it; the two wagons follow the locomotive at 213 and
    // 257, each 44 wide.
    picture(box, Pictures::Locomotive, {22, 9}, {191, 47});
    picture(box, Pictures::IntroWagon, {213, 29}, {44, 27});
    picture(box, Pictures::IntroWagon, {257, 29}, {44, 27});
    text(sheet, {RightColumn, below(box)}, ColumnWidth, InfoTexts::symbolicHint());

    credits(sheet);
    return sheet;
}

QWidget* crane(QPushButton*& replay)
{
    QWidget* sheet = page();
    const QLabel* intro = text(sheet, {LeftColumn, Top}, ColumnWidth, InfoTexts::craneIntro());
    // text() counts the style sheet's border and padding in the height, so the next text still
    // starts below the frame.
    QLabel* rule = text(sheet, {LeftColumn, below(intro)}, ColumnWidth, InfoTexts::craneRule(),
                        QStringLiteral("QLabel { background-color: rgb(255, 255, 200); border: 2px solid rgb(128, 0, 0);"
                                       " padding: 1px 4px; }"));
    rule->setObjectName(QStringLiteral("craneRule"));
    // Why the rule holds stands right under it.
    const QLabel* why = text(sheet, {LeftColumn, below(rule)}, ColumnWidth, InfoTexts::craneWhy());
    text(sheet, {LeftColumn, below(why)}, ColumnWidth, InfoTexts::unloading());

    // The button is handed back through replay for InfoWindow to connect. It sits at fixed bounds,
    // not after the texts above it.
    replay = new QPushButton(QStringLiteral("Intro-Beispiel: 48 + 25"), sheet);
    replay->setObjectName(QStringLiteral("introButton"));
    replay->setGeometry(ReplayBounds);
    const QLabel* craneSignals = text(sheet, {LeftColumn, UnderReplay}, ColumnWidth, InfoTexts::craneSignals());
    text(sheet, {LeftColumn, below(craneSignals)}, ColumnWidth, InfoTexts::craneKeys());

    // The three examples start at fixed rows. Only the moving text is placed with below, under the
    // last picture: 184 + 160 = 344, + 3 = 347.
    text(sheet, {LeftColumn, Example1Top}, NarrowText, InfoTexts::example1());
    picture(sheet, Pictures::Example1Right, {110, Example1Top}, ExampleSize);
    picture(sheet, Pictures::Example1Wrong, {222, Example1Top}, ExampleSize);

    text(sheet, {RightColumn, Top}, NarrowText, InfoTexts::example2());
    picture(sheet, Pictures::Example2Wrong, {448, Top}, ExampleSize);
    picture(sheet, Pictures::Example2Right, {560, Top}, ExampleSize);
    text(sheet, {RightColumn, Example3Top}, NarrowText, InfoTexts::example3());
    picture(sheet, Pictures::Example3Wrong, {448, Example3Top}, ExampleSize);
    const PictureWidget* lastExample = picture(sheet, Pictures::Example3Right, {560, Example3Top}, ExampleSize);
    text(sheet, {RightColumn, below(lastExample)}, ColumnWidth, InfoTexts::moving());
    return sheet;
}

QWidget* settings()
{
    QWidget* sheet = page();
    text(sheet, {LeftColumn, Top}, ColumnWidth, InfoTexts::generalOptions());
    // The settings page places its texts at fixed rows rather than with below.
    text(sheet, {LeftColumn, 144}, ColumnWidth, InfoTexts::aidOptions());
    picture(sheet, Pictures::InfoBar, {RightColumn, 16}, {321, 31});
    text(sheet, {RightColumn, 56}, ColumnWidth, InfoTexts::levelOptions());
    text(sheet, {RightColumn, 192}, Presets, InfoTexts::presets());
    picture(sheet, Pictures::InfoPresets, {564, 252}, {101, 63});
    return sheet;
}

} // namespace InfoPages
