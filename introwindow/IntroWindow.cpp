// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "introwindow/IntroWindow.h"

#include "assets/PictureNames.h"
#include "introwindow/IntroFilm.h"
#include "introwindow/IntroObjects.h"
#include "introwindow/VersionText.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/PictureWidget.h"
#include "widgets/ShapeWidget.h"
#include "widgets/SmallerView.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

using namespace IntroFilm;

namespace {

constexpr QSize ClientSize{700, 450};
// 40 ms per tick makes 25 ticks a second.
constexpr int TickMs = 40;
constexpr int LastStage = StageCount - 1;
// Stage indices that endStage handles apart from the generic end of a stage.
constexpr int TrainArrives = 0;
constexpr int LastCarry = 8;
// Both put the crane's x at 151, as placeCrane would: 148 + HookOffset and 150 + RopeOffset.
constexpr QPoint RestingHook{148, 10};
constexpr QPoint RestingRope{150, -440};
// A carry of exactly this many blocks empties a whole stack column, which endStage then fills with
// the remaining single blocks.
constexpr int StackColumnOfTens = BlocksPerWagon; // a carried column is a full ten

constexpr QRect VersionBounds{6, 432, 300, 13};
constexpr QRect TitleBounds{173, 8, 354, 203};
// The locomotive starts at x 700, just past the window's right edge.
constexpr QRect LocomotiveBounds{700, 402, 191, 47};
constexpr QRect WagonPatternBounds{288, 422, 44, 27};
constexpr QRect BaseBounds{-160, 328, 330, 30};
constexpr QRect ExerciseBounds{184, 336, 161, 41};
constexpr int ExercisePen = 2;
constexpr QRect QuitBounds{604, 8, 89, 25};
constexpr QSize HookSize{7, 7};
constexpr QSize RopeSize{3, 450};

// The exercise's labels inside m_exercise.
constexpr int ExerciseLeft = 8;
constexpr int ExerciseTop = 6;
// The trailing space leaves room before the result; positions 0, 1, 5 and 6 hold the digits that
// buildExercise colours.
const QString Exercise = QStringLiteral("48 + 25 = ");

const QColor VersionGrey(128, 128, 128);
const QColor Tens(255, 0, 0);
const QColor Ones(0, 0, 255);

// The white background lets each coloured digit hide the black text beneath it; adjustSize fits
// the label to its text.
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

IntroWindow::IntroWindow(Clock& clock, int earlierStarts, QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_clock(clock)
{
    setObjectName(QStringLiteral("introWindow"));
    setWindowTitle(QStringLiteral("Intro"));
    setFixedSize(ClientSize);
    setFont(uiFont(FontSize::Pt8));
    setBackground(this, Qt::white);

    m_version = new QLabel(VersionText::ofProgramFile(QString::fromLatin1(VersionText::ProgramFile), earlierStarts), this);
    m_version->setObjectName(QStringLiteral("versionLabel"));
    m_version->setGeometry(VersionBounds);
    setTextColor(m_version, VersionGrey);

    m_title = new PictureWidget(this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->move(TitleBounds.topLeft());
    m_title->loadPicture(QString::fromLatin1(Pictures::TitlePicture), TitleBounds.size());

    m_locomotive = new PictureWidget(this);
    m_locomotive->setObjectName(QStringLiteral("locomotive"));
    m_locomotive->move(LocomotiveBounds.topLeft());
    m_locomotive->loadPicture(QString::fromLatin1(Pictures::Locomotive), LocomotiveBounds.size());

    m_wagons = new PictureWidget(this);
    m_wagons->setObjectName(QStringLiteral("wagons"));
    m_wagons->move(WagonPatternBounds.topLeft());
    m_wagons->loadPicture(QString::fromLatin1(Pictures::IntroWagon), WagonPatternBounds.size());
    m_wagons->hide();

    m_frame = new ShapeWidget(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    // The frame spans the whole window with a clear brush and passes mouse events through, so the
    // end button beneath it still takes clicks.
    m_frame->setGeometry(rect());
    m_frame->setBrushClear(true);
    m_frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_wall = new PictureWidget(this);
    m_wall->setObjectName(QStringLiteral("wall"));
    m_wall->move(BaseBounds.topLeft());
    m_wall->loadPicture(QString::fromLatin1(Pictures::Wall), BaseBounds.size());
    m_wall->hide();

    m_hook = new ShapeWidget(this);
    m_hook->setObjectName(QStringLiteral("hook"));
    m_hook->setGeometry(QRect(RestingHook, HookSize));
    m_hook->setBrushColor(Qt::black);
    m_hook->hide();

    m_rope = new ShapeWidget(this);
    m_rope->setObjectName(QStringLiteral("rope"));
    m_rope->setGeometry(QRect(RestingRope, RopeSize));
    m_rope->setBrushColor(Qt::black);
    m_rope->hide();

    buildExercise();

    m_endButton = new QPushButton(QStringLiteral("Intro beenden"), this);
    m_endButton->setObjectName(QStringLiteral("endButton"));
    m_endButton->setGeometry(QuitBounds);
    connect(m_endButton, &QPushButton::clicked, this, &IntroWindow::endIntro);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("animationTimer"));
    m_timer->setInterval(TickMs);
    connect(m_timer, &QTimer::timeout, this, &IntroWindow::advanceFilm);

    // The objects' widgets are made last and so start on top; the raises below put the exercise,
    // button, frame, rope and hook back above them, the hook topmost.
    m_objects = std::make_unique<IntroObjects>(this, QString::fromLatin1(Pictures::IntroWagon));
    // Panels and buttons stand above the pictures, as windowed controls do.
    m_exercise->raise();
    m_endButton->raise();
    m_frame->raise();
    m_rope->raise();
    m_hook->raise();

    fitWindowToScreen(*this);
    // After fitting to the screen, the window is centred in that screen's available area.
    if (QScreen* screen = this->screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

IntroWindow::~IntroWindow() = default;

void IntroWindow::buildExercise()
{
    auto* panel = new ShapeWidget(this, ShapeWidget::Kind::RoundRect);
    panel->setPenWidth(ExercisePen);
    panel->setGeometry(ExerciseBounds);
    m_exercise = panel;
    m_exercise->setObjectName(QStringLiteral("exercise"));

    QLabel* exercise = makeDigit(m_exercise, Exercise.trimmed(), Qt::black, ExerciseLeft);
    exercise->setObjectName(QStringLiteral("exerciseText"));
    // Each coloured digit covers its black twin exactly, wherever the font puts it.
    const QFontMetrics metrics(exercise->font());
    const auto digitAt = [&](int index, const QColor& colour) {
        // A digit's left edge is the width of the text before it: index 5, the 2, goes at
        // ExerciseLeft plus the advance of "48 + ".
        return makeDigit(m_exercise, Exercise.mid(index, 1), colour, ExerciseLeft + metrics.horizontalAdvance(Exercise.left(index)));
    };
    digitAt(0, Tens);
    digitAt(1, Ones);
    digitAt(5, Tens);
    digitAt(6, Ones);
    // The result starts after the whole string, trailing space included; its ones digit follows
    // the advance of a 7.
    const int resultLeft = ExerciseLeft + metrics.horizontalAdvance(Exercise);
    resultTens = makeDigit(m_exercise, QStringLiteral("7"), Tens, resultLeft);
    resultTens->setObjectName(QStringLiteral("resultTens"));
    resultOnes = makeDigit(m_exercise, QStringLiteral("3"), Ones, resultLeft + metrics.horizontalAdvance(QLatin1Char('7')));
    resultOnes->setObjectName(QStringLiteral("resultOnes"));
}

void IntroWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each showing restarts from stage 0, so a reopened window plays the whole film again.
    startFilm();
}

void IntroWindow::hideEvent(QHideEvent* event)
{
    // A film running on unseen would freeze the window beneath with its pauses.
    m_timer->stop();
    QDialog::hideEvent(event);
}

void IntroWindow::play(Dialogs& dialogs)
{
    dialogs.execModal(*this);
    // Seen once a start: until it is played again, its picture buffer would only lie idle, on a
    // school server once for every pupil. Shown again, the window is made anew.
    destroy();
}

void IntroWindow::startFilm()
{
    // Starting the timer before the reset does no harm: the event loop delivers its first timeout
    // only after this function has returned.
    m_timer->start();
    m_stage = 0;
    m_t = 0;
    // Objects, crane and result go back to their starting state, so a replay looks like the first
    // run.
    m_objects->reset();
    m_hook->move(RestingHook);
    m_rope->move(RestingRope);
    m_hook->hide();
    m_rope->hide();
    resultTens->hide();
    resultOnes->hide();
}

void IntroWindow::advanceFilm()
{
    const Stage& current = stages().at(m_stage);
    // The tick is counted before moving, so move sees 1 to length; with length 50, tick 50 moves,
    // then ends the stage, and the next stage starts at tick 0.
    ++m_t;
    move(m_t);
    if (m_t < current.length)
        return;
    endStage();
    // The last stage's endStage closes the window; m_stage stays at it, and hiding stops the
    // timer.
    if (m_stage == LastStage)
        return;
    ++m_stage;
    m_t = 0;
}

void IntroWindow::move(int t)
{
    const Stage& current = stages().at(m_stage);
    switch (current.motion) {
    case Motion::Train:
        // Only x follows the stage; wagons and the stage's travelling blocks are then placed from
        // the locomotive's new left edge.
        m_locomotive->move(position(current, t), m_locomotive->y());
        m_objects->placeTrain(m_locomotive->x(), current.trainBlocks);
        break;
    case Motion::Lower: {
        const int y = position(current, t);
        // Hook and rope keep the x at which the previous stage left them.
        m_hook->move(m_hook->x(), y - HookOffset);
        m_rope->move(m_rope->x(), y - RopeLength);
        break;
    }
    case Motion::Carry:
        placeCrane(cranePoint(current, t));
        // The hanging blocks use the same crane point as hook and rope, so they travel with it.
        m_objects->hang(current.firstCarried, current.carried, cranePoint(current, t));
        break;
    case Motion::Return:
        placeCrane(cranePoint(current, t));
        break;
    }
}

void IntroWindow::placeCrane(QPoint crane)
{
    // The offsets centre the 7-wide hook and the 3-wide rope on the point; the rope, 450 high,
    // ends exactly at the point.
    m_hook->move(crane.x() - HookOffset, crane.y() - HookOffset);
    m_rope->move(crane.x() - RopeOffset, crane.y() - RopeLength);
}

void IntroWindow::endStage()
{
    const Stage& current = stages().at(m_stage);
    switch (m_stage) {
    case TrainArrives:
        // The train is placed once more at its final position; stack and wall appear, and the
        // crane shows only after the pause.
        m_objects->placeTrain(m_locomotive->x(), current.trainBlocks);
        m_objects->showStack(true);
        m_wall->show();
        pause();
        m_rope->show();
        m_hook->show();
        return;
    case LastCarry:
        // The last carry loads and shows the result, then after the pause removes crane, stack,
        // wall and version label before the final stage.
        m_objects->load(current.firstCarried, current.carried, current.firstLoaded, m_locomotive->x());
        resultTens->show();
        resultOnes->show();
        pause();
        m_rope->hide();
        m_hook->hide();
        m_objects->showStack(false);
        m_wall->hide();
        m_version->hide();
        return;
    case LastStage:
        // close hides the window, which stops the timer through hideEvent.
        close();
        return;
    default:
        break;
    }
    // Every other carry loads its blocks; a full column carried leaves a gap for the ones, e.g.
    // firstCarried 80 gives the column's left 20 * 8 - 37 = 123.
    if (current.motion == Motion::Carry) {
        m_objects->load(current.firstCarried, current.carried, current.firstLoaded, m_locomotive->x());
        if (current.carried == StackColumnOfTens)
            m_objects->closeUpOnes(stackBlockHome(current.firstCarried).x());
    }
    // Every stage without its own case ends with this pause, carry or not.
    pause();
}

void IntroWindow::pause()
{
    // repaint paints at once instead of scheduling an update, so the state just reached is on
    // screen while the clock waits.
    repaint();
    m_clock.wait(Pause);
}

void IntroWindow::endIntro()
{
    // The button ends the film the same way its last stage does.
    close();
}
