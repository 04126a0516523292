// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Easing.h"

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

double out(double f)
{
    return std::sin(std::numbers::pi * f / 2);
}

double in(double f)
{
    return 1 - std::cos(std::numbers::pi * f / 2);
}

double inOut(double f)
{
    return (1 - std::cos(std::numbers::pi * f)) / 2;
}

int easeOut(int a, int b, int t, int T)
{
    return a + roundEven(out(progress(t, T)) * (b - a));
}

int easeIn(int a, int b, int t, int T)
{
    return a + roundEven(in(progress(t, T)) * (b - a));
}

int easeInOut(int a, int b, int t, int T)
{
    return a + roundEven(inOut(progress(t, T)) * (b - a));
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
