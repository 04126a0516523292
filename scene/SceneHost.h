// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Clock;
class Dialogs;
class QString;

// The exercise the scene shows, as the exercise generator drew it.
struct SceneExercise
{
    int first = 0;           // first number: the blocks the train brings
    int second = 0;           // second number: the blocks to load or unload
    bool addition = true;    // addition or, in level 1, loading; else subtraction or counting
    bool levelOne = false;     // a level-1 exercise
    bool craneAllowed = false; // the crane may be used
};

// The scene's way to the main window, which implements it.
class SceneHost
{
public:
    virtual ~SceneHost() = default;

    virtual Clock& clock() = 0;                           // animation clock and blocking wait
    virtual Dialogs& dialogs() = 0;                       // the crane's "Fehler!!!" boxes
    virtual bool playSound(const QString& file) = 0;      // plays when Sound is on and the file exists; true if it played
    virtual void hideSymbolicButton() = 0;                // hides "Symbolisch Rechnen" (m_symbolicButton)
    virtual void focusAnswer(bool loading) = 0;           // loading: "Fertig" if shown; else the answer field
    virtual void showLadders(bool shown) = 0;             // shows or hides the frog ladders m_ladders
    virtual void showSmallMenu(bool shown) = 0;           // shows or hides the small menu smallMenu
    virtual void departureEnded() = 0;                    // the point is gained: gainPoint, then finishExercise below 100
    virtual void quitProgram() = 0;                // "Programm Beenden" in the scene
};
