// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsdialog/SettingsPages.h"

#include "assets/PictureNames.h"
#include "platform/Windows1252.h"
#include "settingsdialog/FlatButton.h"
#include "settingsdialog/PointBar.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/PictureWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace {

// The preset panel's grey background and yellow heading, the red confirmation hint, the dark red
// points heading and the grey level examples.
constexpr QColor PresetPanelColor{128, 128, 128};
constexpr QColor PresetTitleColor{255, 255, 0};
constexpr QColor HintColor{255, 0, 0};
constexpr QColor PointsColor{185, 0, 0};
constexpr QColor ExampleColor{90, 90, 90};

// Each full-width panel starts at x = Margin and is PageWidth - Margin wide, so it ends at
// PageWidth: 8 + 768 = 776. The undo button ends there too.
constexpr int Margin = 8;
constexpr int PageWidth = 776;
constexpr QSize BarHostSize{569, 33};

// Widgets are placed by absolute position with no layout, so adjustSize fits the label to its text
// and font. A caller that changes either afterwards must size it again. Names repeat across panels
// (each has a "title"), so a name is unique only among its parent's children.
QLabel* label(QWidget* parent, const QString& name, QPoint at, const QString& text, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(uiFont(FontSize::Pt8, bold));
    label->move(at);
    label->adjustSize();
    return label;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, QPoint at, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setFont(uiFont(FontSize::Pt8));
    box->move(at);
    box->adjustSize();
    return box;
}

// The settings file keeps the password in Windows-1252: a character it cannot hold would come
// back as "?" and lock the teacher out.
class Windows1252Validator : public QValidator
{
public:
    using QValidator::QValidator;
    // Round-trips the whole text through Windows-1252. If any character changes, a Cyrillic letter
    // for example, the text is Invalid rather than Intermediate, so the line edit refuses that
    // keystroke or paste outright and keeps its last valid text.
    State validate(QString& input, int&) const override
    {
        return fromWindows1252(toWindows1252(input)) == input ? Acceptable : Invalid;
    }
};

// Each password field gets its own validator, owned by the field and deleted with it; Password
// echo mode hides what is typed.
QLineEdit* passwordField(QWidget* parent, const QString& name, const QRect& bounds)
{
    auto* field = new QLineEdit(parent);
    field->setValidator(new Windows1252Validator(field));
    field->setObjectName(name);
    field->setGeometry(bounds);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

QFrame* panel(QWidget* parent, const QString& name, const QRect& bounds)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(bounds);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    return frame;
}

// An empty placeholder of BarHostSize. Its bar number goes into the object name: the aid hosts are
// pointBarHost0 to pointBarHost2, and a level's host carries FirstLevelRow + level - 1.
QWidget* barHost(QWidget* parent, int bar, QPoint at)
{
    auto* host = new QWidget(parent);
    host->setObjectName(QStringLiteral("pointBarHost%1").arg(bar));
    host->setGeometry(QRect(at, BarHostSize));
    return host;
}

FlatButton* flatButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption)
{
    auto* button = new FlatButton(name, parent);
    button->setGeometry(bounds);
    button->setCaption(caption);
    return button;
}

// The frame takes name as its object name, bar numbers its bar host, and pictureSize is both the
// size the picture is loaded at and the height it is centred by.
struct AidPanel
{
    const char* name;
    int bar;
    const char* title; // rich text, the lead words in bold
    const char* picture;
    QSize pictureSize;
};

// Each aid panel: its title over the example picture, the bar beside the picture.
QWidget* makeAidPanel(QWidget* page, const AidPanel& aid, int top)
{
    constexpr int height = 108;
    QFrame* frame = panel(page, QString::fromLatin1(aid.name), {Margin, top, PageWidth - Margin, height});
    QLabel* title = label(frame, QStringLiteral("title"), {8, 5}, QString::fromUtf8(aid.title));
    // Forcing rich text makes the <b> lead words bold; the size is measured again for the new
    // format.
    title->setTextFormat(Qt::RichText);
    title->adjustSize();
    auto* picture = new PictureWidget(frame);
    picture->loadPicture(QString::fromLatin1(aid.picture), aid.pictureSize);
    // Centres the picture in an 80-pixel band starting 22 pixels down: a 67-pixel picture goes to
    // y = 22 + 13 / 2 = 28, an 80-pixel one to y = 22.
    picture->move(8, 22 + (80 - aid.pictureSize.height()) / 2);
    return barHost(frame, aid.bar, {180, 46});
}

} // namespace

