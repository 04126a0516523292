#pragma once

#include <optional>

// One drawn exercise. Level 1 is counting (addition false) or loading the train (addition true).
struct Exercise
{
    int level = 0;
    bool addition = false;
    int zahl1 = 0;
    int zahl2 = 0;
    // Empty for level-1 loading: the train alone judges it, so the caller keeps its Loesung.
    std::optional<int> loesung;
};

// The numbers of the exercise before, which the next one must not repeat.
struct PreviousNumbers
{
    static constexpr int none = -1;

    int zahl1 = none;
    int zahl2 = none;
};
