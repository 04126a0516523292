// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Unit1.h"

#include "app/ExercisePanel.h"
#include "app/GoalPanel.h"
#include "app/Menus.h"
#include "app/ScoreLadder.h"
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

// setFixedSize takes this size, so the absolute rectangles of the panels and buttons always fit
// inside the window.
constexpr QSize ClientSize{792, 573};
// The answer field's key filter works on characters, as typed: Enter is character 13, and
// below 32 lie the control keys.
constexpr QChar EnterKey(13);
// Characters from this code upward are checked as printable in EErgebnisKeyPress; lower ones such
// as Backspace pass unfiltered.
constexpr QChar FirstPrintable(32);
// FormCreate unscrambles this with TitleKey to get the window title.
constexpr auto StoredTitle = "Ukreeuboh - Disuvozbdpfhh fyf 100";

const QColor CommentColor(255, 0, 0);
const QColor HeadMathsColor(128, 128, 128);

// m_clock.wait takes this after each frog move or sound, so every step is seen and heard before
// the next one.
constexpr int FrogPause = 500;
// The longer wait in reachGoal between the goal panel with its fanfare and the scene's goal
// sequence.
constexpr int GoalPause = 3000;

// Offsets the drawn result digits from the answer field's corner, so they stand where the hidden
// field was.
constexpr int ResultOffset = 2;
const QColor RightCraneText(128, 0, 0);

} // namespace

// Each service is held by reference, so the objects in TForm1Services must outlive the form.
TForm1::TForm1(const TForm1Services& services, QWidget* parent)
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
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(ClientSize);
    setFont(uiFont(FontSize::Pt8));
    setWindowIcon(QIcon(QString::fromLatin1(Pictures::WindowIcon)));

    // The ladders, status, panel and buttons exist before the connects below dereference their
    // pointers.
    buildLadders();
    buildStatus();
    PAufgabe = new ExercisePanel(this);
    buildButtons();
    m_menus = new Menus(*this);
    PMenu = m_menus->PMenu;
    PMenuKlein = m_menus->PMenuKlein;
    connect(m_menus, &Menus::settingsRequested, this, &TForm1::BitBtn1Click);
    connect(m_menus, &Menus::quitRequested, this, &TForm1::quitProgram);
    connect(m_menus, &Menus::saveRequested, this, &TForm1::BitBtn2Click);
    connect(m_menus, &Menus::loadRequested, this, &TForm1::BitBtn3Click);
    connect(m_menus, &Menus::infoRequested, this, &TForm1::BitBtn10Click);
    PZiel = new GoalPanel(this, QString::fromLatin1(Pictures::GoalLettering));

    // Edits go to EErgebnisChange, and the event filter screens keys before the field sees them.
    connect(PAufgabe->EErgebnis, &QLineEdit::textChanged, this, &TForm1::EErgebnisChange);
    PAufgabe->EErgebnis->installEventFilter(this);
    connect(PAufgabe->BitBtnFertig, &QPushButton::clicked, this, &TForm1::PruefeErgebnis);
    connect(BitBtnNeueAufgabe, &QPushButton::clicked, this, &TForm1::BitBtnNeueAufgabeClick);
    connect(BitBtnDarstellung, &QPushButton::clicked, this, &TForm1::BitBtnDarstellungClick);

    // Runs after all widgets exist, since it writes LKommentar and arms the first activation.
    FormCreate();
    // Centres the fixed-size window on the screen's available area.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

TForm1::~TForm1() = default;

