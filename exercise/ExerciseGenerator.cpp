// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/ExerciseGenerator.h"

#include "exercise/DigitRules.h"
#include "platform/Random.h"

#include <QStringList>

namespace {

constexpr int hundred = 100;
constexpr int largestResult = 100;
constexpr int smallestResult = 0;

// Level 1 with both operations allowed counts twice as often as it loads.
constexpr int countingOperationSpan = 3;
// Operations other than level 1 draw addition and subtraction with equal chance.
constexpr int arithmeticOperationSpan = 2;
constexpr int additionDraw = 0;

// Level 1: blocks to count 10..99; blocks to load from 10..139, where 101..139 fold onto 11..49.
constexpr int countingFirstBase = 10;
// next(90) + 10 gives 10..99; next(130) + 10 gives 10..139.
constexpr int countingFirstSpan = 90;
constexpr int countingSecondBase = 10;
constexpr int countingSecondSpan = 130;
constexpr int countingSecondFoldBase = 10;

// Level 3: first number of an addition 1..90, of a subtraction 10..100.
constexpr int wholeTensAdditionBase = 1;
constexpr int wholeTensAdditionSpan = 90;
constexpr int wholeTensSubtractionBase = 10;
constexpr int wholeTensSubtractionSpan = 91;

} // namespace

ExerciseGenerator::ExerciseGenerator(RandomGenerator& random) : m_random(random) {}

std::optional<Exercise> ExerciseGenerator::draw(const LevelFlags& active, const LevelOperations& operations,
                                                PreviousNumbers previous)
{
    // Returning here before chooseLevel leaves the generator untouched, so no random value is used
    // up.
    const std::vector<int> levels = activeLevels(active);
    if (levels.empty())
        return std::nullopt;
    // Level, then operation, then numbers: this order of draws is what makes a seed repeat its
    // exercises.
    const int level = chooseLevel(levels);
    // operations is indexed from 0, so level 1 reads entry 0.
    const bool addition = chooseAddition(level, operations.at(static_cast<std::size_t>(level - 1)));
    return drawNumbers(level, addition, previous);
}

int ExerciseGenerator::chooseLevel(const std::vector<int>& activeLevels)
{
    // The index is in 0..size-1, so at() below always finds an entry for a non-empty list.
    const int index = m_random.next(static_cast<int>(activeLevels.size()));
    return activeLevels.at(static_cast<std::size_t>(index));
}

bool ExerciseGenerator::chooseAddition(int level, Operations operations)
{
    // With only one operation allowed, or none, nothing is drawn; with none, allowAdd is false and
    // subtraction is chosen.
    if (!(operations.allowAdd && operations.allowSub))
        return operations.allowAdd;
    const int span = level == countingLevel ? countingOperationSpan : arithmeticOperationSpan;
    // Only the draw 0 means addition: at level 1 that is one draw in three (loading), elsewhere
    // one in two.
    return m_random.next(span) == additionDraw;
}

Exercise ExerciseGenerator::drawNumbers(int level, bool addition, PreviousNumbers previous)
{
    Numbers numbers;
    // Either number matching its predecessor forces a full redraw. The none value -1 can never be
    // drawn, so after a restart the first draw always passes.
    do {
        numbers = drawOnce(level, addition);
    } while (numbers.first == previous.first || numbers.second == previous.second);
    // Aggregate order: level, addition, first, second, solution.
    return Exercise{level, addition, numbers.first, numbers.second, expectedResult(level, addition, numbers)};
}

std::vector<int> ExerciseGenerator::activeLevels(const LevelFlags& active)
{
    std::vector<int> levels;
    // Levels are collected in ascending order, which chooseLevel and the status text rely on.
    for (int level = countingLevel; level <= levelCount; ++level) {
        if (active.at(static_cast<std::size_t>(level - 1)))
            levels.push_back(level);
    }
    return levels;
}

QString ExerciseGenerator::levelStatusText(const LevelFlags& active)
{
    QStringList levels;
    for (const int level : activeLevels(active))
        levels.append(QString::number(level));
    // With no active level the text ends right after the colon.
    return QStringLiteral("Schwierigkeitsstufe: ") + levels.join(QLatin1Char('/'));
}

ExerciseGenerator::Numbers ExerciseGenerator::drawOnce(int level, bool addition)
{
    // Every level not listed, 6 included, falls back to drawAny.
    switch (level) {
    case countingLevel:
        return drawCounting();
    case oneDigitLevel:
        return drawOneDigit(addition);
    case wholeTensLevel:
        return drawWholeTens(addition);
    case twoDigitLevel:
        return drawTwoDigit(addition);
    case crossingLevel:
        return drawCrossing(addition);
    case anyLevel:
    default:
        return drawAny(addition);
    }
}

