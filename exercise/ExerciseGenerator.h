// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/Exercise.h"
#include "settings/SettingsModel.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class RandomGenerator;

// Draws exercises for the levels a point allows: the level, the operation and the two numbers,
// in a fixed order of random draws so that a seed always gives the same exercises.
class ExerciseGenerator
{
public:
    static constexpr int countingLevel = Exercise::countingLevel;
    static constexpr int oneDigitLevel = 2;
    static constexpr int wholeTensLevel = 3;
    static constexpr int twoDigitLevel = 4;
    static constexpr int crossingLevel = 5;
    static constexpr int anyLevel = 6;
    static constexpr int levelCount = LevelCount;

    // The operations the settings allow for one level.
    struct Operations
    {
        bool allowAdd = false;
        bool allowSub = false;
    };

    // Index 0 is level 1.
    using LevelFlags = std::array<bool, levelCount>;
    using LevelOperations = std::array<Operations, levelCount>;

    explicit ExerciseGenerator(RandomGenerator& random);

    // Level, operation and numbers; empty, without a draw, when no level is active.
    std::optional<Exercise> draw(const LevelFlags& active, const LevelOperations& operations,
                                 PreviousNumbers previous);

    // One of the active levels (ascending, not empty), each equally likely.
    int chooseLevel(const std::vector<int>& activeLevels);
    // True for addition (level 1: loading). Draws only when both operations are allowed.
    bool chooseAddition(int level, Operations operations);
    // The two numbers by the level's rules, neither equal to its predecessor, and the result.
    Exercise drawNumbers(int level, bool addition, PreviousNumbers previous);

    static std::vector<int> activeLevels(const LevelFlags& active);
    // "Schwierigkeitsstufe: " and the active levels, e.g. "Schwierigkeitsstufe: 2/5".
    static QString levelStatusText(const LevelFlags& active);

private:
    struct Numbers
    {
        int first = 0;
        int second = 0;
    };

    Numbers drawCounting();
    Numbers drawOneDigit(bool addition);
    Numbers drawWholeTens(bool addition);
    Numbers drawTwoDigit(bool addition);
    Numbers drawCrossing(bool addition);
    Numbers drawAny(bool addition);
    Numbers drawOnce(int level, bool addition);

    static bool withinRange(const Numbers& numbers, bool addition);
    static std::optional<int> expectedResult(int level, bool addition, const Numbers& numbers);

    RandomGenerator& m_random;
};
