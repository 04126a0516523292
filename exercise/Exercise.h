// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// One exercise as drawn. Level 1 is counting (addition false) or loading the train (addition
// true).
struct Exercise
{
    static constexpr int countingLevel = 1;

    int level = 0;
    bool addition = false;
    int first = 0;
    int second = 0;
    // Empty for level-1 loading: the train alone judges it.
    std::optional<int> solution;

    bool levelOne() const { return level == countingLevel; }
    bool loading() const { return levelOne() && addition; }
    bool counting() const { return levelOne() && !addition; }
    // The train's ten wagons hold ten blocks each: a larger first number is worked in the head.
    bool fitsTheTrain() const { return first <= TrainCapacity; }

    static constexpr int TrainCapacity = 100;
};

// The numbers of the exercise before, which the next one must not repeat.
struct PreviousNumbers
{
    static constexpr int none = -1;

    int first = none;
    int second = none;
};
