// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/MainWindow.h"

#include "assets/PictureNames.h"
#include "introwindow/IntroWindow.h"
#include "mainwindow/ExercisePanel.h"
#include "mainwindow/FrogLadders.h"
#include "learningrecord/LearningRecord.h"
#include "mainwindow/FullScreen.h"
#include "mainwindow/GoalPanel.h"
#include "mainwindow/Menus.h"
#include "mainwindow/StatusLine.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "scene/Scene.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "sound/SoundFiles.h"
#include "sound/SoundRule.h"
#include "storage/Unscramble.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <limits>

namespace {

constexpr auto StoredTitle = "Ukreeuboh - Disuvozbdpfhh fyf 100";

const QColor CommentColor(255, 0, 0);
const QColor HeadMathsColor(128, 128, 128);

// Both are passed to the clock's wait: FrogPause after each frog movement or sound, GoalPause
// while the goal panel is shown before the scene's goal.
constexpr int FrogPause = 500;
constexpr int GoalPause = 3000;

const QColor RightCraneText(128, 0, 0);

} // namespace

// The game draws its exercises with the process-wide random source.
MainWindow::MainWindow(const MainWindowServices& services, QWidget* parent)
    : QWidget(parent),
      m_settings(services.settings),
      m_settingsFile(services.settingsFile),
      m_dialogs(services.dialogs),
      m_clock(services.clock),
      m_record(services.record),
      m_soundPlayer(services.soundOutput),
      m_game(services.settings, processRandom()),
      m_windows(*this, services.settings, services.settingsFile, services.dialogs, services.clock),
      m_scoreFile(services.dialogs, services.clock)
{
    setObjectName(QStringLiteral("mainWindow"));
    setFixedSize(ClientSize);
    setFont(uiFont(FontSize::Pt8));

    // Everything the pupil sees lies on the face, which a full screen centres.
    m_face = new QWidget(this);
    m_face->setObjectName(QStringLiteral("face"));
    m_face->setFixedSize(ClientSize);
    m_fullScreen = new FullScreen(*this, *m_face);
    m_ladders = new FrogLadders(m_face);
    m_statusLine = new StatusLine(m_face);
    m_exercisePanel = new ExercisePanel(m_face);
    buildButtons();
    m_menus = new Menus(*m_face);
    m_menu = m_menus->menu;
    m_smallMenu = m_menus->smallMenu;
    connect(m_menus, &Menus::settingsRequested, this, &MainWindow::openSettings);
    connect(m_menus, &Menus::quitRequested, this, &MainWindow::quitProgram);
    connect(m_menus, &Menus::saveRequested, this, &MainWindow::saveScore);
    connect(m_menus, &Menus::loadRequested, this, &MainWindow::loadScore);
    connect(m_menus, &Menus::infoRequested, this, &MainWindow::openInfo);
    m_goalPanel = new GoalPanel(m_face, QString::fromLatin1(Pictures::GoalLettering));

    // Enter in the answer field and "Fertig" both lead to the same check.
    connect(m_exercisePanel, &ExercisePanel::answerEntered, this, &MainWindow::checkAnswer);
    connect(m_exercisePanel->doneButton, &QPushButton::clicked, this, &MainWindow::checkAnswer);
    connect(m_nextButton, &QPushButton::clicked, this, &MainWindow::nextExercise);
    connect(m_symbolicButton, &QPushButton::clicked, this, &MainWindow::showScene);

    // Only preparations happen here; the start itself waits until the window is first seen.
    prepareStart();
    // The fixed-size window is centred in the screen's available area.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

MainWindow::~MainWindow() = default;

void MainWindow::buildButtons()
{
    m_symbolicButton = makeButton(m_face, QStringLiteral("symbolicButton"), {528, 168, 257, 60},
                                   QStringLiteral("Symbolisch Rechnen"), Pictures::SymbolicButton, {48, 32});
    m_nextButton = makeButton(m_face, QStringLiteral("nextButton"), {416, 266, 249, 60},
                                   QStringLiteral("Nächste Aufgabe"), Pictures::NextButton);
    m_symbolicButton->hide();
    m_nextButton->hide();

    m_mentalArithmeticLabel = makeLabel(m_face, QStringLiteral("mentalArithmeticLabel"), {528, 240, 257, 25},
                             QStringLiteral("Jetzt musst Du im Kopf rechnen!"));
    m_mentalArithmeticLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_mentalArithmeticLabel->setFont(uiFont(FontSize::Pt10, true));
    setTextColor(m_mentalArithmeticLabel, HeadMathsColor);
    m_mentalArithmeticLabel->hide();

    m_commentLabel = makeLabel(m_face, QStringLiteral("commentLabel"), {296, 416, 489, 16});
    m_commentLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_commentLabel->setFont(uiFont(FontSize::Pt10, true));
    setTextColor(m_commentLabel, CommentColor);
}

void MainWindow::prepareStart()
{
    randomize(m_clock);
    setWindowTitle(unscramble(QString::fromLatin1(StoredTitle), QString::fromLatin1(TitleKey)));
    // The numbered praise and error sounds are counted once here; chooseNumberedSound later picks
    // among that many.
    m_praiseSoundCount = countNumberedSounds(SoundFile::praisePrefix);
    m_errorSoundCount = countNumberedSounds(SoundFile::errorPrefix);
    m_commentLabel->setText(unscramble(QString(), QString::fromLatin1(TitleKey)));
    // Cleared by startAfterFirstExposure, which can be reached twice and must run once.
    m_startPending = true;
}

void MainWindow::startAfterFirstExposure()
{
    if (!m_startPending)
        return;
    m_startPending = false;
    // Drawn from its SVG at four sizes: after the window's first picture.
    setWindowIcon(QIcon(QString::fromLatin1(Pictures::WindowIcon)));
    IntroWindow& film = m_windows.intro(); // made first: its version label counts the starts before this one
    // The start count stops at the largest int rather than overflowing.
    if (m_settings.startCount < std::numeric_limits<int>::max())
        ++m_settings.startCount;
    m_settingsFile.saveSettings();
    // The record opens a run with this start's count and time.
    m_record.startRun(m_settings.startCount, m_clock.now());
    film.play(m_dialogs);
    m_ladders->show();
    m_smallMenu->hide();
    m_statusLine->show();
    m_menu->show();
    newGame();
}

void MainWindow::newGame()
{
    m_game.restart();
    // No levels are shown before the first exercise.
    m_statusLine->showLevels(QString());
    m_nextButton->setText(QStringLiteral("S T A R T"));
    // Spaced for the eye; a screen reader would spell it letter by letter.
    m_nextButton->setAccessibleName(QStringLiteral("Start"));
    // finishExercise shows the button, now labelled START, and the counters.
    finishExercise();
}

void MainWindow::setScore(const Score& score)
{
    // Only the score changes; the current counters are kept.
    m_game.resume(score, counters());
    m_ladders->rest(score);
}

void MainWindow::saveScore()
{
    const int score = m_game.score().value();
    // Neither a zero score nor the goal is saved; both are refused with a message.
    if (score == 0) {
        m_dialogs.error(QStringLiteral("Der aktuelle Punktestand beträgt Null und braucht nicht gespeichert zu werden!"));
        return;
    }
    if (score == Score::Goal) {
        m_dialogs.error(QStringLiteral("Der aktuelle Punktestand beträgt 100 und kann nicht gespeichert werden!"));
        return;
    }
    // An empty path means nothing was saved, so the run is named only after a real file.
    const QString saved = m_scoreFile.saveToChosenFile({score, counters().exercisesWorked, counters().rightFirstTime});
    if (!saved.isEmpty())
        m_record.nameRun(saved, m_clock.now());
}

void MainWindow::loadScore()
{
    const QString path = m_dialogs.getOpenFileName(ScoreFile::openDialog());
    if (path.isEmpty())
        return;
    const std::optional<SavedScore> loaded = m_scoreFile.load(path);
    if (!loaded)
        return;
    // The counters come from the file as well, so a resumed game goes on counting where it was
    // saved.
    m_game.resume(Score::fromValue(loaded->score), {loaded->exercisesWorked, loaded->rightFirstTime});
    m_record.nameRun(path, m_clock.now());
    m_ladders->rest(score());
    // The file is removed once loaded, so the same saved score cannot be resumed a second time.
    m_scoreFile.remove(path);
    finishExercise();
}

void MainWindow::nextExercise()
{
    // Without a level for the current score the program cannot go on: the error names the score,
    // and the window closes.
    if (!m_game.drawNext()) {
        m_dialogs.error(QStringLiteral("Bei Aufgabe %1 konnte kein Schwierigkeitsgrad ermittelt werden.").arg(score().value()));
        close();
        return;
    }
    m_statusLine->showLevels(m_game.levelStatus());
    m_nextButton->setText(QStringLiteral("Nächste Aufgabe"));
    m_nextButton->setAccessibleName(QString()); // read from its text again
    m_nextButton->hide();
    // When symbolic work is not allowed, the button stays visible but disabled and the
    // mental-arithmetic hint shows; level-one exercises hide the button altogether.
    const bool symbolic = m_game.symbolicAllowed();
    m_symbolicButton->setEnabled(symbolic);
    m_symbolicButton->setVisible(!exercise().levelOne());
    m_mentalArithmeticLabel->setVisible(!symbolic);
    m_exercisePanel->showExercise(exercise());
    // The start time is kept for the record line written with the answer.
    m_exerciseShownAt = m_clock.now();
    // Level-one exercises are worked in the scene only, so it opens at once.
    if (exercise().levelOne())
        showScene();
}

Scene& MainWindow::scene()
{
    // Made when the pupil first asks for it, not at start.
    if (!m_scene) {
        m_scene = std::make_unique<Scene>(*this, *m_face);
        // The filter below watches the scene panel appearing and disappearing to hide or show the
        // large menu.
        m_scene->objects().panel->installEventFilter(this);
    }
    return *m_scene;
}

bool MainWindow::sceneShown() const
{
    return m_scene && m_scene->isShown();
}

void MainWindow::showScene()
{
    const ExerciseState& shown = exercise();
    scene().showExercise({shown.first, shown.second, shown.addition, shown.levelOne(), shown.craneAllowed});
}

void MainWindow::checkAnswer()
{
    // Without a scene no blocks have been moved.
    const int moved = m_scene ? m_scene->movedBlocks() : 0;
    const std::optional<Game::Verdict> verdict = m_game.judge(m_exercisePanel->answer->text(), moved);
    // Without a verdict, nothing is recorded, shown or scored.
    if (!verdict)
        return;
    // Every judged answer is recorded, the wrong ones too, with the time since the exercise was
    // shown.
    m_record.write(RecordLine::answer(exercise(), *verdict, sceneShown(), moved, m_exerciseShownAt, m_clock.now()));
    if (verdict->correct)
        answeredRight(moved, verdict->trainRight);
    else
        answeredWrong(moved, verdict->trainRight);
}

void MainWindow::answeredRight(int moved, bool trainRight)
{
    m_exercisePanel->showRight(exercise());

    if (sceneShown() && trainRight) {
        // The pupil calculated with the crane: the train leaves with the blocks, then the point.
        m_scene->setCaption(QStringLiteral("RICHTIG! ") + movedBlocksText(moved, exercise().addition), RightCraneText);
        // No point is given here; departureEnded grants it.
        m_scene->departAfterRightResult();
        return;
    }
    // Otherwise the scene closes, the ladders come back, and after a pause the point is given
    // straight away.
    if (m_scene)
        m_scene->closeWithoutDeparture();
    m_ladders->show();
    m_smallMenu->hide();
    repaint();
    m_clock.wait(FrogPause);
    departureEnded();
}

void MainWindow::answeredWrong(int moved, bool trainRight)
{
    m_exercisePanel->showWrong(exercise());
    // With the scene open, the outcome depends on the train; a counting exercise and an exercise
    // without the scene take only a point off.
    if (sceneShown() && !exercise().counting()) {
        if (trainRight) {
            // A rightly loaded train with a wrong number: the point goes, with a sound, and a
            // message explains why.
            losePoint(true);
            m_dialogs.showMessage(MessageKind::Plain, QStringLiteral("Falsche Eingabe !!!"),
                                  QStringLiteral("Der Zug ist richtig beladen aber das eingegebene Ergebnis ist falsch."));
        } else {
            // With blocks moved the scene's own sounds tell the pupil.
            losePoint(moved == 0);
            // The blocks are sent back so that the exercise can be tried again.
            m_scene->sendTrainBackAndRepeat();
        }
    } else {
        losePoint(true);
    }
    // Each wrong answer leaves the exercise open for another try.
    m_exercisePanel->offerAnotherTry();
}

void MainWindow::finishExercise()
{
    m_nextButton->show();
    m_symbolicButton->hide();
    m_mentalArithmeticLabel->hide();
    // Once the goal has hidden the panel, the focus is left where it is.
    if (!m_exercisePanel->isHidden())
        m_nextButton->setFocus();
    m_statusLine->showCounters(counters());
}

void MainWindow::gainPoint()
{
    // The praise sound plays while the frog is in the air.
    m_ladders->climb(m_game.score(), [this] {
        playSound(chooseNumberedSound(SoundFile::praisePrefix, m_praiseSoundCount, processRandom()));
        m_clock.wait(FrogPause);
    });
    if (score().value() == Score::Goal)
        reachGoal();
}

void MainWindow::reachGoal()
{
    // At the goal the game ends: "Nächste Aufgabe" is disabled and the menus offer only quitting.
    m_nextButton->setEnabled(false);
    m_ladders->hide();
    m_goalPanel->show();
    m_menus->offerOnlyQuitting();
    m_exercisePanel->hide();
    m_statusLine->hide();
    m_mentalArithmeticLabel->hide();
    m_goalPanel->showResult(counters().exercisesWorked, counters().rightFirstTime);
    playGoalFanfare(m_soundPlayer);
    repaint();
    m_clock.wait(GoalPause);
    // scene() makes the scene if the pupil never opened it.
    scene().goal().goalReached();
}

void MainWindow::losePoint(bool sound)
{
    // The sound is chosen before the lambda, which captures it and sound by reference.
    const QString errorSound = chooseNumberedSound(SoundFile::errorPrefix, m_errorSoundCount, processRandom());
    const auto pause = [&] {
        if (sound) {
            playSound(errorSound);
            m_clock.wait(FrogPause);
        }
    };
    // At zero, or with deduction switched off, the score stays and only the sound plays; for
    // example, a wrong answer at score 0 moves no frog.
    if (score().value() == 0 || !m_settings.pointDeduction)
        pause();
    else
        m_ladders->fall(m_game.score(), pause);
}

bool MainWindow::playSound(const QString& file)
{
    // The global playSound decides from the sound setting whether anything is heard.
    return ::playSound(m_soundPlayer, m_settings.sound, file);
}

void MainWindow::hideSymbolicButton()
{
    m_symbolicButton->hide();
}

void MainWindow::focusAnswer(bool loading)
{
    m_exercisePanel->focusAnswer(loading);
}

void MainWindow::showLadders(bool shown)
{
    m_ladders->setVisible(shown);
}

void MainWindow::showSmallMenu(bool shown)
{
    m_smallMenu->setVisible(shown);
}

void MainWindow::departureEnded()
{
    gainPoint();
    // At the goal, reachGoal has already hidden the exercise, so the "Nächste Aufgabe" button is
    // not offered again: 99 plus one point ends here.
    if (score().value() < Score::Goal)
        finishExercise();
}

void MainWindow::openSettings()
{
    m_windows.openSettings();
    focusAwaitedAnswer();
}

void MainWindow::openInfo()
{
    m_windows.openInfo();
    focusAwaitedAnswer();
}

// Back from a window opened during an exercise, the pupil types on where they left off.
void MainWindow::focusAwaitedAnswer()
{
    // The focus returns only while an answer is still awaited; in a loading exercise it goes to
    // "Fertig".
    if (m_exercisePanel->awaitsAnswer())
        focusAnswer(exercise().loading());
}

bool MainWindow::confirmClose()
{
    const int score = this->score().value();
    // Closing at a score of 0 or at the goal asks nothing, since there is nothing left to lose.
    return score == 0 || score == Score::Goal || m_dialogs.askQuestion(QStringLiteral("Programm beenden?"));
}

int MainWindow::run(bool fillScreen)
{
    // Queued, so that the close has ended before every event loop is left.
    connect(this, &MainWindow::closed, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    // enter() shows the window itself, full screen.
    if (fillScreen)
        m_fullScreen->enter();
    else
        show();
    return QApplication::exec();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !m_pictured) {
        // The pupil sees the window first; the intro and the start count follow at once.
        m_pictured = true;
        // The window's first expose is delivered here first, so its picture is drawn before the
        // intro runs; returning true keeps it from being delivered a second time.
        QCoreApplication::sendEvent(watched, event);
        startAfterFirstExposure();
        return true;
    }
    if (m_scene && watched == m_scene->objects().panel) {
        // The scene covers the large menu whole; hidden beneath it, the menu takes no focus and no key.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            m_menu->setVisible(event->type() == QEvent::HideToParent);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Without a window manager the window may never become active: its first exposure starts
    // the program too. The start-up steps guard themselves, so asking twice is harmless.
    if (!m_pictured)
        windowHandle()->installEventFilter(this);
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Activation can start the program as well, but only after the first picture.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_pictured)
        startAfterFirstExposure();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // If the pupil declines, the window stays open.
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Clicks that waited through a pause must not open a window over the closing one.
    setEnabled(false);
    // run() connected this signal to a queued exit of the application.
    emit closed();
}
