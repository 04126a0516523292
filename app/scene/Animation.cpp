// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/scene/Animation.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Stores the start and end as milliseconds since the epoch from the injected clock, and clears the
// finished flag that position sets.
void Animation::start(int durationMs)
{
    m_animStart = m_clock.now().toMSecsSinceEpoch();
    m_animEnde = m_animStart + durationMs;
    m_fertig = false;
}

template<typename Curve>
int Animation::position(int a, int b, Curve curve)
{
    const qint64 now = m_clock.now().toMSecsSinceEpoch();
    // Past the end, the result snaps exactly to b and the animation counts as finished, so
    // rounding never leaves it short of b.
    if (now > m_animEnde) {
        m_fertig = true;
        return b;
    }
    // A clock set back before the start leaves the train at its start.
    const double f = std::max(0.0, static_cast<double>(now - m_animStart) / static_cast<double>(m_animEnde - m_animStart));
    return a + static_cast<int>(std::lround(curve(f) * (b - a)));
}

int Animation::PositionAbbremsend(int a, int b)
{
    // Quarter sine: fast at first, then slowing towards b.
    return position(a, b, [](double f) { return std::sin(f * std::numbers::pi / 2); });
}

int Animation::PositionBeschleunigt(int a, int b)
{
    // One minus a quarter cosine: slow at first, then speeding up towards b.
    return position(a, b, [](double f) { return 1 - std::cos(f * std::numbers::pi / 2); });
}

int Animation::PositionLinear(int a, int b)
{
    return position(a, b, [](double f) { return f; });
}
