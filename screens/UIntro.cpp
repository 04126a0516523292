// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/UIntro.h"

#include "screens/IntroFilm.h"
#include "screens/IntroObjects.h"
#include "screens/VersionText.h"
#include "assets/PictureNames.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/PictureWidget.h"
#include "platform/ShapeWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

using namespace IntroFilm;

namespace {

// The constructor fixes the dialog to this size and then centres it on the available area of its
// screen.
constexpr QSize ClientSize{700, 450};
// Each tick raises m_t by one. A stage of length 25 therefore runs for about 25 × 40 = 1000 ms,
// plus any pause at its end.
constexpr int TickMs = 40;
// At this stage endStage closes the dialog, and Timer1Timer stops advancing m_stage.
constexpr int LastStage = StageCount - 1;
constexpr int TrainArrives = 0;
// The stage after which the result is shown and the crane, stack and wall are cleared away.
constexpr int LastCarry = 8;
constexpr QPoint RestingHook{148, 10};
// The rope spans y −440..10, so its lower end meets the top of the resting hook at y 10.
constexpr QPoint RestingRope{150, -440};
constexpr int StackColumnOfTens = BlocksPerWagon; // a carried column is a full ten

constexpr QRect VersionBounds{6, 432, 300, 13};
constexpr QRect TitleBounds{173, 8, 354, 203};
// Starts at x 700, the client width, so the locomotive begins just beyond the right edge.
constexpr QRect LocomotiveBounds{700, 402, 191, 47};
constexpr QRect WagonPatternBounds{288, 422, 44, 27};
// Starts at x −160, so only 330 − 160 = 170 px of the wall lie inside the window.
constexpr QRect BaseBounds{-160, 328, 330, 30};
constexpr QRect ExerciseBounds{184, 336, 161, 41};
constexpr int ExercisePen = 2;
constexpr QRect QuitBounds{604, 8, 89, 25};
constexpr QSize HookSize{7, 7};
constexpr QSize RopeSize{3, 450};

// The exercise's labels inside Panel1.
constexpr int ExerciseLeft = 8;
constexpr int ExerciseTop = 6;
// buildExercise colours characters 0, 1, 5 and 6 of this text. The trailing space puts the result
// one space after the "=".
const QString Exercise = QStringLiteral("48 + 25 = ");

const QColor VersionGrey(128, 128, 128);
// Tens digits are red and ones digits are blue, both in the exercise and in the result.
const QColor Tens(255, 0, 0);
const QColor Ones(0, 0, 255);

// The label is parented to panel and placed at (left, ExerciseTop). Its white background hides
// whatever lies beneath it, and adjustSize fits it to its text.
QLabel* makeDigit(QWidget* panel, const QString& digit, const QColor& colour, int left)
{
    auto* label = new QLabel(digit, panel);
    label->setFont(uiFont(FontSize::Pt18, true));
    setTextColor(label, colour);
    setBackground(label, Qt::white);
    label->move(left, ExerciseTop);
    label->adjustSize();
    return label;
}

} // namespace

