// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Random.h"

#include "platform/Clock.h"

// The seed advances before the check on n, so every call moves the sequence on by one step, even
// one that returns 0.
int RandomGenerator::next(int n)
{
    constexpr std::uint32_t multiplier = 134775813u;
    // Unsigned 32-bit arithmetic wraps, so the step is taken modulo 2^32.
    m_seed = m_seed * multiplier + 1u;
    if (n <= 0)
        return 0;
    // The high 32 bits of seed × n fall in 0..n-1: seed 2^31 with n = 10 gives (2^31 · 10) >> 32 =
    // 5.
    return static_cast<int>((static_cast<std::uint64_t>(m_seed) * static_cast<std::uint32_t>(n)) >> 32);
}

RandomGenerator& processRandom()
{
    // Built on the first call with seed 0 and then shared by every caller.
    static RandomGenerator generator;
    return generator;
}

void randomize(const Clock& clock)
{
    // Only the low 32 bits of the millisecond count become the seed.
    processRandom().setSeed(static_cast<std::uint32_t>(clock.now().toMSecsSinceEpoch()));
}
