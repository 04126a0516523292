// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/Game.h"
#include "platform/Random.h"
#include "settings/SettingsModel.h"

#include <QtTest>

#include <limits>

namespace {

// One level, with the given operations, at every point.
SettingsModel onlyLevel(int level, bool addition, bool subtraction)
{
    // Turns on the level's row at every point and sets its two operation switches; every other
    // level keeps the SettingsModel defaults.
    SettingsModel settings;
    settings.levelRow(level).points.fill(true);
    settings.allowAddition[level] = addition;
    settings.allowSubtraction[level] = subtraction;
    return settings;
}

// A game with its first exercise drawn.
struct Playing
{
    // Members are built in declaration order, so settings and random exist before game receives
    // them; game starts afresh and must draw its first exercise.
    explicit Playing(const SettingsModel& model) : settings(model), game(settings, random)
    {
        game.restart();
        QVERIFY(game.drawNext());
    }

    // Maps a kind to typed input: "right" is the solution, "wrong" the solution plus one,
    // "letters" no number, anything else such as "empty" an empty field; an exercise without a
    // solution counts as 0.
    QString typed(const QString& kind) const
    {
        const int solution = game.exercise().solution.value_or(0);
        if (kind == QLatin1String("right"))
            return QString::number(solution);
        if (kind == QLatin1String("wrong"))
            return QString::number(solution + 1);
        if (kind == QLatin1String("letters"))
            return QStringLiteral("ab");
        return QString();
    }

    SettingsModel settings;
    RandomGenerator random{4711};
    Game game;
};

} // namespace

class GameTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyARightFirstAttemptCounts_data()
    {
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<QList<bool>>("judged");
        QTest::addColumn<int>("rightFirstTime");

        QTest::newRow("right at once") << QStringList{"right"} << QList<bool>{true} << 1;
        QTest::newRow("wrong, then right") << QStringList{"wrong", "right"} << QList<bool>{true, true} << 0;
        // An empty field or one that holds no number is no attempt: Enter on it changes nothing.
        QTest::newRow("empty, then right") << QStringList{"empty", "right"} << QList<bool>{false, true} << 1;
        QTest::newRow("no number, then right") << QStringList{"letters", "right"} << QList<bool>{false, true} << 1;
    }

    void onlyARightFirstAttemptCounts()
    {
        QFETCH(QStringList, attempts);
        QFETCH(QList<bool>, judged);
        QFETCH(int, rightFirstTime);

        Playing playing(onlyLevel(3, true, true));
        for (qsizetype i = 0; i < attempts.size(); ++i) {
            // The second argument is the count on the train; 0 here, so the typed text decides. No
            // verdict means the input was no attempt.
            const std::optional<Game::Verdict> verdict = playing.game.judge(playing.typed(attempts[i]), 0);
            QCOMPARE(verdict.has_value(), judged[i]);
            if (verdict)
                QCOMPARE(verdict->correct, attempts[i] == QLatin1String("right"));
        }
        QCOMPARE(playing.game.counters().rightFirstTime, rightFirstTime);
        // Attempts never add to exercisesWorked; only the drawing of an exercise counts it.
        QCOMPARE(playing.game.counters().exercisesWorked, 1);
    }

    void theTrainAloneJudgesLoading()
    {
        Playing playing(onlyLevel(1, true, false));
        const ExerciseState& loading = playing.game.exercise();
        QVERIFY(loading.loading());
        QVERIFY(!loading.solution);

        // Too few loaded blocks are wrong whatever is typed, and the right load is right even
        // beside the typed text "7".
        const std::optional<Game::Verdict> tooFew = playing.game.judge(QString(), loading.second - 1);
        QVERIFY(tooFew && !tooFew->correct && !tooFew->trainRight);
        const std::optional<Game::Verdict> full = playing.game.judge(QStringLiteral("7"), loading.second);
        QVERIFY(full && full->correct && full->trainRight);
        // The correct load came on the second attempt, so it does not count as right first time.
        QCOMPARE(playing.game.counters().rightFirstTime, 0);
    }

    void aTypedAnswerIsJudgedBesideTheTrain()
    {
        Playing playing(onlyLevel(3, true, false));
        const int second = playing.game.exercise().second;
        const std::optional<Game::Verdict> verdict = playing.game.judge(playing.typed(QStringLiteral("wrong")), second);
        // The train may be right while the typed answer is wrong; the verdict reports both, and
        // correct follows the typed answer.
        QVERIFY(verdict && !verdict->correct && verdict->trainRight);
    }

    void drawingCountsTheExerciseAndRemembersItsNumbers()
    {
        Playing playing(onlyLevel(4, true, true));
        const ExerciseState& first = playing.game.exercise();
        QCOMPARE(first.level, 4);
        QVERIFY(first.firstAttempt);
        // Right after a draw the previous numbers hold the current exercise's numbers, ready to
        // keep the next draw from repeating them.
        QCOMPARE(first.previousFirst, first.first);
        QCOMPARE(first.previousSecond, first.second);
        const int before[] = {first.first, first.second};

        QVERIFY(playing.game.drawNext());
        const ExerciseState& next = playing.game.exercise();
        QVERIFY(next.first != before[0] && next.second != before[1]);
        QCOMPARE(playing.game.counters().exercisesWorked, 2);
    }

    void aPointWithoutALevelDrawsNothing()
    {
        SettingsModel settings = onlyLevel(2, true, true);
        // Point 7 loses its only level, so resuming at score 7 finds nothing to draw: the counter
        // stays at 3 and the status lists no level.
        settings.levelRow(2).points[7] = false;
        RandomGenerator random(1);
        Game game(settings, random);
        game.resume(Score::fromValue(7), {3, 2});
        QVERIFY(!game.drawNext());
        QCOMPARE(game.counters().exercisesWorked, 3);
        QCOMPARE(game.levelStatus(), QStringLiteral("Schwierigkeitsstufe: "));
    }

    void aidsFollowTheCurrentPoint_data()
    {
        QTest::addColumn<int>("aid");
        QTest::addColumn<bool>("colouredDigits");
        QTest::addColumn<bool>("crane");
        QTest::addColumn<bool>("symbolic");

        QTest::newRow("coloured digits") << int(Aid::ColouredDigits) << true << false << false;
        // Blocks on the train allow the symbolic answer only, while the crane brings the symbolic
        // answer with it.
        QTest::newRow("blocks on the train") << int(Aid::BlocksOnTrain) << false << false << true;
        QTest::newRow("crane") << int(Aid::Crane) << false << true << true;
    }

    void aidsFollowTheCurrentPoint()
    {
        QFETCH(int, aid);
        QFETCH(bool, colouredDigits);
        QFETCH(bool, crane);
        QFETCH(bool, symbolic);

        SettingsModel settings = onlyLevel(2, true, true);
        // The aid is switched on at point 42 only; points 41 and 43 check that it stays off on
        // either side.
        settings.bars.at(std::size_t(aid)).points[42] = true;
        RandomGenerator random(9);
        Game game(settings, random);
        for (const int point : {41, 42, 43}) {
            game.resume(Score::fromValue(point), {});
            QVERIFY(game.drawNext());
            const bool here = point == 42;
            QCOMPARE(game.exercise().colouredDigits, colouredDigits && here);
            QCOMPARE(game.exercise().craneAllowed, crane && here);
            QCOMPARE(game.symbolicAllowed(), symbolic && here);
        }
    }

    void exercisesWorkedStaysAtItsLimit()
    {
        SettingsModel settings = onlyLevel(2, true, true);
        RandomGenerator random(3);
        Game game(settings, random);
        // Resuming at the largest int shows that drawing another exercise keeps the counter there
        // rather than letting it overflow.
        game.resume(Score::fromValue(12), {std::numeric_limits<int>::max(), 5});
        QVERIFY(game.drawNext());
        QCOMPARE(game.counters().exercisesWorked, std::numeric_limits<int>::max());
    }

    void restartForgetsScoreCountersAndTheNumbersBefore()
    {
        Playing playing(onlyLevel(2, true, true));
        playing.game.judge(playing.typed(QStringLiteral("right")), 0);
        playing.game.score().addPoint();
        // After a right answer and an added point, restart must clear the score, both counters and
        // the previous numbers.
        playing.game.restart();
        QCOMPARE(playing.game.score().value(), 0);
        QCOMPARE(playing.game.counters().exercisesWorked, 0);
        QCOMPARE(playing.game.counters().rightFirstTime, 0);
        QCOMPARE(playing.game.exercise().previousFirst, PreviousNumbers::none);
        QCOMPARE(playing.game.exercise().previousSecond, PreviousNumbers::none);
    }
};

QTEST_GUILESS_MAIN(GameTest)
#include "GameTest.moc"
