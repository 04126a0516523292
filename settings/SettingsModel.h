// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

inline constexpr int PointCount = 100;
inline constexpr int LevelCount = 6;

// One per-point row: Status[i] belongs to point i + 1.
struct BitBarRow
{
    std::array<bool, PointCount> Status{};

    bool operator==(const BitBarRow&) const = default;
};

// Rows of BitBar: three aids, then one row per level.
enum class Aid { FarbigeZiffern = 0, KloetzeAufDemZug = 1, Kran = 2 };
inline constexpr int BitBarCount = 9;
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
    std::array<BitBarRow, BitBarCount> BitBar{};
    PerLevel AllowAdd;
    PerLevel AllowSub;
    bool Sound = false;
    bool Punktabzug = false;
    bool obKennwort = false;
    QString Kennwort;
    int AnzahlProgrammstarts = 0;

    bool operator==(const SettingsModel&) const = default;

    BitBarRow& levelRow(int level) { return BitBar.at(static_cast<std::size_t>(FirstLevelRow + level - 1)); }
    const BitBarRow& levelRow(int level) const
    {
        return BitBar.at(static_cast<std::size_t>(FirstLevelRow + level - 1));
    }
    bool levelActive(int level, int index) const { return levelRow(level).Status.at(static_cast<std::size_t>(index)); }
    bool aidOn(Aid aid, int index) const
    {
        return BitBar.at(static_cast<std::size_t>(aid)).Status.at(static_cast<std::size_t>(index));
    }
};
