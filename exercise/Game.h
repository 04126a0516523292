// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/ExerciseGenerator.h"
#include "exercise/Score.h"

#include <QString>

#include <optional>

class RandomGenerator;
struct SettingsModel;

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

// One game from the first exercise to the hundredth point: the score, the counters, and the
// exercise being worked. It draws each exercise as the settings allow at the current point and
// judges the pupil's answers; the main window shows what it decides.
class Game
{
public:
    Game(const SettingsModel& settings, RandomGenerator& random);

    void restart();
    // As loading a score file does; the exercise before stays the one not to repeat.
    void resume(const Score& score, const Counters& counters);

    // Draws the next exercise and counts it as worked. False, without a draw, when the
    // settings allow no level at the current point.
    bool drawNext();
    // The status line's text of the levels allowed at the current point.
    QString levelStatus() const;
    // The train can show the first number and the settings offer blocks or the crane.
    bool symbolicAllowed() const;

    struct Verdict
    {
        bool correct = false;
        // The crane moved exactly the second number of blocks.
        bool trainRight = false;
        bool firstAttempt = false;
        // None where the train alone is judged.
        std::optional<int> typed;
    };
    // typed is what the pupil entered; a loading exercise is judged by the train alone. None
    // when there is nothing to judge yet.
    std::optional<Verdict> judge(const QString& typed, int movedBlocks);

    Score& score() { return m_score; }
    const Score& score() const { return m_score; }
    const Counters& counters() const { return m_counters; }
    const ExerciseState& exercise() const { return m_exercise; }

private:
    int point() const { return m_score.value(); }
    ExerciseGenerator::LevelFlags activeLevels() const;

    const SettingsModel& m_settings;
    ExerciseGenerator m_generator;
    Score m_score;
    Counters m_counters;
    ExerciseState m_exercise;
};