// Widgets stack in creation order, later siblings on top, until the raise() calls below.
// earlierStarts only shapes the version text.
TIntro::TIntro(Clock& clock, int earlierStarts, QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_clock(clock)
{
    setObjectName(QStringLiteral("Intro"));
    setWindowTitle(QStringLiteral("Intro"));
    setFixedSize(ClientSize);
    setFont(uiFont(FontSize::Pt8));
    setBackground(this, Qt::white);

    Label1 = new QLabel(VersionText::ofProgramFile(QString::fromLatin1(VersionText::ProgramFile), earlierStarts), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(VersionBounds);
    setTextColor(Label1, VersionGrey);

    Image1 = new PictureWidget(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(TitleBounds.topLeft());
    Image1->loadPicture(QString::fromLatin1(Pictures::TitlePicture), TitleBounds.size());

    IZugVorne = new PictureWidget(this);
    IZugVorne->setObjectName(QStringLiteral("IZugVorne"));
    IZugVorne->move(LocomotiveBounds.topLeft());
    IZugVorne->loadPicture(QString::fromLatin1(Pictures::Locomotive), LocomotiveBounds.size());

    Image3 = new PictureWidget(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->move(WagonPatternBounds.topLeft());
    Image3->loadPicture(QString::fromLatin1(Pictures::IntroWagon), WagonPatternBounds.size());
    // Hidden here. The same picture name is handed to IntroObjects below.
    Image3->hide();

    // Covers the whole client area with a clear brush and passes mouse events through, so it never
    // blocks Button1 beneath it.
    Shape1 = new ShapeWidget(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(rect());
    Shape1->setBrushClear(true);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Image2 = new PictureWidget(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->move(BaseBounds.topLeft());
    Image2->loadPicture(QString::fromLatin1(Pictures::Wall), BaseBounds.size());
    // Stays hidden until the train has arrived, when endStage shows it.
    Image2->hide();

    SHaken = new ShapeWidget(this);
    SHaken->setObjectName(QStringLiteral("SHaken"));
    SHaken->setGeometry(QRect(RestingHook, HookSize));
    SHaken->setBrushColor(Qt::black);
    SHaken->hide();

    SSeil = new ShapeWidget(this);
    SSeil->setObjectName(QStringLiteral("SSeil"));
    SSeil->setGeometry(QRect(RestingRope, RopeSize));
    SSeil->setBrushColor(Qt::black);
    SSeil->hide();

    // Creates Panel1, which the raise() calls below depend on.
    buildExercise();

    Button1 = new QPushButton(QStringLiteral("Intro beenden"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(QuitBounds);
    connect(Button1, &QPushButton::clicked, this, &TIntro::Button1Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TickMs);
    connect(Timer1, &QTimer::timeout, this, &TIntro::Timer1Timer);

    // Created after the fixed widgets, so the raise() calls that follow lift the panel, button,
    // frame, rope and hook above anything it adds to this dialog.
    m_objects = std::make_unique<IntroObjects>(this, QString::fromLatin1(Pictures::IntroWagon));
    // Panels and buttons stand above the pictures, as windowed controls do.
    Panel1->raise();
    Button1->raise();
    Shape1->raise();
    SSeil->raise();
    SHaken->raise();

    if (QScreen* screen = this->screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

// Defined here rather than in the header, so the unique_ptr to IntroObjects is destroyed where
// that type is complete.
TIntro::~TIntro() = default;

// Creates Panel1 and its labels. The black Label2 holds the whole exercise, and coloured copies of
// the four operand digits are laid exactly over it. The two result digits are placed after the
// "=", and activate hides them until the last carry.
void TIntro::buildExercise()
{
    auto* panel = new ShapeWidget(this, ShapeWidget::Kind::RoundRect);
    panel->setPenWidth(ExercisePen);
    panel->setGeometry(ExerciseBounds);
    Panel1 = panel;
    Panel1->setObjectName(QStringLiteral("Panel1"));

    QLabel* Label2 = makeDigit(Panel1, Exercise.trimmed(), Qt::black, ExerciseLeft);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Each coloured digit covers its black twin exactly, wherever the font puts it.
    const QFontMetrics metrics(Label2->font());
    // Places a digit at the advance of the text before it. Index 5 sits after the width of "48 +
    // ".
    const auto digitAt = [&](int index, const QColor& colour) {
        return makeDigit(Panel1, Exercise.mid(index, 1), colour, ExerciseLeft + metrics.horizontalAdvance(Exercise.left(index)));
    };
    digitAt(0, Tens);
    digitAt(1, Ones);
    digitAt(5, Tens);
    digitAt(6, Ones);
    // The width of the whole text, trailing space included.
    const int resultLeft = ExerciseLeft + metrics.horizontalAdvance(Exercise);
    resultTens = makeDigit(Panel1, QStringLiteral("7"), Tens, resultLeft);
    resultTens->setObjectName(QStringLiteral("resultTens"));
    resultOnes = makeDigit(Panel1, QStringLiteral("3"), Ones, resultLeft + metrics.horizontalAdvance(QLatin1Char('7')));
    resultOnes->setObjectName(QStringLiteral("resultOnes"));
}

void TIntro::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each show restarts the film from its first stage.
    activate();
}

void TIntro::hideEvent(QHideEvent* event)
{
    // A film running on unseen would freeze the window beneath with its pauses.
    Timer1->stop();
    QDialog::hideEvent(event);
}

// The timer's first tick arrives only through the event loop, so every reset below is done before
// the first move.
void TIntro::activate()
{
    Timer1->start();
    m_stage = 0;
    m_t = 0;
    m_objects->reset();
    SHaken->move(RestingHook);
    SSeil->move(RestingRope);
    SHaken->hide();
    SSeil->hide();
    resultTens->hide();
    resultOnes->hide();
}

// Runs the current stage for ticks 1..length. At tick length its end runs, and the next stage
// starts at t 0. For example, a stage of length 3 moves at t 1, 2 and 3 and ends at 3. At
// LastStage m_stage stays put while the dialog closes.
void TIntro::Timer1Timer()
{
    const Stage& current = stages().at(m_stage);
    ++m_t;
    move(m_t);
    if (m_t < current.length)
        return;
    endStage();
    if (m_stage == LastStage)
        return;
    ++m_stage;
    m_t = 0;
}

// Positions everything for tick t of the current stage. Train moves only x, and the blocks follow
// the locomotive's new x. Lower moves only y, lifting the hook by HookOffset and the rope by
// RopeLength. Carry and Return move hook and rope together, and Carry also hangs the carried
// blocks at the crane point.
void TIntro::move(int t)
{
    const Stage& current = stages().at(m_stage);
    switch (current.motion) {
    case Motion::Train:
        IZugVorne->move(position(current, t), IZugVorne->y());
        m_objects->placeTrain(IZugVorne->x(), current.trainBlocks);
        break;
    case Motion::Lower: {
        const int y = position(current, t);
        SHaken->move(SHaken->x(), y - HookOffset);
        SSeil->move(SSeil->x(), y - RopeLength);
        break;
    }
    case Motion::Carry:
        placeCrane(cranePoint(current, t));
        m_objects->hang(current.firstCarried, current.carried, cranePoint(current, t));
        break;
    case Motion::Return:
        placeCrane(cranePoint(current, t));
        break;
    }
}

// The hook is placed up and left of the crane point by HookOffset. The rope's top is RopeLength
// above that point, shifted left by RopeOffset.
void TIntro::placeCrane(QPoint crane)
{
    SHaken->move(crane.x() - HookOffset, crane.y() - HookOffset);
    SSeil->move(crane.x() - RopeOffset, crane.y() - RopeLength);
}

// The special stages return early and so skip the generic carry handling below. Every other stage
// ends in a pause, after a carry has first put its blocks onto the train.
void TIntro::endStage()
{
    const Stage& current = stages().at(m_stage);
    switch (m_stage) {
    case TrainArrives:
        m_objects->placeTrain(IZugVorne->x(), current.trainBlocks);
        m_objects->showStack(true);
        Image2->show();
        // The pause comes before the crane appears, so the stack and wall are seen without it
        // first.
        pause();
        SSeil->show();
        SHaken->show();
        return;
    case LastCarry:
        m_objects->load(current.firstCarried, current.carried, current.firstLoaded, IZugVorne->x());
        resultTens->show();
        resultOnes->show();
        // The result shows during the pause, and only afterwards is the scene cleared down to the
        // train and the exercise.
        pause();
        SSeil->hide();
        SHaken->hide();
        m_objects->showStack(false);
        Image2->hide();
        Label1->hide();
        return;
    case LastStage:
        close();
        return;
    default:
        break;
    }
    if (current.motion == Motion::Carry) {
        m_objects->load(current.firstCarried, current.carried, current.firstLoaded, IZugVorne->x());
        // Carrying a full ten empties a column, so the remaining ones close up at that column's
        // home x.
        if (current.carried == StackColumnOfTens)
            m_objects->closeUpOnes(stackBlockHome(current.firstCarried).x());
    }
    pause();
}

void TIntro::pause()
{
    // m_clock.wait blocks the event loop, so a scheduled update would not show until the pause is
    // over. repaint paints at once.
    repaint();
    m_clock.wait(Pause);
}

void TIntro::Button1Click()
{
    // Closing hides the dialog, and hideEvent then stops the timer.
    close();
}
