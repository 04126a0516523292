// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class RandomGenerator;

// The weighted digit draws the arithmetic levels build their numbers from. Each call draws
// fresh values from the generator it is given.
namespace DigitRules {

// Ones digit 0..8 of the first number of levels 2 and 4; small digits come up more often.
int smallDigit(RandomGenerator& random);

// Ones digit 1..9 - a drawn right after a small digit a, so that a + b never exceeds 9.
int partnerDigit(RandomGenerator& random, int smallDigit);

// Ones digit 1..9 of levels 5 and 6; large digits come up more often, so most exercises cross a ten.
int largeDigit(RandomGenerator& random);

// A whole ten 10..90.
int ten(RandomGenerator& random);

// A whole ten 0..80, the first number's ten of a level-6 subtraction.
int tenFromZero(RandomGenerator& random);

} // namespace DigitRules
