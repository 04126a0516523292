// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/ParadeRules.h"

#include "scene/SceneLayout.h"
#include "sound/SoundFiles.h"

#include <algorithm>

namespace {

constexpr int StandMs = 3640;
constexpr int BackOutMs = 2800;
constexpr int PassMs = 6000;
constexpr int PauseBeforeFirstPassMs = 475;
// The index of the first phase that crosses the scene.
constexpr int FirstPass = 2;

} // namespace

ParadePhase ParadeRules::phase(int phase)
{
    // Negative phase numbers are treated as phase 0.
    if (phase <= 0)
        return {0, StandMs, SoundFile::fanfare, false, ParadeMove::Stand};
    if (phase == 1)
        return {0, BackOutMs, SoundFile::trainLeavesAfterWrong, false, ParadeMove::BackOut};
    // Only the first pass pauses before it starts. Later passes follow at once.
    const int pause = phase == FirstPass ? PauseBeforeFirstPassMs : 0;
    return {pause, PassMs, SoundFile::paradeRide, true, ParadeMove::Cross};
}

int ParadeRules::shownHeart(int tick)
{
    // With HeartTicks 5 and HeartCount 6: ticks 1 to 5 give step 0 and index 5, ticks 6 to 10 give
    // index 4, and tick 31 wraps back to index 5. Tick 0 also gives index 5, because -1 / 5 is 0
    // in C++.
    const int step = ((tick - 1) / HeartTicks) % HeartCount;
    return HeartCount - 1 - step;
}

int ParadeRules::childrenRiding(int phase)
{
    // Phases 0 and 1 give 0, phase 2 gives 1, phase 7 gives 6, and every later phase stays at
    // ChildCount.
    return std::clamp(phase - FirstPass + 1, 0, ChildCount);
}

bool ParadeRules::frogLoaded(int left)
{
    return left >= SceneLayout::WallRight;
}
