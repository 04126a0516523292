// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/Game.h"

#include "settings/SettingsModel.h"

#include <limits>
#include <utility>

Game::Game(const SettingsModel& settings, RandomGenerator& random) : m_settings(settings), m_generator(random) {}

void Game::restart()
{
    m_score = Score{};
    m_counters = Counters{};
    // Clearing the predecessors lets the first exercise after a restart take any numbers.
    m_exercise.previousFirst = PreviousNumbers::none;
    m_exercise.previousSecond = PreviousNumbers::none;
}

// m_exercise is left as it is, including its predecessors.
void Game::resume(const Score& score, const Counters& counters)
{
    m_score = score;
    m_counters = counters;
}

ExerciseGenerator::LevelFlags Game::activeLevels() const
{
    ExerciseGenerator::LevelFlags active{};
    // Whether a level is active depends on the current score, so a new point can change the
    // levels.
    for (int level = 1; level <= LevelCount; ++level)
        active[static_cast<std::size_t>(level - 1)] = m_settings.levelActive(level, point());
    return active;
}

bool Game::drawNext()
{
    ExerciseGenerator::LevelOperations operations{};
    // The settings' arrays are read by level number, while the generator's array is indexed from
    // 0.
    for (int level = 1; level <= LevelCount; ++level)
        operations[static_cast<std::size_t>(level - 1)] = {m_settings.allowAddition[level], m_settings.allowSubtraction[level]};
    const std::optional<Exercise> drawn =
        m_generator.draw(activeLevels(), operations, {m_exercise.previousFirst, m_exercise.previousSecond});
    if (!drawn)
        return false;

    // Assigns only the Exercise part; the extra fields are set right after.
    static_cast<Exercise&>(m_exercise) = *drawn;
    m_exercise.colouredDigits = m_settings.aidOn(Aid::ColouredDigits, point());
    // Level 1 always offers the crane, whatever the settings say.
    m_exercise.craneAllowed = m_exercise.levelOne() || m_settings.aidOn(Aid::Crane, point());
    m_exercise.previousFirst = m_exercise.first;
    m_exercise.previousSecond = m_exercise.second;
    m_exercise.firstAttempt = true;
    // A loaded count may stand at the limit.
    if (m_counters.exercisesWorked < std::numeric_limits<int>::max())
        ++m_counters.exercisesWorked;
    return true;
}

QString Game::levelStatus() const
{
    return ExerciseGenerator::levelStatusText(activeLevels());
}

bool Game::symbolicAllowed() const
{
    return m_exercise.fitsTheTrain() && (m_settings.aidOn(Aid::BlocksOnTrain, point()) || m_settings.aidOn(Aid::Crane, point()));
}

std::optional<Game::Verdict> Game::judge(const QString& typed, int movedBlocks)
{
    const bool loading = m_exercise.loading();
    bool isNumber = false;
    const int number = typed.toInt(&isNumber, 10);
    // What is no number is no attempt: it neither counts nor uses up the first attempt.
    if (!isNumber && !loading)
        return std::nullopt;
    // Reads the flag and clears it, so only the first judged answer of an exercise counts as a
    // first attempt.
    const bool firstAttempt = std::exchange(m_exercise.firstAttempt, false);

    Verdict verdict;
    verdict.firstAttempt = firstAttempt;
    if (!loading)
        verdict.typed = number;
    // Compared for every exercise; loading is judged by it alone.
    verdict.trainRight = movedBlocks == m_exercise.second;
    // solution is filled for every exercise except loading, so the typed number is always compared
    // with a value.
    verdict.correct = loading ? verdict.trainRight : number == m_exercise.solution;
    // Counted at most once per exercise, because firstAttempt is already cleared for later calls.
    if (verdict.correct && firstAttempt)
        ++m_counters.rightFirstTime;
    return verdict;
}