// The panel holding both frog ladders, with a border frame laid over them.
void TForm1::buildLadders()
{
    PFrosch = makePanel(this, QStringLiteral("PFrosch"), {8, 8, 273, 561}, Bevel::Border);
    PLeiterZehner = new ScoreLadder(PFrosch, ScoreLadder::Place::Tens);
    PanelLeiter = new ScoreLadder(PFrosch, ScoreLadder::Place::Ones);
    // The frame of PFrosch stays visible over the ladders.
    PFrosch->setFrameStyle(QFrame::NoFrame);
    // Made after the ladders, so as the later sibling it is stacked above them; being transparent
    // for the mouse, it lets clicks through to the ladders.
    auto* border = new QFrame(PFrosch);
    border->setGeometry(PFrosch->rect());
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TForm1::buildStatus()
{
    PStatus = makePanel(this, QStringLiteral("PStatus"), {296, 8, 489, 28}, Bevel::Raised);
    LSchwierigkeitsgrad = makeStatusBox(PStatus, QStringLiteral("LSchwierigkeitsgrad"), {4, 4, 163, 20});
    LBearbeiteteAufgaben = makeStatusBox(PStatus, QStringLiteral("LBearbeiteteAufgaben"), {171, 4, 152, 20},
                                         QStringLiteral("bearbeitete Aufgaben: 0"));
    LAufAnhiebRichtig = makeStatusBox(PStatus, QStringLiteral("LAufAnhiebRichtig"), {327, 4, 158, 20},
                                      QStringLiteral("auf Anhieb richtig gelöst: 0"));
}

void TForm1::buildButtons()
{
    BitBtnDarstellung = makeButton(this, QStringLiteral("BitBtnDarstellung"), {528, 168, 257, 60},
                                   QStringLiteral("Symbolisch Rechnen"), Pictures::SymbolicButton, {48, 32});
    BitBtnNeueAufgabe = makeButton(this, QStringLiteral("BitBtnNeueAufgabe"), {416, 266, 249, 60},
                                   QStringLiteral("Nächste Aufgabe"), Pictures::NextButton);
    BitBtnDarstellung->hide();
    BitBtnNeueAufgabe->hide();

    LKopfrechnen = makeLabel(this, QStringLiteral("LKopfrechnen"), {528, 240, 257, 25},
                             QStringLiteral("Jetzt musst Du im Kopf rechnen!"));
    LKopfrechnen->setAlignment(Qt::AlignRight | Qt::AlignTop);
    LKopfrechnen->setFont(uiFont(FontSize::Pt10, true));
    setTextColor(LKopfrechnen, HeadMathsColor);
    LKopfrechnen->hide();

    LKommentar = makeLabel(this, QStringLiteral("LKommentar"), {296, 416, 489, 16});
    LKommentar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LKommentar->setFont(uiFont(FontSize::Pt10, true));
    setTextColor(LKommentar, CommentColor);
}

void TForm1::FormCreate()
{
    // Seeds the random numbers from the clock before any exercise or sound is drawn.
    randomize(m_clock);
    setWindowTitle(unscramble(QString::fromLatin1(StoredTitle), QString::fromLatin1(TitleKey)));
    // The counts of numbered praise and error sounds bound the random choices in IncFrosch and
    // DecFrosch.
    m_anzahlR = countNumberedSounds(SoundFile::praisePrefix);
    m_anzahlF = countNumberedSounds(SoundFile::errorPrefix);
    LKommentar->setText(unscramble(QString(), QString::fromLatin1(TitleKey)));
    // Arms activate, whose start-up steps run only once.
    m_ersteAktivierung = true;
}

void TForm1::activate()
{
    // Both the queued call from showEvent and every activation change reach here; only the first
    // gets through.
    if (!m_ersteAktivierung)
        return;
    m_ersteAktivierung = false;
    IntroWindow& film = m_windows.Intro(); // made first: its version label counts the starts before this one
    // At the int maximum the count stays put instead of overflowing.
    if (m_settings.startCount < std::numeric_limits<int>::max())
        ++m_settings.startCount;
    m_settingsFile.saveSettings();
    // Modal: the ladders, menus and the new game appear only after the intro window closes.
    m_dialogs.execModal(film);
    PFrosch->show();
    PMenuKlein->hide();
    PStatus->show();
    PMenu->show();
    NeuesSpiel();
}

// Resets score, counters and previous numbers, so the first draw is unrestricted; AufgabeFertig
// then shows the START button and the zero counts.
void TForm1::NeuesSpiel()
{
    m_score = Score{};
    m_exercise.VorigeZahl1 = PreviousNumbers::none;
    m_exercise.VorigeZahl2 = PreviousNumbers::none;
    m_counters = Counters{};
    LSchwierigkeitsgrad->clear();
    BitBtnNeueAufgabe->setText(QStringLiteral("S T A R T"));
    AufgabeFertig();
}

// Example: a loaded score of 47 rests the ones frog at 4... no: at 7 and the tens frog at 4;
// rest(0) shows neither frog nor digit on that ladder.
void TForm1::setScore(const Score& score)
{
    m_score = score;
    PanelLeiter->rest(score.PunkteEiner);
    PLeiterZehner->rest(score.PunkteZehner);
}

// Scores of 0 and 100 are refused with a message; only 1..99 reach the save dialog, and an empty
// path means cancelled.
void TForm1::BitBtn2Click()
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
    if (path.isEmpty())
        return;
    // Saves both counters with the score, so a load restores the status line too.
    m_scoreFile.save(path, {score, m_counters.exercisesWorked, m_counters.rightFirstTime});
}

