/*
 * Builds the three content pages of the information window as widgets without a parent, each of
 * which the caller must place, for example as a tab. page() makes the 8-point sheet with a
 * vertical rule that splits it into a left and a right column. text() and picture() then put
 * rich-text labels and images at fixed pixel bounds on it. general() ends with the credits panel,
 * whose stored captions pass through Entwuerfeln with InfoTexts::CreditKey. crane() also hands its
 * replay button back through an out-parameter, so that the caller can connect it.
 */
#include "screens/InfoPages.h"

#include "screens/InfoTexts.h"
#include "screens/THeadLabel.h"
#include "assets/PictureNames.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/TImage.h"
#include "storage/Entwuerfeln.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace InfoPages {

namespace {

// Column layout: the left column spans 8..329 and stays clear of the rule at 335..337. The right
// column spans 344..665.
constexpr int LeftColumn = 8;
constexpr int RightColumn = 344;
constexpr int ColumnWidth = 321;
constexpr int Separator = 336;
constexpr int PageHeight = 420;
constexpr int Top = 8;

// On the crane page a narrow text of 98 px at x 8 ends at 106. The example pictures, each 106
// wide, follow at 110 and 222, and the last one ends at 328, before the rule.
constexpr QSize ExampleSize{106, 160};
constexpr int NarrowText = 98; // beside or below the example pictures

const QColor Navy(0, 0, 128);
const QColor LightBlue(119, 119, 255);
const QColor Aqua(0, 255, 255);
const QColor RuleBackground(255, 255, 200);

// The sheet has no parent. The rule is 3 px wide and centred on Separator, running from y 8 down
// to PageHeight (412 px tall).
QWidget* page()
{
    auto* sheet = new QWidget;
    sheet->setFont(uiFont(FontSize::Pt8));
    auto* line = new QFrame(sheet);
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    line->setGeometry(Separator - 1, Top, 3, PageHeight - Top);
    return sheet;
}

// The caller passes HTML. The label wraps and aligns it top-left within the fixed bounds, so text
// longer than the bounds is cut off rather than resizing the label.
QLabel* text(QWidget* sheet, const QRect& bounds, const QString& html)
{
    auto* label = new QLabel(html, sheet);
    label->setGeometry(bounds);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The path is taken as Latin-1 and the picture is loaded at the given size. The place is relative
// to the parent passed in, which may be a sheet or a box inside one.
TImage* picture(QWidget* sheet, const char* path, QPoint place, QSize size)
{
    auto* image = new TImage(sheet);
    image->move(place);
    image->loadPicture(QString::fromLatin1(path), size);
    return image;
}

// The panel spans y 384..422 across the page, below the left column of general(), which ends at
// 378. Two 18-px rows sit at y 1 and 19, and the motto label (x 174..499) lies over the first row
// because Qt draws a later sibling above an earlier one.
void credits(QWidget* sheet)
{
    auto* panel = new QFrame(sheet);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(0, 384, 673, 38);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    const QString key = QString::fromLatin1(InfoTexts::CreditKey);
    // Every stored caption goes through Entwuerfeln with the same key. Only the date is used as it
    // stands.
    const auto stored = [&](const char* text) { return Entwuerfeln(QString::fromUtf8(text), key); };

    auto* author = new THeadLabel(panel, QStringLiteral("OviHeadLabel3"), {1, 1, 671, 18}, {Navy, LightBlue, Qt::white});
    author->setCaption(stored(InfoTexts::StoredAuthor));
    author->setSubCaption(QString::fromLatin1(InfoTexts::Date));
    auto* school = new THeadLabel(panel, QStringLiteral("OviHeadLabel4"), {1, 19, 671, 18}, {LightBlue, Qt::white, Qt::black});
    school->setCaption(stored(InfoTexts::StoredSchool));
    school->setSubCaption(stored(InfoTexts::StoredThanks));
    auto* motto = new THeadLabel(panel, QStringLiteral("OviHeadLabel5"), {174, 1, 325, 18}, {Navy, LightBlue, Aqua, true});
    motto->setCaption(stored(InfoTexts::StoredMotto));
}

} // namespace

QWidget* general()
{
    QWidget* sheet = page();
    text(sheet, {LeftColumn, Top, ColumnWidth, 370}, InfoTexts::didactics());
    // The goal text is 236 wide, so it ends at 580, which leaves room for the sitting frog at
    // 586..665.
    text(sheet, {RightColumn, Top, 236, 62}, InfoTexts::goal());
    text(sheet, {RightColumn, 70, ColumnWidth, 176}, InfoTexts::handling());
    picture(sheet, Bilder::FroschGruenSitzend, {586, Top}, {79, 54});

    auto* box = new QFrame(sheet);
    box->setGeometry(RightColumn, 250, ColumnWidth, 65);
    box->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Positions are relative to the box. The locomotive ends at 22+191=213, where the first wagon
    // starts, and the second wagon starts at 257. All three pictures end at y 56, so they stand on
    // one line.
    picture(box, Bilder::ZugVorne, {22, 9}, {191, 47});
    picture(box, Bilder::IntroWaggon, {213, 29}, {44, 27});
    picture(box, Bilder::IntroWaggon, {257, 29}, {44, 27});

    credits(sheet);
    return sheet;
}

QWidget* crane(QPushButton*& replay)
{
    QWidget* sheet = page();
    text(sheet, {LeftColumn, Top, ColumnWidth, 164}, InfoTexts::craneIntro());

    // The button belongs to the sheet. It is only handed out through replay, and the page itself
    // does nothing on a click.
    replay = new QPushButton(QStringLiteral("Intro-Beispiel: 48 + 25"), sheet);
    replay->setObjectName(QStringLiteral("Button2"));
    replay->setGeometry(152, 173, 169, 21);

    QLabel* rule = text(sheet, {LeftColumn, 199, ColumnWidth, 52}, InfoTexts::craneRule());
    rule->setObjectName(QStringLiteral("craneRule"));
    rule->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(255, 255, 200); border: 2px solid rgb(128, 0, 0);"
                                       " padding: 2px 4px; }"));
    text(sheet, {LeftColumn, 256, NarrowText, 166}, InfoTexts::example1());
    picture(sheet, Bilder::Beispiel1Gut, {110, 256}, ExampleSize);
    picture(sheet, Bilder::Beispiel1Falsch, {222, 256}, ExampleSize);

    text(sheet, {RightColumn, Top, NarrowText, 170}, InfoTexts::example2());
    picture(sheet, Bilder::Beispiel2Falsch, {448, Top}, ExampleSize);
    picture(sheet, Bilder::Beispiel2Gut, {560, Top}, ExampleSize);
    text(sheet, {RightColumn, 184, NarrowText, 170}, InfoTexts::example3());
    picture(sheet, Bilder::Beispiel3Falsch, {448, 184}, ExampleSize);
    picture(sheet, Bilder::Beispiel3Gut, {560, 184}, ExampleSize);
    text(sheet, {RightColumn, 348, ColumnWidth, 76}, InfoTexts::craneWhy() + InfoTexts::unloading());
    return sheet;
}

QWidget* settings()
{
    QWidget* sheet = page();
    text(sheet, {LeftColumn, Top, ColumnWidth, 140}, InfoTexts::generalOptions());
    text(sheet, {LeftColumn, 144, ColumnWidth, 276}, InfoTexts::aidOptions());
    picture(sheet, Bilder::InfoBalken, {RightColumn, 16}, {321, 31});
    text(sheet, {RightColumn, 56, ColumnWidth, 190}, InfoTexts::levelOptions());
    // The presets text is 212 wide and ends at 556, just before its picture at 564.
    text(sheet, {RightColumn, 192, 212, 228}, InfoTexts::presets());
    picture(sheet, Bilder::InfoVoreinstellungen, {564, 252}, {101, 63});
    return sheet;
}

} // namespace InfoPages