ExerciseGenerator::Numbers ExerciseGenerator::drawCounting()
{
    Numbers numbers;
    numbers.first = m_random.next(countingFirstSpan) + countingFirstBase;
    const int load = m_random.next(countingSecondSpan) + countingSecondBase;
    // Loads up to 100 stay as drawn; 101..139 keep the last two digits plus 10: 125 gives 35, 101
    // gives 11, 139 gives 49.
    numbers.second = load <= hundred ? load : load % hundred + countingSecondFoldBase;
    return numbers;
}

// The ones digits add up to at most 9, and a subtraction takes b from a ones digit a + b.
ExerciseGenerator::Numbers ExerciseGenerator::drawOneDigit(bool addition)
{
    const int a = DigitRules::smallDigit(m_random);
    const int b = DigitRules::partnerDigit(m_random, a);
    const int ten = DigitRules::ten(m_random);
    // a = 3, b = 4, ten = 50 give 53 + 4 or 57 − 4, so neither crosses a ten.
    return addition ? Numbers{ten + a, b} : Numbers{ten + a + b, b};
}

// The first number is drawn once; only the ten is redrawn until the result fits.
ExerciseGenerator::Numbers ExerciseGenerator::drawWholeTens(bool addition)
{
    Numbers numbers;
    // Addition 1..90, subtraction 10..100; the ten redrawn below can always fit (10 at worst), so
    // the loop ends.
    numbers.first = addition ? m_random.next(wholeTensAdditionSpan) + wholeTensAdditionBase
                             : m_random.next(wholeTensSubtractionSpan) + wholeTensSubtractionBase;
    do {
        numbers.second = DigitRules::ten(m_random);
    } while (!withinRange(numbers, addition));
    return numbers;
}

ExerciseGenerator::Numbers ExerciseGenerator::drawTwoDigit(bool addition)
{
    Numbers numbers;
    do {
        const int a = DigitRules::smallDigit(m_random);
        const int b = DigitRules::partnerDigit(m_random, a);
        const int firstTen = DigitRules::ten(m_random);
        const int secondTen = DigitRules::ten(m_random);
        // Subtraction with firstTen 30, a = 2, b = 5, secondTen 40 gives 37 − 45, below 0, so all
        // four values are drawn again.
        numbers = addition ? Numbers{firstTen + a, secondTen + b} : Numbers{firstTen + a + b, secondTen + b};
    } while (!withinRange(numbers, addition));
    return numbers;
}

ExerciseGenerator::Numbers ExerciseGenerator::drawCrossing(bool addition)
{
    Numbers numbers;
    do {
        const int p = DigitRules::largeDigit(m_random);
        const int q = DigitRules::largeDigit(m_random);
        const int ten = DigitRules::ten(m_random);
        // A subtraction's result is ten + p, never below 0, so only additions over 100 loop.
        numbers = addition ? Numbers{ten + p, q} : Numbers{ten + p + q, q};
    } while (!withinRange(numbers, addition));
    return numbers;
}

ExerciseGenerator::Numbers ExerciseGenerator::drawAny(bool addition)
{
    Numbers numbers;
    do {
        const int p = DigitRules::largeDigit(m_random);
        const int q = DigitRules::largeDigit(m_random);
        // A subtraction's first ten comes from 0..80; a 0 never passes the range test.
        const int firstTen = addition ? DigitRules::ten(m_random) : DigitRules::tenFromZero(m_random);
        const int secondTen = DigitRules::ten(m_random);
        // Subtraction needs firstTen + p ≥ secondTen: 40 + 3 − (30 + 7) passes, 20 + 3 − (30 + 7)
        // loops.
        numbers = addition ? Numbers{firstTen + p, secondTen + q} : Numbers{firstTen + p + q, secondTen + q};
    } while (!withinRange(numbers, addition));
    return numbers;
}

bool ExerciseGenerator::withinRange(const Numbers& numbers, bool addition)
{
    // Addition results may reach exactly 100; subtraction results may be exactly 0.
    return addition ? numbers.first + numbers.second <= largestResult
                    : numbers.first - numbers.second >= smallestResult;
}

std::optional<int> ExerciseGenerator::expectedResult(int level, bool addition, const Numbers& numbers)
{
    // Counting is answered with the number of blocks, the first number; loading has no typed
    // solution.
    if (level == countingLevel)
        return addition ? std::nullopt : std::optional<int>(numbers.first);
    return addition ? numbers.first + numbers.second : numbers.first - numbers.second;
}
