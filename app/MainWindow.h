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
class FrogLadders;
class GoalPanel;
class Menus;
class QFrame;
class QLabel;
class QPushButton;
class Scene;
class SettingsFile;
class SoundOutput;
struct SettingsModel;

// What the main window is given: the settings, the file that keeps them, and the platform
// services.
struct MainWindowServices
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
    int previousFirst = PreviousNumbers::none;
    int previousSecond = PreviousNumbers::none;
    bool craneAllowed = false;
    bool colouredDigits = false;
    bool firstAttempt = false;
};

// The pupil's main window: exercise panel, frog ladders, status line, menus, and the
// train-and-crane scene.
class MainWindow : public QWidget, public SceneHost
{
    Q_OBJECT

public:
    explicit MainWindow(const MainWindowServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    void activate();
    void newGame();
    void nextExercise();
    void showScene();
    // Key is the typed character; a null character swallows it.
    void answerKeyPressed(QChar& Key);
    void answerEdited();
    void checkAnswer();
    void finishExercise();
    void gainPoint();
    // sound: whether the error sound is played and the pause is made.
    void losePoint(bool sound);
    // Opens the settings, through the password dialog while they are protected.
    void openSettings();
    void quitProgram() override;
    void checkBeforeClosing(bool& canClose);
    void openInfo();
    // Saving and loading the score; file failures go on to the general error handler.
    void saveScore();
    void loadScore();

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
    int rightCount() const { return m_rightCount; }
    int wrongCount() const { return m_wrongCount; }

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
    void createControls();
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
    int m_rightCount = 0;
    int m_wrongCount = 0;
    bool m_firstActivation = false;

    FrogLadders* m_ladders = nullptr;
    QFrame* m_statusLine = nullptr;
    ExercisePanel* m_exercisePanel = nullptr;
    Menus* m_menus = nullptr;
    QFrame* m_menu = nullptr;
    QFrame* m_smallMenu = nullptr;
    GoalPanel* m_goalPanel = nullptr;
    QLabel* m_levelLabel = nullptr;
    QLabel* m_exercisesWorkedLabel = nullptr;
    QLabel* m_rightFirstTimeLabel = nullptr;
    QLabel* m_mentalArithmeticLabel = nullptr;
    QLabel* m_commentLabel = nullptr;
    QPushButton* m_symbolicButton = nullptr;
    QPushButton* m_nextButton = nullptr;
};