// A cancelled or failed load leaves everything as it was; on success counters and score are
// replaced, the file removed, and AufgabeFertig shows the loaded counts.
void TForm1::BitBtn3Click()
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
    AufgabeFertig();
}

// The current score s picks which levels and aids the settings enable; the generator draws from
// the active levels, avoiding the previous numbers.
void TForm1::BitBtnNeueAufgabeClick()
{
    const int s = scoreIndex();
    ExerciseGenerator::LevelFlags active{};
    ExerciseGenerator::LevelOperations operations{};
    // Level numbers start at 1, array indices at 0.
    for (int level = 1; level <= LevelCount; ++level) {
        active[static_cast<std::size_t>(level - 1)] = m_settings.levelActive(level, s);
        operations[static_cast<std::size_t>(level - 1)] = {m_settings.allowAddition[level], m_settings.allowSubtraction[level]};
    }
    const std::optional<Exercise> drawn = m_generator.draw(active, operations, {m_exercise.VorigeZahl1, m_exercise.VorigeZahl2});
    // With no level active for this score the error names it and the form closes; closeEvent then
    // asks first if the score lies between 1 and 99.
    if (!drawn) {
        m_dialogs.error(QStringLiteral("Bei Aufgabe %1 konnte kein Schwierigkeitsgrad ermittelt werden.").arg(s));
        close();
        return;
    }
    LSchwierigkeitsgrad->setText(ExerciseGenerator::levelStatusText(active));
    // Set before the copy below, which replaces only the Exercise part of m_exercise.
    m_exercise.FarbigeZiffern = m_settings.aidOn(Aid::ColouredDigits, s);
    PAufgabe->EErgebnis->clear();
    PAufgabe->EErgebnis->show();
    PAufgabe->hideDigits();

    // Copies only the drawn Exercise base; VorigeZahl, aids and ErsterVersuch keep their values.
    static_cast<Exercise&>(m_exercise) = *drawn;
    // Level 1 always allows the crane; higher levels only with the crane aid on for this score.
    m_exercise.craneAllowed = m_exercise.levelOne() || m_settings.aidOn(Aid::Crane, s);
    if (m_exercise.levelOne())
        PAufgabe->showLevel1(m_exercise.addition, m_exercise.second);
    else
        PAufgabe->showArithmetic(m_exercise.first, m_exercise.second, m_exercise.addition, m_exercise.FarbigeZiffern);

    BitBtnNeueAufgabe->setText(QStringLiteral("Nächste Aufgabe"));
    BitBtnNeueAufgabe->hide();
    PAufgabe->BitBtnFertig->hide();
    BitBtnDarstellung->show();
    // More than 100 blocks cannot stand on the train: such an exercise is worked in the head.
    const bool fitsTheTrain = m_exercise.first <= BlocksPerSide;
    // Example: a first number above BlocksPerSide makes symbolic false even with both aids on, so
    // the button is disabled and LKopfrechnen appears.
    const bool symbolic = (m_settings.aidOn(Aid::BlocksOnTrain, s) || m_settings.aidOn(Aid::Crane, s)) && fitsTheTrain;
    BitBtnDarstellung->setEnabled(symbolic);
    LKopfrechnen->setVisible(!symbolic);
    PAufgabe->show();
    PAufgabe->IRichtig->hide();

    // Stored now so the next draw does not repeat these numbers.
    m_exercise.VorigeZahl1 = m_exercise.first;
    m_exercise.VorigeZahl2 = m_exercise.second;
    // PruefeErgebnis clears this at the first check, so only a first right answer raises
    // rightFirstTime.
    m_exercise.ErsterVersuch = true;
    // A loaded count may stand at the limit.
    if (m_counters.exercisesWorked < std::numeric_limits<int>::max())
        ++m_counters.exercisesWorked;
    const bool loading = m_exercise.loading();
    // Loading has no typed answer, so the field takes the focus only for the other kinds.
    if (!loading)
        PAufgabe->EErgebnis->setFocus();
    // Level 1 opens the scene at once without the symbolic button; loading shows BitBtnFertig now,
    // since no typing will bring it up.
    if (m_exercise.levelOne()) {
        if (loading)
            PAufgabe->BitBtnFertig->show();
        BitBtnDarstellung->hide();
        BitBtnDarstellungClick();
    }
}

