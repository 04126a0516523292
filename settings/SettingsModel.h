// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

inline constexpr int PointCount = 100;
inline constexpr int LevelCount = 6;

// One per-point row: points[i] belongs to point i + 1.
struct PointRow
{
    std::array<bool, PointCount> points{};

    bool operator==(const PointRow&) const = default;
};

// Rows of bars: three aids, then one row per level.
enum class Aid { ColouredDigits = 0, BlocksOnTrain = 1, Crane = 2 };
inline constexpr int BarCount = 9;
inline constexpr int FirstLevelRow = 3;

// One flag per level, indexed 1..6 as the levels are numbered.
class PerLevel
{
public:
    bool& operator[](int level) { return m_flags.at(static_cast<std::size_t>(level - 1)); }
    bool operator[](int level) const { return m_flags.at(static_cast<std::size_t>(level - 1)); }
    bool operator==(const PerLevel&) const = default;

private:
    std::array<bool, LevelCount> m_flags{};
};

// Everything a teacher decides about the training. While the score is s (0..99), the current
// exercise uses index s, the profile of point s + 1.
struct SettingsModel
{
    std::array<PointRow, BarCount> bars{};
    PerLevel allowAddition;
    PerLevel allowSubtraction;
    bool sound = false;
    bool pointDeduction = false;
    bool passwordProtected = false;
    QString password;
    int startCount = 0;

    bool operator==(const SettingsModel&) const = default;

    PointRow& levelRow(int level) { return bars.at(static_cast<std::size_t>(FirstLevelRow + level - 1)); }
    const PointRow& levelRow(int level) const
    {
        return bars.at(static_cast<std::size_t>(FirstLevelRow + level - 1));
    }
    bool levelActive(int level, int index) const { return levelRow(level).points.at(static_cast<std::size_t>(index)); }
    bool aidOn(Aid aid, int index) const
    {
        return bars.at(static_cast<std::size_t>(aid)).points.at(static_cast<std::size_t>(index));
    }
};
