// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the frogs and digits of a ladder stand, by the ladder's digit d. Rung k (1..9) lies at
// 596 - 60 k, so the frog of digit d stands on rung d.
namespace LadderGeometry {

inline constexpr int RungStep = 60;

constexpr int rungTop(int k) { return 596 - RungStep * k; }
constexpr int sitTop(int d) { return 546 - RungStep * d; }
constexpr int digitTop(int d) { return 584 - RungStep * d; }
// The jump from d to d + 1 and the fall from d to d - 1.
constexpr int jumpTop(int d) { return 537 - RungStep * d; }
constexpr int fallTop(int d) { return 598 - RungStep * d; }

} // namespace LadderGeometry
