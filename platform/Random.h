// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class Clock;

// The program's one pseudo-random generator: a 32-bit linear congruential generator, so that a
// seed always gives the same draws.
class RandomGenerator
{
public:
    explicit RandomGenerator(std::uint32_t seed = 0) : m_seed(seed) {}

    std::uint32_t seed() const { return m_seed; }
    void setSeed(std::uint32_t seed) { m_seed = seed; }

    // A whole number 0..n-1, and 0 for n <= 0.
    int next(int n);

private:
    std::uint32_t m_seed = 0;
};

// The process-wide generator that the program and the cipher share.
RandomGenerator& processRandom();

// Seeds the process-wide generator from the clock.
void randomize(const Clock& clock);
