// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class Clock;

// The clock of the running train animation. Positions follow the elapsed clock time, not the
// number of ticks, so an animation takes its fixed duration however often its timer fires.
class Animation
{
public:
    explicit Animation(Clock& clock) : m_clock(clock) {}

    // Starts the clock anew: the motion ends durationMs from now.
    void start(int durationMs);

    // x from a to b for the current clock time; b and finished once the clock is past the end.
    // The easing of the intro's motions, rounded halves away from zero.
    int easeOutPosition(int a, int b);
    int easeInPosition(int a, int b);
    int linearPosition(int a, int b);

    bool finished() const { return m_finished; }

private:
    template<typename Curve>
    int position(int a, int b, Curve curve);

    Clock& m_clock;
    // Milliseconds since the epoch: local clock time without the jumps of daylight saving.
    qint64 m_start = 0;
    qint64 m_end = 0;
    bool m_finished = false;
};
