// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/Presets.h"

#include <utility>
#include <vector>

namespace {

using Ranges = std::vector<std::pair<int, int>>;

// Holds one list of 1-based inclusive point ranges per bar, in model.bars order: three aid rows,
// then levels 1..6. An empty list leaves that row off throughout.
struct PresetTable
{
    std::array<Ranges, BarCount> rows;
};

// Per row (coloured digits, blocks, crane, levels 1..6) the points switched on.
const PresetTable& tableOf(Preset preset)
{
    // In the first row, {1, 60}, {71, 95} switches on points 1..60 and 71..95, which leaves 61..70
    // and 96..100 off.
    static const PresetTable firstAcquaintance{{{
        {{1, 60}, {71, 95}}, {{1, 100}}, {{1, 60}, {71, 100}},
        {{1, 20}}, {{21, 70}}, {{21, 70}}, {{41, 100}}, {{71, 100}}, {{91, 100}},
    }}};
    static const PresetTable simpleExercises{{{
        {{1, 40}, {61, 80}}, {{1, 100}}, {{1, 40}, {61, 80}, {91, 100}},
        {}, {{1, 70}}, {{1, 70}}, {{21, 90}}, {{61, 100}}, {},
    }}};
    static const PresetTable generalExercises{{{
        {{1, 50}}, {{1, 80}}, {{1, 70}},
        {}, {{1, 30}}, {{1, 30}}, {{11, 45}}, {{21, 60}}, {{31, 100}},
    }}};
    // GeneralExercises breaks out to the return after the switch, as does any value outside the
    // enum.
    switch (preset) {
    case Preset::FirstAcquaintance: return firstAcquaintance;
    case Preset::SimpleExercises: return simpleExercises;
    case Preset::GeneralExercises: break;
    }
    return generalExercises;
}

} // namespace

// Point p sets points[p − 1]. When a > b the loop never runs and the row stays unchanged.
void switchOnRange(PointRow& row, int a, int b)
{
    if (a < 1 || b > PointCount)
        return;
    for (int point = a; point <= b; ++point)
        row.points[static_cast<std::size_t>(point - 1)] = true;
}

// Each row is cleared before its ranges are applied, so every point outside the preset's ranges
// ends off.
void applyPreset(SettingsModel& model, Preset preset)
{
    const PresetTable& table = tableOf(preset);
    for (std::size_t row = 0; row < model.bars.size(); ++row) {
        model.bars[row].points.fill(false);
        for (const auto& [a, b] : table.rows[row])
            switchOnRange(model.bars[row], a, b);
    }
    for (int level = 1; level <= LevelCount; ++level) {
        model.allowAddition[level] = true;
        model.allowSubtraction[level] = true;
    }
}
