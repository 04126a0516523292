// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceExercise.h"

#include "platform/Random.h"

namespace {

// A draw above 9 keeps only its last digit, so 14 gives 4; a result of exactly 9 is replaced by a
// fresh next(6) draw.
int referenceSmallDigit(RandomGenerator& random)
{
    int a = random.next(17);
    if (a > 9)
        a = a % 10;
    if (a == 9)
        a = random.next(6);
    return a;
}

// The draw is shifted up by one, and values above 9 are mirrored at 10, so 12 gives 8 and 14 gives
// 6; 10 mirrors to itself and is then replaced by next(6) + 4.
int referenceLargeDigit(RandomGenerator& random)
{
    int d = random.next(15) + 1;
    if (d > 9)
        d = 20 - d;
    if (d == 10)
        d = random.next(6) + 4;
    return d;
}

int referenceTen(RandomGenerator& random)
{
    return 10 * (random.next(9) + 1);
}

// Keeps the result between 0 and 100: 70 + 40 fails as an addition and 30 - 40 as a subtraction;
// levels 3 to 5 and the default branch draw again until it passes.
bool referenceFits(const Exercise& e)
{
    return e.addition ? e.first + e.second <= 100 : e.first - e.second >= 0;
}

void referenceNumbers(RandomGenerator& random, Exercise& e)
{
    switch (e.level) {
    case 1: {
        e.first = random.next(90) + 10;
        const int t = random.next(130) + 10;
        // Draws above 100 fold back, so t = 125 gives 25 + 10 = 35, while t = 100 stays as it is.
        e.second = t <= 100 ? t : t % 100 + 10;
        return;
    }
    case 2: {
        const int a = referenceSmallDigit(random);
        const int b = random.next(9 - a) + 1;
        const int t = referenceTen(random);
        // A subtraction adds b back into first so that its answer is t + a: with a = 3, b = 4 and
        // t = 50 the addition is 53 + 4 and the subtraction 57 - 4.
        e.first = e.addition ? t + a : t + a + b;
        e.second = b;
        return;
    }
    case 3:
        e.first = e.addition ? random.next(90) + 1 : random.next(91) + 10;
        do {
            e.second = referenceTen(random);
        } while (!referenceFits(e));
        return;
    case 4:
        do {
            const int a = referenceSmallDigit(random);
            const int b = random.next(9 - a) + 1;
            const int t1 = referenceTen(random);
            const int t2 = referenceTen(random);
            e.first = e.addition ? t1 + a : t1 + a + b;
            e.second = t2 + b;
        } while (!referenceFits(e));
        return;
    case 5:
        do {
            const int p = referenceLargeDigit(random);
            const int q = referenceLargeDigit(random);
            const int t = referenceTen(random);
            e.first = e.addition ? t + p : t + p + q;
            e.second = q;
        } while (!referenceFits(e));
        return;
    default:
        do {
            const int p = referenceLargeDigit(random);
            const int q = referenceLargeDigit(random);
            // A subtraction's first ten may be 0 here, while an addition's is at least 10.
            const int t1 = e.addition ? referenceTen(random) : 10 * random.next(9);
            const int t2 = referenceTen(random);
            e.first = e.addition ? t1 + p : t1 + p + q;
            e.second = t2 + q;
        } while (!referenceFits(e));
        return;
    }
}

} // namespace

Exercise referenceExercise(RandomGenerator& random, const QList<int>& activeLevels, bool allowAdd,
                           bool allowSub, PreviousNumbers previous)
{
    Exercise e;
    e.level = activeLevels.at(random.next(int(activeLevels.size())));
    // With both operations allowed, level 1 is an addition on one draw in three and other levels
    // on one in two; otherwise it is an addition exactly when allowAdd holds.
    e.addition = allowAdd && allowSub ? random.next(e.level == 1 ? 3 : 2) == 0 : allowAdd;
    do {
        referenceNumbers(random, e);
    } while (e.first == previous.first || e.second == previous.second);
    // A level 1 addition leaves solution as Exercise sets it, and a level 1 subtraction takes
    // first as its solution.
    if (e.level != 1)
        e.solution = e.addition ? e.first + e.second : e.first - e.second;
    else if (!e.addition)
        e.solution = e.first;
    return e;
}
