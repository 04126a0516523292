// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The motions of the intro and the train.
namespace Easing {

// The share of the way covered when the share f (0 to 1) of the time has passed.
double out(double f); // sin: fast start, slowing to a stop
double in(double f);  // 1 - cos: slow start, speeding up
double inOut(double f); // slow at both ends

// The intro's motions: a value going from a to b while the tick t runs up to the stage's
// length T. t beyond T counts as T. Results are rounded to the nearest whole number, halves to
// the even neighbour.

int easeOut(int a, int b, int t, int T);   // sin: fast start, slowing to a stop
int easeIn(int a, int b, int t, int T);    // 1 - cos: slow start, speeding up
int easeInOut(int a, int b, int t, int T); // slow at both ends
int linear(int a, int b, int t, int T);

// The crane's arc while it carries blocks: y = A p^2 - B p + C with p = t / T.
struct Parabola
{
    int A = 0;
    int B = 0;
    int C = 0;
};
int arc(const Parabola& parabola, int t, int T);

} // namespace Easing
