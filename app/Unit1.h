// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/ExerciseGenerator.h"
#include "app/ModalWindows.h"
#include "app/Score.h"
#include "app/scene/SceneHost.h"
#include "scores/ScoreFile.h"
#include "sound/SoundPlayer.h"

#include <QWidget>

#include <memory>

class Clock;
class Dialogs;
class ExercisePanel;
class GoalPanel;
class Menus;
class QFrame;
class QLabel;
class QPushButton;
class Scene;
class ScoreLadder;
class SettingsFile;
class SoundOutput;
struct SettingsModel;

// What the main window is given: the settings, the file that keeps them, and the platform
// services.
struct TForm1Services
{
    SettingsModel& settings;
    SettingsFile& settingsFile;
    Dialogs& dialogs;
    Clock& clock;
    SoundOutput& soundOutput;
};

struct Counters
{
    int exercisesWorked = 0;
    int rightFirstTime = 0;
};

// The current exercise with its aids and the pupil's attempt.
struct ExerciseState : Exercise
{
    int VorigeZahl1 = PreviousNumbers::none;
    int VorigeZahl2 = PreviousNumbers::none;
    bool craneAllowed = false;
    bool FarbigeZiffern = false;
    bool ErsterVersuch = false;
};

// The pupil's main window: exercise panel, frog ladders, status line, menus, and the
// train-and-crane scene.
class TForm1 : public QWidget, public SceneHost
{
    Q_OBJECT

public:
    explicit TForm1(const TForm1Services& services, QWidget* parent = nullptr);
    ~TForm1() override;

    void activate();
    void NeuesSpiel();
    void BitBtnNeueAufgabeClick();
    void BitBtnDarstellungClick();
    // Key is the typed character; a null character swallows it.
    void EErgebnisKeyPress(QChar& Key);
    void EErgebnisChange();
    void PruefeErgebnis();
    void AufgabeFertig();
    void IncFrosch();
    // sound: whether the error sound is played and the pause is made.
    void DecFrosch(bool sound);
    // Opens the settings, through the password dialog while they are protected.
    void BitBtn1Click();
    void quitProgram() override;
    void checkBeforeClosing(bool& canClose);
    void BitBtn10Click();
    // Saving and loading the score; file failures go on to the general error handler.
    void BitBtn2Click();
    void BitBtn3Click();

    // What the scene asks of the main window.
    Clock& clock() override { return m_clock; }
    Dialogs& dialogs() override { return m_dialogs; }
    bool playSound(const QString& file) override;
    void hideSymbolicButton() override;
    void focusAnswer(bool loading) override;
    void showLadders(bool shown) override;
    void showSmallMenu(bool shown) override;
    void departureEnded() override;

    Scene& scene();
    ModalWindows& windows() { return m_windows; }

    const Score& score() const { return m_score; }
    // As loading a score file does.
    void setScore(const Score& score);
    const Counters& counters() const { return m_counters; }
    const ExerciseState& exercise() const { return m_exercise; }
    const GridFile& scoreGrid() const { return m_scoreFile.grid(); }
    int AnzahlR() const { return m_anzahlR; }
    int AnzahlF() const { return m_anzahlF; }

    // The 13-letter key of the stored window title.
    static constexpr auto TitleKey = "FROSCHLEITERN";

    // Shows the window and runs the program until the window has closed, whatever other
    // window is open then.
    int run();

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void buildLadders();
    void buildStatus();
    void buildButtons();
    void reachGoal();
    void answeredRight(bool loading, int moved, bool trainRight);
    void answeredWrong(bool loading, int moved, bool trainRight);
    int scoreIndex() const { return m_score.value(); }
    bool sceneShown() const;
    bool passwordEntered();
    void focusAwaitedAnswer();
    // The scene covers the large menu whole; hidden beneath it, the menu takes no focus and no key.
    void coverMenu(bool covered);

    SettingsModel& m_settings;
    SettingsFile& m_settingsFile;
    Dialogs& m_dialogs;
    Clock& m_clock;
    SoundPlayer m_soundPlayer;
    ExerciseGenerator m_generator;
    std::unique_ptr<Scene> m_scene;
    ModalWindows m_windows;

    ScoreFile m_scoreFile;
    Score m_score;
    Counters m_counters;
    ExerciseState m_exercise;
    int m_anzahlR = 0;
    int m_anzahlF = 0;
    bool m_ersteAktivierung = false;

    QFrame* PFrosch = nullptr;
    ScoreLadder* PLeiterZehner = nullptr;
    ScoreLadder* PanelLeiter = nullptr;
    QFrame* PStatus = nullptr;
    ExercisePanel* PAufgabe = nullptr;
    Menus* m_menus = nullptr;
    QFrame* PMenu = nullptr;
    QFrame* PMenuKlein = nullptr;
    GoalPanel* PZiel = nullptr;
    QLabel* LSchwierigkeitsgrad = nullptr;
    QLabel* LBearbeiteteAufgaben = nullptr;
    QLabel* LAufAnhiebRichtig = nullptr;
    QLabel* LKopfrechnen = nullptr;
    QLabel* LKommentar = nullptr;
    QPushButton* BitBtnDarstellung = nullptr;
    QPushButton* BitBtnNeueAufgabe = nullptr;
};