GeneralPage::GeneralPage(QWidget* page)
{
    QFrame* presetPanel = panel(page, QStringLiteral("presetPanel"), {Margin, Margin, 224, 120});
    setBackground(presetPanel, PresetPanelColor);
    setTextColor(label(presetPanel, QStringLiteral("presetsHeading"), {10, 8}, QStringLiteral("Standard-Einstellungen:"), true),
                 PresetTitleColor);
    const std::array captions{QStringLiteral("erstes Kennen lernen"), QStringLiteral("einfache Rechenübungen"),
                              QStringLiteral("allgemeine Rechenübungen")};
    // Buttons sit 29 pixels apart at y = 30, 59 and 88, so the last ends at 113 inside the
    // 120-pixel panel.
    for (std::size_t i = 0; i < presets.size(); ++i)
        presets[i] = flatButton(presetPanel, QStringLiteral("presetButton%1").arg(i + 1),
                                {10, 30 + 29 * int(i), 204, 25}, captions[i]);

    // The boxes are 22 pixels apart; the password rows below are indented to 268 to sit under the
    // protection box's text.
    sound = checkBox(page, QStringLiteral("soundBox"), {250, 12}, QStringLiteral("Sound"));
    deduction = checkBox(page, QStringLiteral("deductionBox"), {250, 34}, QStringLiteral("Punktabzug bei falschem Ergebnis"));
    protection = checkBox(page, QStringLiteral("protectionBox"), {250, 56},
                          QStringLiteral("Bereich \"Einstellungen\" durch ein Kennwort schützen"));
    passwordLabel = label(page, QStringLiteral("passwordLabel"), {268, 84}, QStringLiteral("Kennwort:"));
    password = passwordField(page, QStringLiteral("passwordField"), {345, 80, 150, 21});
    confirmationLabel = label(page, QStringLiteral("confirmationLabel"), {268, 108}, QStringLiteral("Bestätigung:"));
    confirmation = passwordField(page, QStringLiteral("confirmationField"), {345, 104, 150, 21});
    // The labels name their fields for screen readers.
    passwordLabel->setBuddy(password);
    confirmationLabel->setBuddy(confirmation);
    // The confirmation field ends at 345 + 150 = 495, so the hint starts 8 pixels to its right.
    confirmationHint = label(page, QStringLiteral("confirmationHint"), {503, 108},
                             QStringLiteral("<== Hier bitte das Kennwort noch einmal eingeben!"));
    setTextColor(confirmationHint, HintColor);

    undo = flatButton(page, QStringLiteral("undoButton"), {560, Margin, 216, 25},
                      QStringLiteral("Änderungen rückgängig machen"));

    const std::array<AidPanel, 3> aids{{
        {"colouredDigitsPanel", 0, "Verdeutlichung der Stellenwerte durch <b>farbige Ziffern</b>", Pictures::ColouredDigitsExample, {128, 67}},
        {"blocksPanel", 1, "<b>Veranschaulichung</b> der 1. Zahl als Anzahl von Klötzen auf dem Zug", Pictures::BlocksExample, {153, 80}},
        {"cranePanel", 2, "<b>Veranschaulichung + Symbolisches Rechnen</b> durch die Verwendung des Krans erlauben",
         Pictures::CraneExample, {153, 80}},
    }};
    // Panels start every 112 pixels, at 140, 252 and 364, and are 108 high, leaving 4-pixel gaps.
    // aids[i] fills barHosts[i], so the table's order fixes which host is which.
    for (std::size_t i = 0; i < aids.size(); ++i)
        barHosts[i] = makeAidPanel(page, aids[i], 140 + 112 * int(i));

    // 140 + 336 + 4 = 480, 8 pixels under the third panel's bottom at 364 + 108 = 472.
    const int explanationTop = 140 + 112 * 3 + 4;
    setTextColor(label(page, QStringLiteral("pointsHeading"), {Margin + 4, explanationTop}, QStringLiteral("Punkte:"), true),
                 PointsColor);
    label(page, QStringLiteral("pointsExplanation"), {Margin + 60, explanationTop},
          QStringLiteral("Für jede richtig gelöste Aufgabe gibt es einen Punkt. Der Punktestand wird durch die "
                         "beiden Frösche auf den Leitern angezeigt. "));
    label(page, QStringLiteral("pointsMaximum"), {Margin + 60, explanationTop + 16}, QStringLiteral("Es gibt maximal 100 Punkte."));
}