// Kept for the rest of the run once made; the filter on its panel lets eventFilter hide PMenu
// while the scene shows.
Scene& TForm1::scene()
{
    // Made when the pupil first asks for it, not at start.
    if (!m_scene) {
        m_scene = std::make_unique<Scene>(*this, *this);
        m_scene->objects().panel->installEventFilter(this);
    }
    return *m_scene;
}

bool TForm1::sceneShown() const
{
    // False as long as no scene exists.
    return m_scene && m_scene->isShown();
}

void TForm1::BitBtnDarstellungClick()
{
    // Needs the drawn exercise in m_exercise, since its numbers, operation, level and crane
    // permission go to the scene.
    scene().showExercise({m_exercise.first, m_exercise.second, m_exercise.addition, m_exercise.levelOne(), m_exercise.craneAllowed});
}

// Enter checks; printable characters outside ASCII 0..9 are nulled so eventFilter swallows them,
// while Backspace and other codes below 32 pass.
void TForm1::EErgebnisKeyPress(QChar& Key)
{
    if (Key == EnterKey)
        PruefeErgebnis();
    else if (Key >= FirstPrintable && (Key < QLatin1Char('0') || Key > QLatin1Char('9')))
        Key = QChar(); // other scripts' digits too: the answer is read as 0 to 9 only
}

// A shown cross goes with the first edit, and BitBtnFertig returns, so a wrong answer can be
// corrected and checked again.
void TForm1::EErgebnisChange()
{
    if (!PAufgabe->IFalsch->isHidden())
        PAufgabe->IFalsch->hide();
    PAufgabe->BitBtnFertig->show();
}

// Loading is judged by the train alone: with Zahl2 = 5, five moved blocks are right; other
// exercises are judged only by the typed number against Loesung.
void TForm1::PruefeErgebnis()
{
    const bool loading = m_exercise.loading();
    QLineEdit* answer = PAufgabe->EErgebnis;
    // An empty field is ignored for typed answers, so Enter on nothing uses no attempt and costs
    // no point.
    if (answer->text().isEmpty() && !loading)
        return;
    const bool first = m_exercise.ErsterVersuch;
    m_exercise.ErsterVersuch = false;

    // With no scene made, moved is 0, and trainRight then holds only when the second number is 0.
    const int moved = m_scene ? m_scene->movedBlocks() : 0;
    const bool trainRight = moved == m_exercise.second;
    bool correct = trainRight;
    if (!loading) {
        bool isNumber = false;
        const int typed = answer->text().toInt(&isNumber, 10);
        if (!isNumber)
            return;
        correct = typed == m_exercise.Loesung;
    }

    if (correct) {
        if (first)
            ++m_counters.rightFirstTime;
        answeredRight(loading, moved, trainRight);
    } else {
        answeredWrong(loading, moved, trainRight);
    }
}

// Hides the field and the button, draws Loesung in result row 2 where the field stood, and shows
// the tick; the point follows the scene's departure or comes right here.
void TForm1::answeredRight(bool loading, int moved, bool trainRight)
{
    QLineEdit* answer = PAufgabe->EErgebnis;
    PAufgabe->BitBtnFertig->hide();
    answer->hide();
    if (!loading)
        PAufgabe->DrawZahl(*m_exercise.Loesung, 2, answer->y() + ResultOffset, answer->x() + ResultOffset,
                           m_exercise.FarbigeZiffern);
    PAufgabe->IRichtig->show();

    if (sceneShown() && trainRight) {
        // The pupil calculated with the crane: the train leaves with the blocks, then the point.
        m_scene->setCaption(QStringLiteral("RICHTIG! ") + movedBlocksText(moved, m_exercise.addition), RightCraneText);
        m_scene->departAfterRightResult();
        return;
    }
    // Without a departing train the scene closes and the ladders return; repaint shows the tick
    // before the blocking pause, then departureEnded awards the point.
    if (m_scene)
        m_scene->closeWithoutDeparture();
    PFrosch->show();
    PMenuKlein->hide();
    repaint();
    m_clock.wait(FrogPause);
    departureEnded();
}

