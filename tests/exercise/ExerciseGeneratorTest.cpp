// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/ExerciseGenerator.h"
#include "ReferenceExercise.h"
#include "platform/Random.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Probabilities = QMap<int, double>;

// Every share must lie within 5 standard errors sqrt(p(1-p)/N) of its probability. With fixed
// seeds the outcome is repeatable, and a correct generator leaves that band for about one value
// in 1.7 million, so the test is stable. With N = 200000 the band is about +-0.004 around
// 13/102 and +-0.001 around 1/130, while an off-by-one in a span (Random(16) for Random(17),
// Random(129) for Random(130)) moves one of those shares by 0.007 or more: such a fault fails.
constexpr int distributionDraws = 200000;
// The factor k in frequencyMismatch's band k times sqrt(p(1-p)/N).
constexpr double allowedStandardErrors = 5.0;

// Enough draws that even the rarest bound of a range (about 1 in 7000 draws) turns up.
constexpr int ruleDraws = 100000;
// Number of chained draws compared with the reference; each draw gets the numbers of the one
// before, so a single divergence also changes the later draws.
constexpr int chainLength = 3000;

// Picks the part of a drawn exercise that a distribution row tallies.
enum class Quantity { FirstNumber, FirstTens, FirstOnes, SecondNumber };

// Tens and ones come from the first number by /10 and %10, e.g. 47 gives tens 4 and ones 7;
// SecondNumber leaves the switch and reaches the shared return.
int quantityOf(const Exercise& exercise, Quantity quantity)
{
    switch (quantity) {
    case Quantity::FirstNumber:
        return exercise.first;
    case Quantity::FirstTens:
        return exercise.first / 10;
    case Quantity::FirstOnes:
        return exercise.first % 10;
    case Quantity::SecondNumber:
        break;
    }
    return exercise.second;
}

// Names the first value whose share leaves its band or that should never occur; empty if none.
QString frequencyMismatch(const std::map<int, int>& counts, int total, const Probabilities& expected)
{
    // Any counted value missing from the expected map fails at once, before any share is checked.
    for (const auto& [value, count] : counts) {
        if (!expected.contains(value))
            return QStringLiteral("%1 occurred %2 times but is impossible").arg(value).arg(count);
    }
    // An expected value that never occurred counts as share 0; with p = 1/130 and N = 200000 the
    // band is about 0.001 wide, so a missing value fails.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const double p = it.value();
        const auto found = counts.find(it.key());
        const double share = found == counts.end() ? 0.0 : double(found->second) / total;
        const double tolerance = allowedStandardErrors * std::sqrt(p * (1.0 - p) / total);
        if (std::abs(share - p) > tolerance)
            return QStringLiteral("%1: share %2, expected %3 +- %4").arg(it.key()).arg(share).arg(p).arg(tolerance);
    }
    return {};
}

// Spreads the probability evenly over first..last inclusive, e.g. uniform(1, 9) gives each value
// 1/9.
Probabilities uniform(int first, int last)
{
    Probabilities probabilities;
    for (int value = first; value <= last; ++value)
        probabilities.insert(value, 1.0 / (last - first + 1));
    return probabilities;
}

// Levels are 1-based, so level 1 sets index 0; an empty list leaves every flag false.
ExerciseGenerator::LevelFlags levelFlags(const QList<int>& levels)
{
    ExerciseGenerator::LevelFlags flags{};
    for (const int level : levels)
        flags.at(static_cast<std::size_t>(level - 1)) = true;
    return flags;
}

// Gives every level the same pair {allowAdd, allowSub}.
ExerciseGenerator::LevelOperations sameOperations(bool allowAdd, bool allowSub)
{
    ExerciseGenerator::LevelOperations operations;
    operations.fill({allowAdd, allowSub});
    return operations;
}

// Carries an exercise's numbers into the next draw, so the chained tests run under the same
// no-repeat rule as a game.
PreviousNumbers previousOf(const Exercise& exercise)
{
    return PreviousNumbers{exercise.first, exercise.second};
}

// One line with level, operation, both numbers and solution; it serves as failure message and, in
// the order test, as the compared value, so every field must match.
QString describe(const Exercise& e)
{
    return QStringLiteral("level %1 %2: %3, %4 -> %5")
        .arg(e.level)
        .arg(e.addition ? QStringLiteral("add") : QStringLiteral("sub"))
        .arg(e.first)
        .arg(e.second)
        .arg(e.solution ? QString::number(*e.solution) : QStringLiteral("none"));
}

} // namespace

// Lets Quantity be a test data column read back by QFETCH.
Q_DECLARE_METATYPE(Quantity)

class ExerciseGeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    // --- Distributions ----------------------------------------------------------------------

    void numbersFollowTheirProbabilities_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("addition");
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<Probabilities>("expected");

        // Digits 0 to 5 get 13/102 each, 6 gets 12/102 and 7 and 8 get 6/102 each; 78 + 12 + 12 =
        // 102, so the shares sum to 1.
        Probabilities small;
        for (int digit = 0; digit <= 5; ++digit)
            small.insert(digit, 13.0 / 102);
        small.insert(6, 2.0 / 17);
        small.insert(7, 1.0 / 17);
        small.insert(8, 1.0 / 17);
        QTest::newRow("small digit: ones of a level-2 first number") << 2 << true << Quantity::FirstOnes << small;

        // 1 to 3 get 6/90 each, 4 gets 7/90 and 5 to 9 get 13/90 each; 18 + 7 + 65 = 90.
        Probabilities large;
        for (int digit = 1; digit <= 3; ++digit)
            large.insert(digit, 1.0 / 15);
        large.insert(4, 7.0 / 90);
        for (int digit = 5; digit <= 9; ++digit)
            large.insert(digit, 13.0 / 90);
        QTest::newRow("large digit: level-5 subtraction's second number")
            << 5 << false << Quantity::SecondNumber << large;

        QTest::newRow("tens: level-2 first number") << 2 << true << Quantity::FirstTens << uniform(1, 9);
        QTest::newRow("level 1: blocks to count") << 1 << false << Quantity::FirstNumber << uniform(10, 99);

        // The 39 values 11..49 weigh 2 and the 52 values 10 and 50..100 weigh 1; 78 + 52 = 130.
        Probabilities load;
        for (int value = 10; value <= 100; ++value)
            load.insert(value, (value >= 11 && value <= 49 ? 2.0 : 1.0) / 130);
        QTest::newRow("level 1: blocks to load, 11..49 twice as likely")
            << 1 << true << Quantity::SecondNumber << load;

        QTest::newRow("level-3 addition's first number") << 3 << true << Quantity::FirstNumber << uniform(1, 90);
        QTest::newRow("level-3 subtraction's first number")
            << 3 << false << Quantity::FirstNumber << uniform(10, 100);
    }

    void numbersFollowTheirProbabilities()
    {
        QFETCH(int, level);
        QFETCH(bool, addition);
        QFETCH(Quantity, quantity);
        QFETCH(Probabilities, expected);

        // The fixed seed makes the counts repeatable; the previous numbers stay default for every
        // draw, so no draw is tied to the one before.
        RandomGenerator random(20240917);
        ExerciseGenerator generator(random);
        std::map<int, int> counts;
        for (int i = 0; i < distributionDraws; ++i)
            ++counts[quantityOf(generator.drawNumbers(level, addition, {}), quantity)];

        const QString mismatch = frequencyMismatch(counts, distributionDraws, expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void operationIsDrawnTwoToOneForCountingAndEvenlyOtherwise_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("additionProbability");

        // Level 1 adds, that is loads, with 1/3 and counts with 2/3; levels 2 to 6 take each
        // operation with 1/2.
        QTest::newRow("level 1 loads with 1/3") << 1 << 1.0 / 3;
        for (int level = 2; level <= 6; ++level)
            QTest::addRow("level %d adds with 1/2", level) << level << 0.5;
    }

    void operationIsDrawnTwoToOneForCountingAndEvenlyOtherwise()
    {
        QFETCH(int, level);
        QFETCH(double, additionProbability);

        RandomGenerator random(77);
        ExerciseGenerator generator(random);
        const auto flags = levelFlags({level});
        const auto operations = sameOperations(true, true);
        std::map<int, int> counts;
        for (int i = 0; i < distributionDraws; ++i)
            ++counts[generator.draw(flags, operations, {}).value().addition ? 1 : 0];

        const Probabilities expected{{1, additionProbability}, {0, 1.0 - additionProbability}};
        const QString mismatch = frequencyMismatch(counts, distributionDraws, expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void levelIsChosenEvenlyAmongTheActiveOnes_data()
    {
        QTest::addColumn<QList<int>>("active");

        QTest::newRow("2 and 5") << QList<int>{2, 5};
        QTest::newRow("1, 3, 4 and 6") << QList<int>{1, 3, 4, 6};
        QTest::newRow("all six") << QList<int>{1, 2, 3, 4, 5, 6};
    }

    void levelIsChosenEvenlyAmongTheActiveOnes()
    {
        QFETCH(QList<int>, active);

        RandomGenerator random(4242);
        ExerciseGenerator generator(random);
        const auto flags = levelFlags(active);
        const auto operations = sameOperations(true, true);
        std::map<int, int> counts;
        for (int i = 0; i < distributionDraws; ++i)
            ++counts[generator.draw(flags, operations, {}).value().level];

        // Each active level expects 1/n of the draws, e.g. 1/4 each for levels 1, 3, 4 and 6; a
        // draw at an inactive level fails as impossible.
        Probabilities expected;
        for (const int level : active)
            expected.insert(level, 1.0 / active.size());
        const QString mismatch = frequencyMismatch(counts, distributionDraws, expected);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // --- What the levels guarantee ----------------------------------------------------------

    void levelsTwoAndFourNeverCrossATen_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("addition");

        for (const int level : {2, 4}) {
            QTest::addRow("level %d addition", level) << level << true;
            QTest::addRow("level %d subtraction", level) << level << false;
        }
    }

    void levelsTwoAndFourNeverCrossATen()
    {
        QFETCH(int, level);
        QFETCH(bool, addition);

        RandomGenerator random(11);
        ExerciseGenerator generator(random);
        PreviousNumbers previous;
        for (int i = 0; i < ruleDraws; ++i) {
            const Exercise e = generator.drawNumbers(level, addition, previous);
            const int ones1 = e.first % 10;
            const int ones2 = e.second % 10;
            // Addition crosses when the ones add past 9, as in 27 + 5; subtraction crosses when
            // the second number's ones exceed the first's, as in 32 - 5.
            const bool crosses = addition ? ones1 + ones2 > 9 : ones2 > ones1;
            if (crosses)
                QFAIL(qPrintable(describe(e)));
            previous = previousOf(e);
        }
    }

    // Each bound is both kept and reached, so a too narrow rule fails as well as a too wide one.
    void numbersAndResultsSpanExactlyTheirRanges_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("addition");
        QTest::addColumn<QList<int>>("firstRange");
        QTest::addColumn<QList<int>>("secondRange");
        QTest::addColumn<QList<int>>("resultRange");

        using R = QList<int>;
        QTest::newRow("level 2 addition") << 2 << true << R{10, 98} << R{1, 9} << R{11, 99};
        QTest::newRow("level 2 subtraction") << 2 << false << R{11, 99} << R{1, 9} << R{10, 98};
        QTest::newRow("level 3 addition, one-digit first numbers") << 3 << true << R{1, 90} << R{10, 90} << R{11, 100};
        QTest::newRow("level 3 subtraction, down to 0") << 3 << false << R{10, 100} << R{10, 90} << R{0, 90};
        QTest::newRow("level 4 addition") << 4 << true << R{10, 88} << R{11, 89} << R{21, 99};
        QTest::newRow("level 4 subtraction, down to 0") << 4 << false << R{11, 99} << R{11, 99} << R{0, 88};
        QTest::newRow("level 5 addition") << 5 << true << R{11, 99} << R{1, 9} << R{12, 100};
        QTest::newRow("level 5 subtraction, first numbers up to 108") << 5 << false << R{12, 108} << R{1, 9} << R{11, 99};
        QTest::newRow("level 6 addition") << 6 << true << R{11, 89} << R{11, 89} << R{22, 100};
        QTest::newRow("level 6 subtraction") << 6 << false << R{12, 98} << R{11, 89} << R{1, 79};
    }

    void numbersAndResultsSpanExactlyTheirRanges()
    {
        QFETCH(int, level);
        QFETCH(bool, addition);
        QFETCH(QList<int>, firstRange);
        QFETCH(QList<int>, secondRange);
        QFETCH(QList<int>, resultRange);

        RandomGenerator random(31337);
        ExerciseGenerator generator(random);
        // Bounds start inverted at 1000 and -1000, so the first value sets both; they end as {min,
        // max} to compare with the data's ranges.
        QList<int> firstSeen{1000, -1000};
        QList<int> secondSeen = firstSeen;
        QList<int> resultSeen = firstSeen;
        const auto widen = [](QList<int>& seen, int value) {
            seen[0] = std::min(seen[0], value);
            seen[1] = std::max(seen[1], value);
        };
        PreviousNumbers previous;
        for (int i = 0; i < ruleDraws; ++i) {
            const Exercise e = generator.drawNumbers(level, addition, previous);
            const int result = addition ? e.first + e.second : e.first - e.second;
            // Every draw must keep the requested level and operation and carry the solution that
            // the two numbers give.
            if (e.level != level || e.addition != addition || e.solution != std::optional<int>(result))
                QFAIL(qPrintable(describe(e)));
            widen(firstSeen, e.first);
            widen(secondSeen, e.second);
            widen(resultSeen, *e.solution);
            previous = previousOf(e);
        }
        QCOMPARE(firstSeen, firstRange);
        QCOMPARE(secondSeen, secondRange);
        QCOMPARE(resultSeen, resultRange);
    }

    void levelOneCountsWhatIsOnTheTrainAndLeavesLoadingToTheTrain()
    {
        RandomGenerator random(5);
        ExerciseGenerator generator(random);
        for (int i = 0; i < 1000; ++i) {
            // Counting asks for the blocks on the train, so the solution is the first number
            // itself.
            const Exercise counting = generator.drawNumbers(1, false, {});
            if (counting.solution != std::optional<int>(counting.first))
                QFAIL(qPrintable(describe(counting)));
            const Exercise loading = generator.drawNumbers(1, true, {});
            // A loading exercise carries no solution; GameTest shows that the train alone judges
            // it.
            if (loading.solution)
                QFAIL(qPrintable(describe(loading)));
        }
    }

    void exercisesNamedAsExamplesOccur_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("addition");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");

        QTest::newRow("level 2: 37 - 5") << 2 << false << 37 << 5;
        QTest::newRow("level 3: 7 + 30") << 3 << true << 7 << 30;
        QTest::newRow("level 3: 100 - 70") << 3 << false << 100 << 70;
        QTest::newRow("level 3: 40 - 40") << 3 << false << 40 << 40;
        QTest::newRow("level 4: 45 - 45") << 4 << false << 45 << 45;
        QTest::newRow("level 5: 101 - 2") << 5 << false << 101 << 2;
        QTest::newRow("level 5: 108 - 9") << 5 << false << 108 << 9;
        QTest::newRow("level 5 without a crossing: 21 + 3") << 5 << true << 21 << 3;
    }

    void exercisesNamedAsExamplesOccur()
    {
        QFETCH(int, level);
        QFETCH(bool, addition);
        QFETCH(int, first);
        QFETCH(int, second);

        RandomGenerator random(99);
        ExerciseGenerator generator(random);
        bool seen = false;
        // Stops at the first hit; fails only if the exercise never appears within ruleDraws draws.
        for (int i = 0; i < ruleDraws && !seen; ++i) {
            const Exercise e = generator.drawNumbers(level, addition, {});
            seen = e.first == first && e.second == second;
        }
        QVERIFY(seen);
    }

    // The comparison is number by number: a first number may repeat the previous second number.
    void consecutiveExercisesNeverShareANumber_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("addition");
        QTest::addColumn<bool>("crosswiseRepeatPossible");

        for (int level = 1; level <= 6; ++level) {
            // At levels 2 and 5 the ranges never overlap, the second number being 1..9 and the
            // first at least 10, so a crosswise repeat cannot happen; at the other levels it must
            // turn up.
            const bool overlapping = level != 2 && level != 5;
            QTest::addRow("level %d addition", level) << level << true << overlapping;
            QTest::addRow("level %d subtraction", level) << level << false << overlapping;
        }
    }

    void consecutiveExercisesNeverShareANumber()
    {
        QFETCH(int, level);
        QFETCH(bool, addition);
        QFETCH(bool, crosswiseRepeatPossible);

        RandomGenerator random(2718);
        ExerciseGenerator generator(random);
        PreviousNumbers previous;
        bool firstRepeatsSecondSeen = false;
        bool secondRepeatsFirstSeen = false;
        for (int i = 0; i < ruleDraws; ++i) {
            const Exercise e = generator.drawNumbers(level, addition, previous);
            // A number repeated at the same position as in the previous exercise fails at once.
            if (e.first == previous.first || e.second == previous.second)
                QFAIL(qPrintable(describe(e)));
            firstRepeatsSecondSeen = firstRepeatsSecondSeen || e.first == previous.second;
            secondRepeatsFirstSeen = secondRepeatsFirstSeen || e.second == previous.first;
            previous = previousOf(e);
        }
        // Crosswise repeats must appear exactly where the ranges overlap, so a generator that also
        // forbade them would fail as well.
        QCOMPARE(firstRepeatsSecondSeen, crosswiseRepeatPossible);
        QCOMPARE(secondRepeatsFirstSeen, crosswiseRepeatPossible);
    }

    // --- Order of draws ---------------------------------------------------------------------

    void drawsFollowTheFixedOrderOfRandomDraws_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QList<int>>("active");
        QTest::addColumn<bool>("allowAdd");
        QTest::addColumn<bool>("allowSub");

        QTest::newRow("all levels, both operations") << 1u << QList<int>{1, 2, 3, 4, 5, 6} << true << true;
        QTest::newRow("levels 2 and 5, both operations") << 0xdeadbeefu << QList<int>{2, 5} << true << true;
        QTest::newRow("levels 3, 4 and 6, subtraction only") << 123456u << QList<int>{3, 4, 6} << false << true;
        QTest::newRow("levels 1 and 6, addition only") << 8u << QList<int>{1, 6} << true << false;
    }

    void drawsFollowTheFixedOrderOfRandomDraws()
    {
        QFETCH(quint32, seed);
        QFETCH(QList<int>, active);
        QFETCH(bool, allowAdd);
        QFETCH(bool, allowSub);

        // Two generators with the same seed: one drives the ExerciseGenerator, the other the
        // reference, so both see the same random stream.
        RandomGenerator random(seed);
        RandomGenerator replay(seed);
        ExerciseGenerator generator(random);
        PreviousNumbers previous;
        for (int i = 0; i < chainLength; ++i) {
            const auto drawn = generator.draw(levelFlags(active), sameOperations(allowAdd, allowSub), previous);
            const Exercise expected = referenceExercise(replay, active, allowAdd, allowSub, previous);
            QVERIFY(drawn);
            QCOMPARE(describe(*drawn), describe(expected));
            // Equal states after every draw mean the generator used exactly as many random numbers
            // as the reference, not merely the same result.
            QCOMPARE(random.seed(), replay.seed());
            // The next draw avoids the numbers of the exercise just drawn, fed from the reference
            // so both sides get the same input.
            previous = previousOf(expected);
        }
    }

    void withoutChoiceTheOperationIsAdditionAndCostsNoDraw_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("allowAdd");
        QTest::addColumn<bool>("allowSub");

        for (int level = 1; level <= 6; ++level) {
            QTest::addRow("level %d, addition only", level) << level << true << false;
            QTest::addRow("level %d, subtraction only", level) << level << false << true;
            QTest::addRow("level %d, neither: subtraction", level) << level << false << false;
        }
    }

    void withoutChoiceTheOperationIsAdditionAndCostsNoDraw()
    {
        QFETCH(int, level);
        QFETCH(bool, allowAdd);
        QFETCH(bool, allowSub);

        RandomGenerator random(1234);
        ExerciseGenerator generator(random);
        // With at most one operation allowed the choice equals allowAdd, so with neither allowed
        // it is subtraction; the unchanged seed shows that no random number was used.
        QCOMPARE(generator.chooseAddition(level, {allowAdd, allowSub}), allowAdd);
        QCOMPARE(random.seed(), 1234u);

        for (int i = 0; i < 100; ++i) {
            const auto e = generator.draw(levelFlags({level}), sameOperations(allowAdd, allowSub), {});
            QVERIFY(e);
            QCOMPARE(e->addition, allowAdd);
        }
    }

    void noActiveLevelDrawsNothing()
    {
        RandomGenerator random(9);
        ExerciseGenerator generator(random);
        // With no active level nothing is drawn, and the seed check shows no random number was
        // spent.
        QVERIFY(!generator.draw(levelFlags({}), sameOperations(true, true), {}));
        QCOMPARE(random.seed(), 9u);
    }

    // --- Status text ------------------------------------------------------------------------

    void statusTextListsTheActiveLevels_data()
    {
        QTest::addColumn<QList<int>>("active");
        QTest::addColumn<QString>("text");

        QTest::newRow("2 and 3") << QList<int>{2, 3} << QStringLiteral("Schwierigkeitsstufe: 2/3");
        QTest::newRow("2 and 5") << QList<int>{2, 5} << QStringLiteral("Schwierigkeitsstufe: 2/5");
        QTest::newRow("only 6") << QList<int>{6} << QStringLiteral("Schwierigkeitsstufe: 6");
        // Levels come out ascending and joined by slashes whatever order they are given in.
        QTest::newRow("all six") << QList<int>{6, 1, 2, 3, 4, 5} << QStringLiteral("Schwierigkeitsstufe: 1/2/3/4/5/6");
    }

    void statusTextListsTheActiveLevels()
    {
        QFETCH(QList<int>, active);
        QFETCH(QString, text);

        QCOMPARE(ExerciseGenerator::levelStatusText(levelFlags(active)), text);
    }
};

// The generator needs no GUI, so the test runs without a widget application.
QTEST_GUILESS_MAIN(ExerciseGeneratorTest)
#include "ExerciseGeneratorTest.moc"
