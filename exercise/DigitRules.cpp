// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/DigitRules.h"

#include "platform/Random.h"

namespace DigitRules {

namespace {

constexpr int base = 10;
constexpr int largestOnesDigit = 9;
constexpr int tenCount = 9;

// Small digit: 0..16 folded onto 0..6, then the 9 is spread over 0..5.
constexpr int smallDigitSpan = 17;
constexpr int smallDigitRedrawSpan = 6;

// Large digit: 1..15 mirrored at 10 onto 9..5, then the 10 is spread over 4..9.
constexpr int largeDigitSpan = 15;
constexpr int largeDigitMirror = 20;
constexpr int largeDigitRedrawSpan = 6;
constexpr int largeDigitRedrawBase = 4;

} // namespace

int smallDigit(RandomGenerator& random)
{
    int digit = random.next(smallDigitSpan);
    if (digit > largestOnesDigit)
        digit %= base;
    if (digit == largestOnesDigit)
        digit = random.next(smallDigitRedrawSpan);
    return digit;
}

int partnerDigit(RandomGenerator& random, int smallDigit)
{
    return random.next(largestOnesDigit - smallDigit) + 1;
}

int largeDigit(RandomGenerator& random)
{
    int digit = random.next(largeDigitSpan) + 1;
    if (digit > largestOnesDigit)
        digit = largeDigitMirror - digit;
    if (digit == base)
        digit = random.next(largeDigitRedrawSpan) + largeDigitRedrawBase;
    return digit;
}

int ten(RandomGenerator& random)
{
    return base * (random.next(tenCount) + 1);
}

int tenFromZero(RandomGenerator& random)
{
    return base * random.next(tenCount);
}

} // namespace DigitRules