// For typed answers the cross replaces BitBtnFertig at once; how the point is lost depends on the
// scene and the train.
void TForm1::answeredWrong(bool loading, int moved, bool trainRight)
{
    if (!loading) {
        PAufgabe->BitBtnFertig->hide();
        PAufgabe->IFalsch->show();
        PAufgabe->repaint();
    }
    const bool counting = m_exercise.counting();
    // Counting exercises always take the plain loss with the sound.
    if (sceneShown() && !counting) {
        if (trainRight) {
            // The train is right but the typed result is not: point lost with the sound, then a
            // message explains why.
            DecFrosch(true);
            m_dialogs.showMessage(MessageKind::Plain, QStringLiteral("Falsche Eingabe !!!"),
                                  QStringLiteral("Der Zug ist richtig beladen aber das eingegebene Ergebnis ist falsch."));
        } else {
            // With blocks moved the scene's own sounds tell the pupil.
            DecFrosch(moved == 0);
            // The train goes back so the pupil can load it again.
            m_scene->sendTrainBackAndRepeat();
        }
    } else {
        DecFrosch(true);
    }
    QLineEdit* answer = PAufgabe->EErgebnis;
    // Selecting the wrong answer lets new digits replace it.
    if (!answer->isHidden()) {
        answer->selectAll();
        answer->setFocus();
    }
}

// Ends the exercise: next button shown, symbolic button and hint hidden, both counters written to
// the status line.
void TForm1::AufgabeFertig()
{
    BitBtnNeueAufgabe->show();
    BitBtnDarstellung->hide();
    LKopfrechnen->hide();
    if (!PAufgabe->isHidden())
        BitBtnNeueAufgabe->setFocus();
    LBearbeiteteAufgaben->setText(QStringLiteral("bearbeitete Aufgaben: %1").arg(m_counters.exercisesWorked));
    LAufAnhiebRichtig->setText(QStringLiteral("auf Anhieb richtig gelöst: %1").arg(m_counters.rightFirstTime));
}

// Example at 19: the ones digit 9 completes a ten, so the ones ladder is cleared and the tens frog
// jumps from 1; after the sound and pause addPoint gives 20, and the tens frog rests on 2. At 23
// only the ones frog jumps from 3 and rests on 4.
void TForm1::IncFrosch()
{
    const bool tenCompleted = m_score.completesTen();
    if (tenCompleted) {
        PanelLeiter->clear(); // the ones ladder stays empty from now on
        PLeiterZehner->jumpFrom(m_score.PunkteZehner);
    } else {
        PanelLeiter->jumpFrom(m_score.PunkteEiner);
    }
    // Repainted so the jump shows before the blocking pause.
    PFrosch->repaint();

    playSound(chooseNumberedSound(SoundFile::praisePrefix, m_anzahlR, processRandom()));
    m_clock.wait(FrogPause);

    m_score.addPoint();
    if (tenCompleted)
        PLeiterZehner->rest(m_score.PunkteZehner);
    else
        PanelLeiter->rest(m_score.PunkteEiner);
    // Reaching 100 ends play through reachGoal.
    if (m_score.value() == Score::Goal)
        reachGoal();
}

// Freezes play at 100: next button disabled, ladders, exercise panel and status hidden, only
// quitting offered, and PZiel shows both counters before the fanfare and the pause.
void TForm1::reachGoal()
{
    BitBtnNeueAufgabe->setEnabled(false);
    PFrosch->hide();
    PZiel->show();
    m_menus->offerOnlyQuitting();
    PAufgabe->hide();
    PStatus->hide();
    LKopfrechnen->hide();
    PZiel->showResult(m_counters.exercisesWorked, m_counters.rightFirstTime);
    playGoalFanfare(m_soundPlayer);
    repaint();
    m_clock.wait(GoalPause);
    // Goes through scene(), so the scene is made here if it never was.
    scene().goal().goalReached();
}

// Example at 20: the ones digit 0 breaks a ten, so the ones ladder is cleared and the tens frog
// falls from 2; removePoint gives 19, the tens frog lands on 1 and the ones frog rests on 9. At 0,
// or with point deduction off, only the optional sound and pause run.
void TForm1::DecFrosch(bool sound)
{
    const QString errorSound = chooseNumberedSound(SoundFile::errorPrefix, m_anzahlF, processRandom());
    if (m_score.value() == 0 || !m_settings.pointDeduction) {
        if (sound) {
            playSound(errorSound);
            m_clock.wait(FrogPause);
        }
        return;
    }

    const bool tenBroken = m_score.breaksTen();
    if (tenBroken) {
        PanelLeiter->clear();
        PLeiterZehner->fallFrom(m_score.PunkteZehner);
    } else {
        PanelLeiter->fallFrom(m_score.PunkteEiner);
    }
    // Repainted so the fall shows before the blocking pause.
    PFrosch->repaint();
    if (sound) {
        playSound(errorSound);
        m_clock.wait(FrogPause);
    }

    m_score.removePoint();
    if (tenBroken) {
        PLeiterZehner->land(m_score.PunkteZehner);
        PanelLeiter->rest(m_score.PunkteEiner);
    } else {
        PanelLeiter->land(m_score.PunkteEiner);
    }
}

