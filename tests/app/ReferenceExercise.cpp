#include "ReferenceExercise.h"

#include "platform/Random.h"

namespace {

int referenceSmallDigit(RandomGenerator& random)
{
    int a = random.next(17);
    if (a > 9)
        a = a % 10;
    if (a == 9)
        a = random.next(6);
    return a;
}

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

bool referenceFits(const Exercise& e)
{
    return e.addition ? e.zahl1 + e.zahl2 <= 100 : e.zahl1 - e.zahl2 >= 0;
}

void referenceNumbers(RandomGenerator& random, Exercise& e)
{
    switch (e.level) {
    case 1: {
        e.zahl1 = random.next(90) + 10;
        const int t = random.next(130) + 10;
        e.zahl2 = t <= 100 ? t : t % 100 + 10;
        return;
    }
    case 2: {
        const int a = referenceSmallDigit(random);
        const int b = random.next(9 - a) + 1;
        const int t = referenceTen(random);
        e.zahl1 = e.addition ? t + a : t + a + b;
        e.zahl2 = b;
        return;
    }
    case 3:
        e.zahl1 = e.addition ? random.next(90) + 1 : random.next(91) + 10;
        do {
            e.zahl2 = referenceTen(random);
        } while (!referenceFits(e));
        return;
    case 4:
        do {
            const int a = referenceSmallDigit(random);
            const int b = random.next(9 - a) + 1;
            const int t1 = referenceTen(random);
            const int t2 = referenceTen(random);
            e.zahl1 = e.addition ? t1 + a : t1 + a + b;
            e.zahl2 = t2 + b;
        } while (!referenceFits(e));
        return;
    case 5:
        do {
            const int p = referenceLargeDigit(random);
            const int q = referenceLargeDigit(random);
            const int t = referenceTen(random);
            e.zahl1 = e.addition ? t + p : t + p + q;
            e.zahl2 = q;
        } while (!referenceFits(e));
        return;
    default:
        do {
            const int p = referenceLargeDigit(random);
            const int q = referenceLargeDigit(random);
            const int t1 = e.addition ? referenceTen(random) : 10 * random.next(9);
            const int t2 = referenceTen(random);
            e.zahl1 = e.addition ? t1 + p : t1 + p + q;
            e.zahl2 = t2 + q;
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
    e.addition = allowAdd && allowSub ? random.next(e.level == 1 ? 3 : 2) == 0 : allowAdd;
    do {
        referenceNumbers(random, e);
    } while (e.zahl1 == previous.zahl1 || e.zahl2 == previous.zahl2);
    if (e.level != 1)
        e.loesung = e.addition ? e.zahl1 + e.zahl2 : e.zahl1 - e.zahl2;
    else if (!e.addition)
        e.loesung = e.zahl1;
    return e;
}
