// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// One exercise as drawn. Level 1 is counting (Addition false) or loading the train (Addition
// true).
struct Exercise
{
    static constexpr int countingLevel = 1;

    int level = 0;
    bool Addition = false;
    int Zahl1 = 0;
    int Zahl2 = 0;
    // Empty for level-1 loading: the train alone judges it.
    std::optional<int> Loesung;

    bool Stufe1() const { return level == countingLevel; }
    bool loading() const { return Stufe1() && Addition; }
    bool counting() const { return Stufe1() && !Addition; }
};

// The numbers of the exercise before, which the next one must not repeat.
struct PreviousNumbers
{
    static constexpr int none = -1;

    int zahl1 = none;
    int zahl2 = none;
};