bool TForm1::playSound(const QString& file)
{
    // Passes the sound setting along with the file to the shared playSound.
    return ::playSound(m_soundPlayer, m_settings.sound, file);
}

void TForm1::hideSymbolicButton()
{
    BitBtnDarstellung->hide();
}

// Typed answers focus the field; loading focuses BitBtnFertig, but only while it is shown.
void TForm1::focusAnswer(bool loading)
{
    if (!loading)
        PAufgabe->EErgebnis->setFocus();
    else if (!PAufgabe->BitBtnFertig->isHidden())
        PAufgabe->BitBtnFertig->setFocus();
}

void TForm1::showLadders(bool shown)
{
    PFrosch->setVisible(shown);
}

void TForm1::showSmallMenu(bool shown)
{
    PMenuKlein->setVisible(shown);
}

// Called after the scene's train has left, or directly by answeredRight; the next button returns
// only below 100.
void TForm1::departureEnded()
{
    IncFrosch();
    if (m_score.value() < Score::Goal)
        AufgabeFertig();
}

void TForm1::BitBtn1Click()
{
    // Protected settings open only after the password dialog is accepted; either way a pending
    // answer gets the focus back.
    if (!m_settings.passwordProtected || passwordEntered()) {
        m_windows.FormEinstellungen().showFirstPage();
        m_dialogs.execModal(m_windows.FormEinstellungen());
    }
    focusAwaitedAnswer();
}

bool TForm1::passwordEntered()
{
    // Cleared each time, since the same dialog is reused.
    m_windows.Kennworteingabe().clearEntry();
    return m_dialogs.execModal(m_windows.Kennworteingabe()) == QDialog::Accepted;
}

void TForm1::BitBtn10Click()
{
    m_windows.Info().showFirstPage();
    m_dialogs.execModal(m_windows.Info());
    focusAwaitedAnswer();
}

// Back from a window opened during an exercise, the pupil types on where they left off.
void TForm1::focusAwaitedAnswer()
{
    // An answer is awaited while the panel shows and the tick does not.
    const bool awaited = !PAufgabe->isHidden() && PAufgabe->IRichtig->isHidden();
    if (awaited)
        focusAnswer(m_exercise.loading());
}

void TForm1::quitProgram()
{
    close();
}

void TForm1::checkBeforeClosing(bool& canClose)
{
    // Only a score between 1 and 99 makes the pupil confirm; otherwise canClose keeps the caller's
    // value.
    const int score = m_score.value();
    if (score == 0 || score == Score::Goal)
        return;
    canClose = m_dialogs.askQuestion(QStringLiteral("Programm beenden?"));
}

void TForm1::coverMenu(bool covered)
{
    // eventFilter passes true on the scene panel's ShowToParent and false on its HideToParent.
    PMenu->setVisible(!covered);
}

int TForm1::run()
{
    // Queued, so that the close has ended before every event loop is left.
    connect(this, &TForm1::closed, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    show();
    // Returns the 0 from the queued exit once the form has closed.
    return QApplication::exec();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Scene panel show and hide events only toggle PMenu; they still go on to the base class.
    if (m_scene && watched == m_scene->objects().panel) {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            coverMenu(event->type() == QEvent::ShowToParent);
        return QWidget::eventFilter(watched, event);
    }
    // Only key presses in EErgebnis are filtered.
    if (watched != PAufgabe->EErgebnis || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    QChar key;
    // Return and keypad Enter both become character 13.
    if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter)
        key = EnterKey;
    else if (!press->text().isEmpty())
        key = press->text().front();
    else
        return false; // cursor and other keys without a character
    EErgebnisKeyPress(key);
    // True swallows a key that EErgebnisKeyPress nulled; Enter stays 13 and still reaches the
    // field.
    return key.isNull();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Without a window manager the window may never become active; the start-up steps guard
    // themselves, so asking twice is harmless.
    QMetaObject::invokeMethod(this, &TForm1::activate, Qt::QueuedConnection);
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Every activation calls activate; its flag lets only the first run.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Starts true, so a score of 0 or 100 closes without a question.
    bool canClose = true;
    checkBeforeClosing(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    // Clicks that waited through a pause must not open a window over the closing one.
    setEnabled(false);
    // run has connected this to a queued application exit.
    emit closed();
}
