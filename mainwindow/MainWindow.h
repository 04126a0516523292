// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/Game.h"
#include "mainwindow/ModalWindows.h"
#include "scene/SceneHost.h"
#include "scores/ScoreFile.h"
#include "sound/SoundPlayer.h"
#include "widgets/PauseClock.h"

#include <QDateTime>
#include <QWidget>

#include <memory>

class Clock;
class LearningRecord;
class Dialogs;
class ExercisePanel;
class FrogLadders;
class FullScreen;
class GoalPanel;
class Menus;
class QFrame;
class QLabel;
class QPushButton;
class Scene;
class SettingsFile;
class StatusLine;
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
    LearningRecord& record;
};

// The pupil's main window: exercise panel, frog ladders, status line, menus, and the
// train-and-crane scene.
class MainWindow : public QWidget, public SceneHost
{
    Q_OBJECT

public:
    explicit MainWindow(const MainWindowServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The intro, the start count and the window icon, once, after the pupil first sees the window.
    void startAfterFirstExposure();
    void newGame();
    void nextExercise();
    void showScene();
    void checkAnswer();
    void finishExercise();
    void gainPoint();
    // sound: whether the error sound is played and the pause is made.
    void losePoint(bool sound);
    // Opens the settings, through the password dialog while they are protected.
    void openSettings();
    void quitProgram() override { close(); }
    // True when the program may close: at once at 0 and 100 points, otherwise when the pupil says so.
    bool confirmClose();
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

    const Score& score() const { return m_game.score(); }
    // As loading a score file does.
    void setScore(const Score& score);
    const Counters& counters() const { return m_game.counters(); }
    const ExerciseState& exercise() const { return m_game.exercise(); }
    const GridFile& scoreGrid() const { return m_scoreFile.grid(); }
    int praiseSoundCount() const { return m_praiseSoundCount; }
    int errorSoundCount() const { return m_errorSoundCount; }

    // The size of everything the pupil sees.
    static constexpr QSize ClientSize{792, 573};

    // The 13-letter key of the stored window title.
    static constexpr auto TitleKey = "FROSCHLEITERN";

    // Shows the window, filling the screen if asked, and runs the program until the window has
    // closed, whatever other window is open then.
    int run(bool fillScreen = false);
    FullScreen& fullScreen() { return *m_fullScreen; }

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void prepareStart();
    void buildButtons();
    void reachGoal();
    void answeredRight(int moved, bool trainRight);
    void answeredWrong(int moved, bool trainRight);
    bool sceneShown() const;
    void focusAwaitedAnswer();

    SettingsModel& m_settings;
    SettingsFile& m_settingsFile;
    Dialogs& m_dialogs;
    PauseClock m_clock;
    LearningRecord& m_record;
    QDateTime m_exerciseShownAt;
    SoundPlayer m_soundPlayer;
    Game m_game;
    std::unique_ptr<Scene> m_scene;
    ModalWindows m_windows;

    ScoreFile m_scoreFile;
    int m_praiseSoundCount = 0;
    int m_errorSoundCount = 0;
    bool m_startPending = false;
    // The window has been drawn on the screen once.
    bool m_pictured = false;

    QWidget* m_face = nullptr;
    FullScreen* m_fullScreen = nullptr;
    FrogLadders* m_ladders = nullptr;
    StatusLine* m_statusLine = nullptr;
    ExercisePanel* m_exercisePanel = nullptr;
    Menus* m_menus = nullptr;
    QFrame* m_menu = nullptr;
    QFrame* m_smallMenu = nullptr;
    GoalPanel* m_goalPanel = nullptr;
    QLabel* m_mentalArithmeticLabel = nullptr;
    QLabel* m_commentLabel = nullptr;
    QPushButton* m_symbolicButton = nullptr;
    QPushButton* m_nextButton = nullptr;
};
