// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLatin1String>

// The names of the sound files beside the program, as the callers pass them to playSound.
namespace SoundFile {

// Numbered files: prefix + 1, 2, ... + ".WAV".
inline constexpr QLatin1String praisePrefix{"R"};
inline constexpr QLatin1String errorPrefix{"F"};
inline constexpr QLatin1String numberedSuffix{".WAV"};

inline constexpr QLatin1String fanfare{"Fanfare.WAV"};
inline constexpr QLatin1String trainComesIn{"Lok1.WAV"};
inline constexpr QLatin1String trainStopped{"Lok2.WAV"};
inline constexpr QLatin1String trainLeavesAfterRight{"Lok3.WAV"};
inline constexpr QLatin1String craneWrong{"Lok4.WAV"};
inline constexpr QLatin1String trainLeavesAfterWrong{"Lok5.WAV"};
inline constexpr QLatin1String paradeRide{"Lok6.WAV"};

} // namespace SoundFile
