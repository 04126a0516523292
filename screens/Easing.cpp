// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Easing {

namespace {

// A value the formula puts exactly on a half may come out of sin and cos a hair beside it;
// such a value counts as the half.
constexpr double HalfTolerance = 1e-9;

// std::nearbyint follows the default rounding mode: to nearest, halves to even.
int roundEven(double value)
{
    const double half = std::floor(value) + 0.5;
    if (std::abs(value - half) < HalfTolerance)
        value = half;
    return static_cast<int>(std::nearbyint(value));
}

double progress(int t, int T)
{
    return static_cast<double>(std::min(t, T)) / T;
}

} // namespace

int easeOut(int a, int b, int t, int T)
{
    return a + roundEven(std::sin(std::numbers::pi * progress(t, T) / 2) * (b - a));
}

int easeIn(int a, int b, int t, int T)
{
    return a + roundEven((1 - std::cos(std::numbers::pi * progress(t, T) / 2)) * (b - a));
}

int easeInOut(int a, int b, int t, int T)
{
    return a + roundEven((1 - std::cos(std::numbers::pi * progress(t, T))) * (b - a) / 2);
}

int linear(int a, int b, int t, int T)
{
    return a + roundEven(static_cast<double>((b - a) * std::min(t, T)) / T);
}

int arc(const Parabola& parabola, int t, int T)
{
    const double p = progress(t, T);
    return roundEven(parabola.A * p * p - parabola.B * p + parabola.C);
}

} // namespace Easing
