// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>

class Clock;
class Dialogs;
class IntroObjects;
class QLabel;
class QPushButton;
class QTimer;
class PictureWidget;
class ShapeWidget;

// The intro film: the train brings 48 blocks, the crane adds 25 as 2 + 20 + 3, the result 73
// appears and the train leaves; then the window closes by itself. Shown modally.
class IntroWindow : public QDialog
{
    Q_OBJECT

public:
    // earlierStarts: the program starts before this one, for the version label.
    IntroWindow(Clock& clock, int earlierStarts, QWidget* parent = nullptr);
    ~IntroWindow() override;

    // Shows the film modally through dialogs, then gives the window back to the window system.
    void play(Dialogs& dialogs);
    // Starts the film anew; runs at every showing.
    void startFilm();
    void advanceFilm();
    void endIntro();

    int stage() const { return m_stage; }
    int tick() const { return m_t; }
    const IntroObjects& objects() const { return *m_objects; }

protected:
    void showEvent(QShowEvent* event) override;
    // Every way out hides the window: the button, the film's end, Escape, the window manager.
    void hideEvent(QHideEvent* event) override;

private:
    void buildExercise();
    void move(int t);
    void placeCrane(QPoint crane);
    void endStage();
    void pause();

    Clock& m_clock;
    std::unique_ptr<IntroObjects> m_objects;
    int m_stage = 0;
    int m_t = 0;

    QLabel* m_version = nullptr;
    PictureWidget* m_title = nullptr;
    PictureWidget* m_locomotive = nullptr;
    PictureWidget* m_wagons = nullptr;
    ShapeWidget* m_frame = nullptr;
    PictureWidget* m_wall = nullptr;
    ShapeWidget* m_hook = nullptr;
    ShapeWidget* m_rope = nullptr;
    QWidget* m_exercise = nullptr;
    QLabel* resultTens = nullptr;
    QLabel* resultOnes = nullptr;
    QPushButton* m_endButton = nullptr;
    QTimer* m_timer = nullptr;
};
