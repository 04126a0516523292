// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MainWindow.h"

#include "app/ExercisePanel.h"
#include "app/FrogLadders.h"
#include "app/GoalPanel.h"
#include "app/Menus.h"
#include "platform/Widgets.h"
#include "app/scene/BlockCounts.h"
#include "app/scene/Scene.h"
#include "assets/PictureNames.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "platform/PictureWidget.h"
#include "screens/InfoWindow.h"
#include "screens/IntroWindow.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsDialog.h"
#include "settings/PasswordDialog.h"
#include "sound/SoundFiles.h"
#include "sound/SoundRule.h"
#include "storage/Unscramble.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <limits>

namespace {

// The constructor fixes the window at this size, so the absolute widget rectangles used below
// always fit inside it.
constexpr QSize ClientSize{792, 573};
// The answer field's key filter works on characters, as typed: Enter is character 13, and
// below 32 lie the control keys.
constexpr QChar EnterKey(13);
// In answerKeyPressed, characters from this code upward are checked as printable; lower ones such
// as Backspace pass unfiltered.
constexpr QChar FirstPrintable(32);
// createControls unscrambles this with TitleKey to get the window title.
constexpr auto StoredTitle = "Ukreeuboh - Disuvozbdpfhh fyf 100";

const QColor CommentColor(255, 0, 0);
const QColor HeadMathsColor(128, 128, 128);

// Handed to m_clock.wait after a frog move or a sound, so the pupil sees and hears each step
// before the next one.
constexpr int FrogPause = 500;
// The longer wait in reachGoal between the goal panel with its fanfare and the scene's goal
// sequence.
constexpr int GoalPause = 3000;

// Shifts the drawn result digits right and down from the answer field's corner, so they stand
// where the hidden field was.
constexpr int ResultOffset = 2;
const QColor RightCraneText(128, 0, 0);

} // namespace

