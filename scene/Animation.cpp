// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/Animation.h"

#include "platform/Clock.h"
#include "platform/Easing.h"

#include <algorithm>
#include <cmath>

void Animation::start(int durationMs)
{
    m_start = m_clock.now().toMSecsSinceEpoch();
    // A start and end pair in clock time: position() maps now between them onto 0..1.
    m_end = m_start + durationMs;
    m_finished = false;
}

template<typename Curve>
int Animation::position(int a, int b, Curve curve)
{
    const qint64 now = m_clock.now().toMSecsSinceEpoch();
    // Only strictly past the end does the motion finish; at now == m_end it returns the curve's
    // value at 1 instead.
    if (now > m_end) {
        m_finished = true;
        return b;
    }
    // A clock set back before the start leaves the train at its start.
    const double f = std::max(0.0, static_cast<double>(now - m_start) / static_cast<double>(m_end - m_start));
    // Here f lies in 0..1, as now ≤ m_end; lround rounds halves away from zero, so linear from 0
    // to 10 at f = 0.25 gives 2.5 and then 3.
    return a + static_cast<int>(std::lround(curve(f) * (b - a)));
}

int Animation::easeOutPosition(int a, int b)
{
    return position(a, b, Easing::out);
}

int Animation::easeInPosition(int a, int b)
{
    return position(a, b, Easing::in);
}

int Animation::linearPosition(int a, int b)
{
    return position(a, b, [](double f) { return f; });
}