LevelsPage::LevelsPage(QWidget* page)
{
    // An empty example string means the level shows no example line; the check for a leading '\0'
    // below relies on this.
    struct Level
    {
        const char* description;
        const char* example; // empty: none
    };
    static constexpr std::array<Level, LevelCount> levels{{
        {"Zählen im Zahlenraum 100", "(Zählen der Klötze auf dem Zug bzw. Beladen des Zugs mit dem Kran)"},
        {"Addieren/Subtrahieren von einstelligen Zahlen ohne Zehnerübergang", "(z.B. 23 + 6  oder  97 - 5) "},
        {"Addieren/Subtrahieren von ganzen Zehnerzahlen", "(z.B. 23 + 30  oder  97 - 60) "},
        {"Addieren/Subtrahieren von zweistelligen Zahlen ohne Zehnerübergang", "(z.B. 23 + 35  oder  97 - 66) "},
        {"Addieren/Subtrahieren von einstelligen Zahlen mit Zehnerübergang", "(z.B. 27 + 9  oder  92 - 5) "},
        {"Beliebiges Addieren/Subtrahieren im Zahlenraum 100", ""},
    }};
    // Panels are 84 high and start every 88 pixels, so their tops run 8, 96, 184 and on, with
    // 4-pixel gaps.
    constexpr int height = 84;
    constexpr int pitch = 88;
    for (int level = 1; level <= LevelCount; ++level) {
        const auto i = std::size_t(level - 1);
        QFrame* frame = panel(page, QStringLiteral("levelPanel%1").arg(level), {Margin, Margin + pitch * int(i), PageWidth - Margin, height});
        QLabel* title = label(frame, QStringLiteral("title"), {8, 5}, QStringLiteral("STUFE %1:").arg(level), true);
        QFont underlined = title->font();
        underlined.setUnderline(true);
        title->setFont(underlined);
        label(frame, QStringLiteral("description"), {70, 5}, QString::fromUtf8(levels[i].description));
        if (*levels[i].example != '\0')
            setTextColor(label(frame, QStringLiteral("example"), {70, 21}, QString::fromUtf8(levels[i].example)), ExampleColor);
        // Level 1 swaps the rows. Its sub box (counting) is on top and its add box (loading)
        // below, while every other level puts add on top. Its object names carry no level number.
        const bool counting = level == 1;
        if (counting) {
            sub[i] = checkBox(frame, QStringLiteral("countingBox"), {8, 42}, QStringLiteral("Zählen von Klötzen"));
            add[i] = checkBox(frame, QStringLiteral("loadingBox"), {8, 62}, QStringLiteral("Beladen des Zugs"));
        } else {
            add[i] = checkBox(frame, QStringLiteral("additionBox%1").arg(level), {8, 42}, QStringLiteral("Addieren"));
            sub[i] = checkBox(frame, QStringLiteral("subtractionBox%1").arg(level), {8, 62}, QStringLiteral("Subtrahieren"));
        }
        // Level 1's host gets bar number FirstLevelRow, and each later level the next number.
        barHosts[i] = barHost(frame, FirstLevelRow + level - 1, {190, 44});
    }
}