// Every service is held by reference, so the objects named in MainWindowServices must outlive the
// window.
MainWindow::MainWindow(const MainWindowServices& services, QWidget* parent)
    : QWidget(parent),
      m_settings(services.settings),
      m_settingsFile(services.settingsFile),
      m_dialogs(services.dialogs),
      m_clock(services.clock),
      m_soundPlayer(services.soundOutput),
      m_generator(processRandom()),
      m_windows(*this, services.settings, services.settingsFile, services.dialogs, services.clock),
      m_scoreFile(services.dialogs, services.clock)
{
    setObjectName(QStringLiteral("mainWindow"));
    setFixedSize(ClientSize);
    setFont(uiFont(FontSize::Pt8));
    setWindowIcon(QIcon(QString::fromLatin1(Pictures::WindowIcon)));

    // The ladders, status line, exercise panel and buttons are built before the connects below,
    // which dereference their pointers.
    m_ladders = new FrogLadders(this);
    buildStatus();
    m_exercisePanel = new ExercisePanel(this);
    buildButtons();
    m_menus = new Menus(*this);
    m_menu = m_menus->menu;
    m_smallMenu = m_menus->smallMenu;
    connect(m_menus, &Menus::settingsRequested, this, &MainWindow::openSettings);
    connect(m_menus, &Menus::quitRequested, this, &MainWindow::quitProgram);
    connect(m_menus, &Menus::saveRequested, this, &MainWindow::saveScore);
    connect(m_menus, &Menus::loadRequested, this, &MainWindow::loadScore);
    connect(m_menus, &Menus::infoRequested, this, &MainWindow::openInfo);
    m_goalPanel = new GoalPanel(this, QString::fromLatin1(Pictures::GoalLettering));

    // Any edit of the answer goes to answerEdited; the event filter installed next screens the
    // keys before the field sees them.
    connect(m_exercisePanel->answer, &QLineEdit::textChanged, this, &MainWindow::answerEdited);
    m_exercisePanel->answer->installEventFilter(this);
    connect(m_exercisePanel->doneButton, &QPushButton::clicked, this, &MainWindow::checkAnswer);
    connect(m_nextButton, &QPushButton::clicked, this, &MainWindow::nextExercise);
    connect(m_symbolicButton, &QPushButton::clicked, this, &MainWindow::showScene);

    // Runs once every widget exists, because it writes the comment label and arms the first
    // activation.
    createControls();
    // Centres the fixed-size window on the screen's available area.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

MainWindow::~MainWindow() = default;

void MainWindow::buildStatus()
{
    m_statusLine = makePanel(this, QStringLiteral("statusLine"), {296, 8, 489, 28}, Bevel::Raised);
    m_levelLabel = makeStatusBox(m_statusLine, QStringLiteral("levelLabel"), {4, 4, 163, 20});
    m_exercisesWorkedLabel = makeStatusBox(m_statusLine, QStringLiteral("exercisesWorkedLabel"), {171, 4, 152, 20},
                                         QStringLiteral("bearbeitete Aufgaben: 0"));
    m_rightFirstTimeLabel = makeStatusBox(m_statusLine, QStringLiteral("rightFirstTimeLabel"), {327, 4, 158, 20},
                                      QStringLiteral("auf Anhieb richtig gelöst: 0"));
}

void MainWindow::buildButtons()
{
    m_symbolicButton = makeButton(this, QStringLiteral("symbolicButton"), {528, 168, 257, 60},
                                   QStringLiteral("Symbolisch Rechnen"), Pictures::SymbolicButton, {48, 32});
    m_nextButton = makeButton(this, QStringLiteral("nextButton"), {416, 266, 249, 60},
                                   QStringLiteral("Nächste Aufgabe"), Pictures::NextButton);
    m_symbolicButton->hide();
    m_nextButton->hide();

    m_mentalArithmeticLabel = makeLabel(this, QStringLiteral("mentalArithmeticLabel"), {528, 240, 257, 25},
                             QStringLiteral("Jetzt musst Du im Kopf rechnen!"));
    m_mentalArithmeticLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_mentalArithmeticLabel->setFont(uiFont(FontSize::Pt10, true));
    setTextColor(m_mentalArithmeticLabel, HeadMathsColor);
    m_mentalArithmeticLabel->hide();

    m_commentLabel = makeLabel(this, QStringLiteral("commentLabel"), {296, 416, 489, 16});
    m_commentLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_commentLabel->setFont(uiFont(FontSize::Pt10, true));
    setTextColor(m_commentLabel, CommentColor);
}

void MainWindow::createControls()
{
    // Seeds the random numbers from the clock before any exercise or sound is drawn.
    randomize(m_clock);
    setWindowTitle(unscramble(QString::fromLatin1(StoredTitle), QString::fromLatin1(TitleKey)));
    // These counts of numbered praise and error sounds bound the random choice in gainPoint and
    // losePoint.
    m_rightCount = countNumberedSounds(SoundFile::praisePrefix);
    m_wrongCount = countNumberedSounds(SoundFile::errorPrefix);
    m_commentLabel->setText(unscramble(QString(), QString::fromLatin1(TitleKey)));
    // Arms activate, which runs its start-up steps only once.
    m_firstActivation = true;
}

void MainWindow::activate()
{
    // activate is reached both from showEvent's queued call and from every activation change; this
    // flag lets only the first call through.
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    IntroWindow& film = m_windows.intro(); // made first: its version label counts the starts before this one
    // Saturating increment: at the int maximum the count stays where it is instead of overflowing.
    if (m_settings.startCount < std::numeric_limits<int>::max())
        ++m_settings.startCount;
    // The new start count is written out before the intro film runs.
    m_settingsFile.saveSettings();
    // Blocks until the intro window closes; only then do the ladders, status line and large menu
    // appear and a new game begin.
    m_dialogs.execModal(film);
    m_ladders->show();
    m_smallMenu->hide();
    m_statusLine->show();
    m_menu->show();
    newGame();
}

// Starts from a score of 0 with zeroed counters and no previous numbers; finishExercise then shows
// the START button and the zero counts.
void MainWindow::newGame()
{
    m_score = Score{};
    // With none in both fields, no numbers are barred for the first exercise drawn.
    m_exercise.previousFirst = PreviousNumbers::none;
    m_exercise.previousSecond = PreviousNumbers::none;
    m_counters = Counters{};
    m_levelLabel->clear();
    m_nextButton->setText(QStringLiteral("S T A R T"));
    finishExercise();
}

void MainWindow::setScore(const Score& score)
{
    // Puts the frogs at rest for the new score, without a jump or a fall.
    m_score = score;
    m_ladders->rest(score);
}

// Scores of 0 and of the goal are refused with a message, so only 1..99 reach the file dialog.
void MainWindow::saveScore()
{
    const int score = m_score.value();
    if (score == 0) {
        m_dialogs.error(QStringLiteral("Der aktuelle Punktestand beträgt Null und braucht nicht gespeichert zu werden!"));
        return;
    }
    if (score == Score::Goal) {
        m_dialogs.error(QStringLiteral("Der aktuelle Punktestand beträgt 100 und kann nicht gespeichert werden!"));
        return;
    }
    const QString path = m_dialogs.getSaveFileName(ScoreFile::saveDialog());
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The counters are saved with the score, so loading restores the status line as well.
    m_scoreFile.save(path, {score, m_counters.exercisesWorked, m_counters.rightFirstTime});
}

// A cancelled or failed load changes nothing; on success the counters and the score are replaced,
// the file is removed, and finishExercise shows the next button and the loaded counts.
void MainWindow::loadScore()
{
    const QString path = m_dialogs.getOpenFileName(ScoreFile::openDialog());
    if (path.isEmpty())
        return;
    const std::optional<SavedScore> loaded = m_scoreFile.load(path);
    if (!loaded)
        return;
    m_counters = {loaded->exercisesWorked, loaded->rightFirstTime};
    setScore(Score::fromValue(loaded->score));
    m_scoreFile.remove(path);
    finishExercise();
}

// The current score s selects which levels and aids the settings enable; the generator then draws
// one exercise from the active levels and is given the previous numbers to avoid.
void MainWindow::nextExercise()
{
    const int s = scoreIndex();
    ExerciseGenerator::LevelFlags active{};
    ExerciseGenerator::LevelOperations operations{};
    // Levels count from 1 but the arrays from 0: level 1 fills index 0, level LevelCount the last
    // index.
    for (int level = 1; level <= LevelCount; ++level) {
        active[static_cast<std::size_t>(level - 1)] = m_settings.levelActive(level, s);
        operations[static_cast<std::size_t>(level - 1)] = {m_settings.allowAddition[level], m_settings.allowSubtraction[level]};
    }
    const std::optional<Exercise> drawn = m_generator.draw(active, operations, {m_exercise.previousFirst, m_exercise.previousSecond});
    // With no level active for this score the error names the score and the window closes; close
    // goes through closeEvent, which asks first when the score lies between 1 and 99.
    if (!drawn) {
        m_dialogs.error(QStringLiteral("Bei Aufgabe %1 konnte kein Schwierigkeitsgrad ermittelt werden.").arg(s));
        close();
        return;
    }
    m_levelLabel->setText(ExerciseGenerator::levelStatusText(active));
    // Set before the copy below, which overwrites only the Exercise part and leaves this field as
    // it is.
    m_exercise.colouredDigits = m_settings.aidOn(Aid::ColouredDigits, s);
    m_exercisePanel->answer->clear();
    m_exercisePanel->answer->show();
    m_exercisePanel->hideDigits();

    // Copies just the Exercise base; previous numbers, aids and the attempt flag of ExerciseState
    // keep their values.
    static_cast<Exercise&>(m_exercise) = *drawn;
    // Level 1 always allows the crane; higher levels only while the crane aid is on for this
    // score.
    m_exercise.craneAllowed = m_exercise.levelOne() || m_settings.aidOn(Aid::Crane, s);
    if (m_exercise.levelOne())
        m_exercisePanel->showLevel1(m_exercise.addition, m_exercise.second);
    else
        m_exercisePanel->showArithmetic(m_exercise.first, m_exercise.second, m_exercise.addition, m_exercise.colouredDigits);

    m_nextButton->setText(QStringLiteral("Nächste Aufgabe"));
    m_nextButton->hide();
    m_exercisePanel->doneButton->hide();
    m_symbolicButton->show();
    // More than 100 blocks cannot stand on the train: such an exercise is worked in the head.
    const bool fitsTheTrain = m_exercise.first <= BlocksPerSide;
    const bool symbolic = (m_settings.aidOn(Aid::BlocksOnTrain, s) || m_settings.aidOn(Aid::Crane, s)) && fitsTheTrain;
    m_symbolicButton->setEnabled(symbolic);
    m_mentalArithmeticLabel->setVisible(!symbolic);
    m_exercisePanel->show();
    m_exercisePanel->tick->hide();

    // Remembered now so the next draw does not repeat this exercise's numbers.
    m_exercise.previousFirst = m_exercise.first;
    m_exercise.previousSecond = m_exercise.second;
    // Reset for the new exercise; checkAnswer clears it at the first check, so only a first right
    // answer raises rightFirstTime.
    m_exercise.firstAttempt = true;
    // A loaded count may stand at the limit.
    if (m_counters.exercisesWorked < std::numeric_limits<int>::max())
        ++m_counters.exercisesWorked;
    const bool loading = m_exercise.loading();
    // Loading has no typed answer, so only the other kinds put the focus in the answer field.
    if (!loading)
        m_exercisePanel->answer->setFocus();
    // Level-1 exercises go straight to the scene without the symbolic button; loading gets the
    // done button at once, since no typing will reveal it.
    if (m_exercise.levelOne()) {
        if (loading)
            m_exercisePanel->doneButton->show();
        m_symbolicButton->hide();
        showScene();
    }
}

// Kept for the rest of the run once made; the filter on its panel lets eventFilter hide the large
// menu while the scene is shown.
Scene& MainWindow::scene()
{
    // Made when the pupil first asks for it, not at start.
    if (!m_scene) {
        m_scene = std::make_unique<Scene>(*this, *this);
        m_scene->objects().panel->installEventFilter(this);
    }
    return *m_scene;
}

bool MainWindow::sceneShown() const
{
    // False as long as no scene has been made.
    return m_scene && m_scene->isShown();
}

void MainWindow::showScene()
{
    // Hands the scene the current numbers, the operation, the level-1 flag and the crane
    // permission, so m_exercise must already hold the drawn exercise.
    scene().showExercise({m_exercise.first, m_exercise.second, m_exercise.addition, m_exercise.levelOne(), m_exercise.craneAllowed});
}

// Enter checks the answer; any printable character outside ASCII 0..9 is nulled, which eventFilter
// turns into swallowing the key, while control characters below 32, such as Backspace, pass
// untouched.
void MainWindow::answerKeyPressed(QChar& Key)
{
    if (Key == EnterKey)
        checkAnswer();
    else if (Key >= FirstPrintable && (Key < QLatin1Char('0') || Key > QLatin1Char('9')))
        Key = QChar(); // other scripts' digits too: the answer is read as 0 to 9 only
}

// A shown cross goes as soon as the answer changes, and the done button returns, so a wrong answer
// can be corrected and checked again.
void MainWindow::answerEdited()
{
    if (!m_exercisePanel->cross->isHidden())
        m_exercisePanel->cross->hide();
    m_exercisePanel->doneButton->show();
}

// Example: for loading with second = 7, moving 7 blocks is right whatever the field holds; for
// every other exercise only the typed number compared with the solution decides, whatever the
// train carries.
void MainWindow::checkAnswer()
{
    const bool loading = m_exercise.loading();
    QLineEdit* answer = m_exercisePanel->answer;
    // An empty field is ignored for typed answers, so Enter on nothing neither uses the first
    // attempt nor costs a point.
    if (answer->text().isEmpty() && !loading)
        return;
    const bool first = m_exercise.firstAttempt;
    m_exercise.firstAttempt = false;

    // With no scene made, moved is 0, so trainRight holds only when the second number is 0.
    const int moved = m_scene ? m_scene->movedBlocks() : 0;
    const bool trainRight = moved == m_exercise.second;
    bool correct = trainRight;
    if (!loading) {
        bool isNumber = false;
        const int typed = answer->text().toInt(&isNumber, 10);
        if (!isNumber)
            return;
        correct = typed == m_exercise.solution;
    }

    if (correct) {
        if (first)
            ++m_counters.rightFirstTime;
        answeredRight(loading, moved, trainRight);
    } else {
        answeredWrong(loading, moved, trainRight);
    }
}

// Hides the field and the done button, draws the solution in the result row 2 where the field was,
// and shows the tick; the point then comes either with the scene's departure or right here.
void MainWindow::answeredRight(bool loading, int moved, bool trainRight)
{
    QLineEdit* answer = m_exercisePanel->answer;
    m_exercisePanel->doneButton->hide();
    answer->hide();
    if (!loading)
        m_exercisePanel->drawNumber(*m_exercise.solution, 2, answer->y() + ResultOffset, answer->x() + ResultOffset,
                           m_exercise.colouredDigits);
    m_exercisePanel->tick->show();

    if (sceneShown() && trainRight) {
        // The pupil calculated with the crane: the train leaves with the blocks, then the point.
        m_scene->setCaption(QStringLiteral("RICHTIG! ") + movedBlocksText(moved, m_exercise.addition), RightCraneText);
        m_scene->departAfterRightResult();
        return;
    }
    // Without a departing train the scene is closed and the ladders return; repaint shows the tick
    // before the blocking pause, and departureEnded then awards the point.
    if (m_scene)
        m_scene->closeWithoutDeparture();
    m_ladders->show();
    m_smallMenu->hide();
    repaint();
    m_clock.wait(FrogPause);
    departureEnded();
}

// For typed answers the cross replaces the done button at once; the point is then lost in one of
// three ways, depending on the scene and the train.
void MainWindow::answeredWrong(bool loading, int moved, bool trainRight)
{
    if (!loading) {
        m_exercisePanel->doneButton->hide();
        m_exercisePanel->cross->show();
        m_exercisePanel->repaint();
    }
    const bool counting = m_exercise.counting();
    // Counting exercises leave the scene branch, so their loss always comes with the sound.
    if (sceneShown() && !counting) {
        if (trainRight) {
            // The train is right but the typed result is not: the point goes with the sound, and a
            // message explains why.
            losePoint(true);
            m_dialogs.showMessage(MessageKind::Plain, QStringLiteral("Falsche Eingabe !!!"),
                                  QStringLiteral("Der Zug ist richtig beladen aber das eingegebene Ergebnis ist falsch."));
        } else {
            // With blocks moved the scene's own sounds tell the pupil.
            losePoint(moved == 0);
            // The scene sends the train back so the pupil can load it again.
            m_scene->sendTrainBackAndRepeat();
        }
    } else {
        losePoint(true);
    }
    QLineEdit* answer = m_exercisePanel->answer;
    // Selecting the wrong answer lets the next digits typed replace it.
    if (!answer->isHidden()) {
        answer->selectAll();
        answer->setFocus();
    }
}

// Ends the exercise: shows the next button, hides the symbolic button and the hint, and writes
// both counters into the status line.
void MainWindow::finishExercise()
{
    m_nextButton->show();
    m_symbolicButton->hide();
    m_mentalArithmeticLabel->hide();
    if (!m_exercisePanel->isHidden())
        m_nextButton->setFocus();
    m_exercisesWorkedLabel->setText(QStringLiteral("bearbeitete Aufgaben: %1").arg(m_counters.exercisesWorked));
    m_rightFirstTimeLabel->setText(QStringLiteral("auf Anhieb richtig gelöst: %1").arg(m_counters.rightFirstTime));
}

// FrogLadders gets the score and a step that plays a random praise sound and pauses; at the goal
// value reachGoal follows.
void MainWindow::gainPoint()
{
    m_ladders->climb(m_score, [this] {
        playSound(chooseNumberedSound(SoundFile::praisePrefix, m_rightCount, processRandom()));
        m_clock.wait(FrogPause);
    });
    if (m_score.value() == Score::Goal)
        reachGoal();
}

// Ends play at the goal: next button disabled, ladders, exercise panel and status line hidden,
// only quitting offered, and the goal panel shows both counters before the fanfare and the pause.
void MainWindow::reachGoal()
{
    m_nextButton->setEnabled(false);
    m_ladders->hide();
    m_goalPanel->show();
    m_menus->offerOnlyQuitting();
    m_exercisePanel->hide();
    m_statusLine->hide();
    m_mentalArithmeticLabel->hide();
    m_goalPanel->showResult(m_counters.exercisesWorked, m_counters.rightFirstTime);
    playGoalFanfare(m_soundPlayer);
    repaint();
    m_clock.wait(GoalPause);
    // Goes through scene(), so the scene is made here if the pupil never opened it.
    scene().goal().goalReached();
}

void MainWindow::losePoint(bool sound)
{
    // Chosen before the branch, so the same sound serves the plain pause and the fall.
    const QString errorSound = chooseNumberedSound(SoundFile::errorPrefix, m_wrongCount, processRandom());
    const auto pause = [&] {
        if (sound) {
            playSound(errorSound);
            m_clock.wait(FrogPause);
        }
    };
    // At a score of 0, or with point deduction off, the frog stays and only the optional sound and
    // pause run; otherwise the ladders fall and run the same step.
    if (m_score.value() == 0 || !m_settings.pointDeduction)
        pause();
    else
        m_ladders->fall(m_score, pause);
}

bool MainWindow::playSound(const QString& file)
{
    // Passes the sound setting along with the file to the shared playSound.
    return ::playSound(m_soundPlayer, m_settings.sound, file);
}

void MainWindow::hideSymbolicButton()
{
    m_symbolicButton->hide();
}

// Typed answers take the focus in the field; loading focuses the done button, but only while it is
// shown.
void MainWindow::focusAnswer(bool loading)
{
    if (!loading)
        m_exercisePanel->answer->setFocus();
    else if (!m_exercisePanel->doneButton->isHidden())
        m_exercisePanel->doneButton->setFocus();
}

void MainWindow::showLadders(bool shown)
{
    m_ladders->setVisible(shown);
}

void MainWindow::showSmallMenu(bool shown)
{
    m_smallMenu->setVisible(shown);
}

// Called when the scene's train has left, or directly by answeredRight; the next button returns
// only below the goal, since reachGoal ends play at 100.
void MainWindow::departureEnded()
{
    gainPoint();
    if (m_score.value() < Score::Goal)
        finishExercise();
}

void MainWindow::openSettings()
{
    // Unprotected settings open at once; protected ones only after the password dialog is
    // accepted, and in both cases a pending answer gets the focus back.
    if (!m_settings.passwordProtected || passwordEntered()) {
        m_windows.settingsDialog().showFirstPage();
        m_dialogs.execModal(m_windows.settingsDialog());
    }
    focusAwaitedAnswer();
}

bool MainWindow::passwordEntered()
{
    // Cleared each time, because the same dialog is reused for every request.
    m_windows.passwordDialog().clearEntry();
    return m_dialogs.execModal(m_windows.passwordDialog()) == QDialog::Accepted;
}

void MainWindow::openInfo()
{
    m_windows.info().showFirstPage();
    m_dialogs.execModal(m_windows.info());
    focusAwaitedAnswer();
}

// Back from a window opened during an exercise, the pupil types on where they left off.
void MainWindow::focusAwaitedAnswer()
{
    // An answer is awaited while the exercise panel is shown and the tick is not.
    const bool awaited = !m_exercisePanel->isHidden() && m_exercisePanel->tick->isHidden();
    if (awaited)
        focusAnswer(m_exercise.loading());
}

void MainWindow::quitProgram()
{
    close();
}

// Only a score between 1 and 99 makes the pupil confirm; at 0 or at the goal canClose keeps the
// value the caller gave it.
void MainWindow::checkBeforeClosing(bool& canClose)
{
    const int score = m_score.value();
    if (score == 0 || score == Score::Goal)
        return;
    canClose = m_dialogs.askQuestion(QStringLiteral("Programm beenden?"));
}

void MainWindow::coverMenu(bool covered)
{
    // eventFilter passes true on the scene panel's ShowToParent and false on its HideToParent.
    m_menu->setVisible(!covered);
}

int MainWindow::run()
{
    // Queued, so that the close has ended before every event loop is left.
    connect(this, &MainWindow::closed, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    show();
    // Returns the 0 passed to exit by the queued connection once the window has closed.
    return QApplication::exec();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Show and hide events of the scene panel only toggle the menu; they still go on to the base
    // class.
    if (m_scene && watched == m_scene->objects().panel) {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            coverMenu(event->type() == QEvent::ShowToParent);
        return QWidget::eventFilter(watched, event);
    }
    // Only key presses in the answer field are filtered; every other event goes to the base class.
    if (watched != m_exercisePanel->answer || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    QChar key;
    // Both Return and the keypad Enter become character 13, which answerKeyPressed treats as a
    // request to check.
    if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter)
        key = EnterKey;
    else if (!press->text().isEmpty())
        key = press->text().front();
    else
        return false; // cursor and other keys without a character
    answerKeyPressed(key);
    // True swallows the key, which happens when answerKeyPressed nulled it; Enter stays character
    // 13 and still reaches the field after the check.
    return key.isNull();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Without a window manager the window may never become active; the start-up steps guard
    // themselves, so asking twice is harmless.
    QMetaObject::invokeMethod(this, &MainWindow::activate, Qt::QueuedConnection);
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Every activation calls activate, but only the first one gets past its flag.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    // canClose starts true, so a score of 0 or 100 closes without a question.
    checkBeforeClosing(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    // Clicks that waited through a pause must not open a window over the closing one.
    setEnabled(false);
    // run has connected this signal to a queued application exit.
    emit closed();
}
