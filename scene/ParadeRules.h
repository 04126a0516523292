// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// How the train moves in a phase of the goal parade.
enum class ParadeMove {
    Stand,   // the train stands while the hearts rise
    BackOut, // it pulls out backwards to the right, speeding up
    Cross,   // it crosses the whole scene from right to left at constant speed
};

// What happens when a phase of the parade begins.
struct ParadePhase
{
    int pauseMs = 0;            // a blocking wait first, with the parade's timer stopped
    int durationMs = 0;
    QString sound;              // played by the sound rule as the phase begins
    bool restartsTimer = false; // the timer is stopped around the start, so that its ticks begin afresh
    ParadeMove move = ParadeMove::Stand;
};

// The goal parade's timing and positions, without widgets. Phase 0 stands with the fanfare,
// phase 1 backs the train out, and from phase 2 on every pass brings one more frog child,
// up to six. A tick counter tick counts the ticks of the current phase from 1.
class ParadeRules
{
public:
    static constexpr int HeartTicks = 5; // each heart stays 5 ticks
    static constexpr int HeartCount = 6;
    static constexpr int ChildCount = 6;

    static ParadePhase phase(int phase);

    // The heart shown after tick tick (1 upwards) of a phase, as an index into hearts:
    // 5 is heart 6, the smallest, which begins every cycle; 0 is heart 1.
    static int shownHeart(int tick);

    // How many frog children ride in the phase: the first from phase 2, one more each pass.
    static int childrenRiding(int phase);

    // The green frog, let go with its left edge at left, is on the train: right of the wall.
    static bool frogLoaded(int left);
};
