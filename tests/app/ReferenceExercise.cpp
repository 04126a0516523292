// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceExercise.h"

#include "platform/Random.h"

namespace {

int referenceSmallDigit(RandomGenerator& random)
{
    int a = random.next(17);
    if (a > 9)
        a = a % 10;
    // Values above 9 keep only their last digit, so a draw of 14 becomes 4.
    if (a == 9)
        a = random.next(6);
    return a;
}

int referenceLargeDigit(RandomGenerator& random)
{
    // The draw is shifted up by one; values above 9 are mirrored by 20 - d, so 12 gives 8 and 11
    // gives 9, while 10 maps onto itself and is handled next.
    int d = random.next(15) + 1;
    if (d > 9)
        d = 20 - d;
    if (d == 10)
        d = random.next(6) + 4;
    return d;
}

int referenceTen(RandomGenerator& random)
{
    // Always a whole ten: a draw of 3 gives 10 * 4 = 40.
    return 10 * (random.next(9) + 1);
}

bool referenceFits(const Exercise& e)
{
    // The loops below redraw until this holds: a sum of at most 100 for addition, a difference not
    // below zero for subtraction.
    return e.Addition ? e.Zahl1 + e.Zahl2 <= 100 : e.Zahl1 - e.Zahl2 >= 0;
}

void referenceNumbers(RandomGenerator& random, Exercise& e)
{
    switch (e.level) {
    case 1: {
        e.Zahl1 = random.next(90) + 10;
        const int t = random.next(130) + 10;
        // A t above 100 is brought back as t % 100 + 10, so 125 becomes 35.
        e.Zahl2 = t <= 100 ? t : t % 100 + 10;
        return;
    }
    case 2: {
        const int a = referenceSmallDigit(random);
        const int b = random.next(9 - a) + 1;
        const int t = referenceTen(random);
        // For subtraction Zahl1 carries the ones a + b, so a = 3, b = 4, t = 50 asks 57 - 4 = 53,
        // the addition 53 + 4 read backwards.
        e.Zahl1 = e.Addition ? t + a : t + a + b;
        e.Zahl2 = b;
        return;
    }
    case 3:
        // Zahl1 is drawn once; only the whole ten in Zahl2 is redrawn until the pair fits.
        e.Zahl1 = e.Addition ? random.next(90) + 1 : random.next(91) + 10;
        do {
            e.Zahl2 = referenceTen(random);
        } while (!referenceFits(e));
        return;
    case 4:
        do {
            const int a = referenceSmallDigit(random);
            const int b = random.next(9 - a) + 1;
            const int t1 = referenceTen(random);
            const int t2 = referenceTen(random);
            // With a = 2, b = 5, t1 = 30, t2 = 40 the addition is 32 + 45 = 77, and the
            // subtraction is 37 - 45, which referenceFits rejects so the loop draws again.
            e.Zahl1 = e.Addition ? t1 + a : t1 + a + b;
            e.Zahl2 = t2 + b;
        } while (!referenceFits(e));
        return;
    case 5:
        do {
            const int p = referenceLargeDigit(random);
            const int q = referenceLargeDigit(random);
            const int t = referenceTen(random);
            // Both ones come from referenceLargeDigit: p = 7, q = 8, t = 30 gives 37 + 8 = 45, or
            // 45 - 8 = 37 for subtraction.
            e.Zahl1 = e.Addition ? t + p : t + p + q;
            e.Zahl2 = q;
        } while (!referenceFits(e));
        return;
    default:
        do {
            const int p = referenceLargeDigit(random);
            const int q = referenceLargeDigit(random);
            // For subtraction a draw of 0 makes t1 zero, so Zahl1 is then just p + q.
            const int t1 = e.Addition ? referenceTen(random) : 10 * random.next(9);
            const int t2 = referenceTen(random);
            e.Zahl1 = e.Addition ? t1 + p : t1 + p + q;
            e.Zahl2 = t2 + q;
        } while (!referenceFits(e));
        return;
    }
}

} // namespace

Exercise referenceExercise(RandomGenerator& random, const QList<int>& activeLevels, bool allowAdd,
                           bool allowSub, PreviousNumbers previous)
{
    Exercise e;
    // activeLevels must not be empty, since the level is taken from it by a drawn index.
    e.level = activeLevels.at(random.next(int(activeLevels.size())));
    // With both kinds allowed, addition is chosen when the draw is 0: from next(3) at level 1,
    // from next(2) otherwise; with only one allowed, allowAdd decides alone.
    e.Addition = allowAdd && allowSub ? random.next(e.level == 1 ? 3 : 2) == 0 : allowAdd;
    do {
        referenceNumbers(random, e);
    } while (e.Zahl1 == previous.zahl1 || e.Zahl2 == previous.zahl2);
    // A level 1 subtraction takes Zahl1 as its solution; a level 1 addition leaves Loesung as
    // Exercise sets it.
    if (e.level != 1)
        e.Loesung = e.Addition ? e.Zahl1 + e.Zahl2 : e.Zahl1 - e.Zahl2;
    else if (!e.Addition)
        e.Loesung = e.Zahl1;
    return e;
}
