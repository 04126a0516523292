// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include "exercise/Score.h"
#include "mainwindow/LadderGeometry.h"

#include <QLabel>
#include <QtTest>

namespace {

// Only the six frog pictures are looked at, and always in this fixed order with the ones frogs
// first, so expected lists must keep that order. Each visible picture becomes "name@top", for
// example "onesFrogJumping@117". A hidden picture is left out, so a resting score of 0 gives an
// empty list.
struct Seen
{
    QStringList shown; // pictures shown during the wait, with their tops
    int score = 0;
};

// What the ladders show while the program waits.
QStringList movingPictures(const Program& program)
{
    QStringList pictures;
    for (const char* name : {"onesFrogFalling", "onesFrogJumping", "onesFrogSitting", "tensFrogJumping", "tensFrogSitting", "tensFrogFalling"}) {
        const auto* picture = program.find<QWidget>(QString::fromLatin1(name));
        if (!picture->isHidden())
            pictures << QStringLiteral("%1@%2").arg(QString::fromLatin1(name)).arg(picture->y());
    }
    return pictures;
}

} // namespace

class ScoreLaddersTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a score, its value after addPoint and its value after removePoint. Row 0
    // expects 0 again after removing, so a score never goes below zero. Rows 9 and 99 carry into
    // the tens, and row 10 borrows from them.
    void scoreCarriesAndBorrowsTens_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        QTest::newRow("0") << 0 << 1 << 0;
        QTest::newRow("1") << 1 << 2 << 0;
        QTest::newRow("9") << 9 << 10 << 8;
        QTest::newRow("10") << 10 << 11 << 9;
        QTest::newRow("37") << 37 << 38 << 36;
        QTest::newRow("50") << 50 << 51 << 49;
        QTest::newRow("99") << 99 << 100 << 98;
    }

    void scoreCarriesAndBorrowsTens()
    {
        QFETCH(int, from);
        QFETCH(int, up);
        QFETCH(int, down);
        // Splits a whole score into its two digits, for example 37 into {3, 7}. The value 100
        // becomes {10, 0}, with no clamp on the tens digit.
        const auto digits = [](int score) {
            return Score{static_cast<unsigned char>(score / 10), static_cast<unsigned char>(score % 10)};
        };
        Score raised = digits(from);
        raised.addPoint();
        QCOMPARE(raised, digits(up));
        Score lowered = digits(from);
        lowered.removePoint();
        QCOMPARE(lowered, digits(down));
        // value() joins the digits again, so {3, 7} has to give back 37.
        QCOMPARE(digits(from).value(), from);
    }

    // The rung tops go from 536 for digit 1 to 56 for digit 9, which is 480 over 8 steps, or 60
    // pixels per rung. The feet check shows that sitTop(d) equals rungTop(d) + 4 - 54: for 9 that
    // is 56 + 4 - 54 = 6, as the last line asserts.
    void positionsFollowTheDigit()
    {
        using namespace LadderGeometry;
        QCOMPARE(rungTop(1), 536);
        QCOMPARE(rungTop(9), 56);
        QCOMPARE(sitTop(1) + 54, rungTop(1) + 4); // the frog's feet on its rung
        QCOMPARE(digitTop(9), 44);
        QCOMPARE(jumpTop(0), 537);
        QCOMPARE(fallTop(9), 58);
        QCOMPARE(sitTop(9), 6);
    }

    // Ladder parts are told apart only by their size: 89 × 6 is a rung and 6 × 545 is a rail. The
    // rung tops are sorted because findChildren gives no layout order. The sorted tops are the
    // rungTop values, 60 pixels apart.
    void laddersHaveRailsAndNineRungs()
    {
        Program program;
        QVERIFY(program.start());
        for (const char* name : {"tensLadder", "onesLadder"}) {
            const auto* ladder = program.find<QWidget>(QString::fromLatin1(name));
            QCOMPARE(ladder->size(), QSize(137, 561));
            QCOMPARE(ladder->y(), -4);
            QList<int> rungTops;
            int rails = 0;
            for (const QWidget* part : ladder->findChildren<QWidget*>()) {
                if (part->size() == QSize(89, 6))
                    rungTops << part->y();
                rails += part->size() == QSize(6, 545) ? 1 : 0;
            }
            std::sort(rungTops.begin(), rungTops.end());
            QCOMPARE(rungTops, (QList<int>{56, 116, 176, 236, 296, 356, 416, 476, 536}));
            QCOMPARE(rails, 2);
        }
        // Only the ones ladder's x is checked. The rendered-ladder test below uses the same 132
        // offset.
        QCOMPARE(program.find<QWidget>(QStringLiteral("onesLadder"))->x(), 132);
    }

    // duringWait is what movingPictures sees at the clock's one wait. For 37 -> 38 the tens frog
    // sits at sitTop(3) = rungTop(3) + 4 - 54 = 416 - 50 = 366. Only the ones frog moves. When the
    // ones digit becomes 0 (9 -> 10), no ones picture is visible at all.
    void pointUpAndDownAtTheEdges_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QStringList>("duringWait");
        QTest::addColumn<int>("to");
        QTest::newRow("0 -> 1") << 0 << true << QStringList{"onesFrogJumping@537"} << 1;
        QTest::newRow("9 -> 10") << 9 << true << QStringList{"tensFrogJumping@537"} << 10;
        QTest::newRow("37 -> 38") << 37 << true << QStringList{"onesFrogJumping@117", "tensFrogSitting@366"} << 38;
        QTest::newRow("10 -> 9") << 10 << false << QStringList{"tensFrogFalling@538"} << 9;
        QTest::newRow("1 -> 0") << 1 << false << QStringList{"onesFrogFalling@538"} << 0;
        QTest::newRow("50 -> 49") << 50 << false << QStringList{"tensFrogFalling@298"} << 49;
    }

    void pointUpAndDownAtTheEdges()
    {
        QFETCH(int, from);
        QFETCH(bool, up);
        QFETCH(QStringList, duringWait);
        QFETCH(int, to);
        // Point deduction is switched on so that losePoint really lowers the score. Without it the
        // score stays where it is, as the next test shows.
        Program program(Preset::FirstAcquaintance, [](SettingsModel& model) { model.pointDeduction = true; });
        program.startGame();
        program.window->setScore({static_cast<unsigned char>(from / 10), static_cast<unsigned char>(from % 10)});
        QStringList seen;
        // The snapshot is overwritten at every wait. Because exactly one 500 ms wait is expected,
        // it holds the picture in the middle of the animation.
        program.clock.onWait = [&](int) { seen = movingPictures(program); };

        if (up)
            program.window->gainPoint();
        else
            program.window->losePoint(true);

        QCOMPARE(seen, duringWait);
        QCOMPARE(program.clock.waits(), QList<int>{500});
        QCOMPARE(program.window->score().value(), to);
        // After the wait only sitting frogs stay, one for each nonzero digit. They are listed ones
        // first to match the order in movingPictures.
        const int tens = to / 10;
        const int ones = to % 10;
        QStringList resting;
        if (ones > 0)
            resting << QStringLiteral("onesFrogSitting@%1").arg(LadderGeometry::sitTop(ones));
        if (tens > 0)
            resting << QStringLiteral("tensFrogSitting@%1").arg(LadderGeometry::sitTop(tens));
        QCOMPARE(movingPictures(program), resting);
        for (const auto& [name, digit] : {std::pair{"tensDigit", tens}, std::pair{"onesDigit", ones}}) {
            const auto* label = program.find<QLabel>(QString::fromLatin1(name));
            if (digit > 0 || !label->isHidden()) // a 0 may stand below the ladder, out of sight
                QCOMPARE(label->y(), LadderGeometry::digitTop(digit));
            if (digit > 0)
                QCOMPARE(label->text(), QString::number(digit));
        }
    }

    // The rows check that the score stays put in two cases: at 0 even with deduction on, and at 25
    // with deduction off. The sound argument of losePoint alone decides whether F1.WAV plays and
    // whether the 500 ms pause happens.
    void wrongAnswerWithoutDeductionOnlySounds_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("pointDeduction");
        QTest::addColumn<bool>("sound");
        QTest::newRow("score 0") << 0 << true << true;
        QTest::newRow("deduction off") << 25 << false << true;
        QTest::newRow("no error sound asked") << 25 << false << false;
    }

    void wrongAnswerWithoutDeductionOnlySounds()
    {
        QFETCH(int, score);
        QFETCH(bool, pointDeduction);
        QFETCH(bool, sound);
        Program program(Preset::FirstAcquaintance, [&](SettingsModel& model) {
            model.pointDeduction = pointDeduction;
            model.sound = true;
        });
        // An empty F1.WAV is created in the working folder so that an error sound exists. It is
        // reported as "./F1.WAV".
        QFile(QStringLiteral("F1.WAV")).open(QIODevice::WriteOnly);
        program.startGame();
        program.window->setScore({static_cast<unsigned char>(score / 10), static_cast<unsigned char>(score % 10)});
        program.window->losePoint(sound);
        QCOMPARE(program.window->score().value(), score);
        QCOMPARE(program.sound.played, sound ? QStringList{"./F1.WAV"} : QStringList{});
        QCOMPARE(program.clock.waits(), sound ? QList<int>{500} : QList<int>{});
    }

    // R1 to R3 and R5 exist, but the count is 3, so R5.WAV, which follows the missing R4, is never
    // counted or played. Sixty points give the random choice enough draws to reach all three
    // files. The set comparison ignores order and repeats.
    void praiseIsChosenAmongTheCountedFiles()
    {
        Program program(Preset::FirstAcquaintance, [](SettingsModel& model) { model.sound = true; });
        for (const char* name : {"R1.WAV", "R2.WAV", "R3.WAV", "R5.WAV"})
            QFile(QString::fromLatin1(name)).open(QIODevice::WriteOnly);
        program.startGame();
        QCOMPARE(program.window->praiseSoundCount(), 3);
        QCOMPARE(program.window->errorSoundCount(), 0);
        for (int i = 0; i < 60; ++i)
            program.window->gainPoint();
        QCOMPARE(QSet<QString>(program.sound.played.begin(), program.sound.played.end()),
                 (QSet<QString>{"./R1.WAV", "./R2.WAV", "./R3.WAV"}));
    }

    // With sound off nothing plays, yet the same 500 ms pause still follows the point.
    void soundOffStillPausesAfterAPoint()
    {
        Program program(Preset::FirstAcquaintance, [](SettingsModel& model) { model.sound = false; });
        QFile(QStringLiteral("R1.WAV")).open(QIODevice::WriteOnly);
        program.startGame();
        program.window->gainPoint();
        QVERIFY(program.sound.played.isEmpty());
        QCOMPARE(program.clock.waits(), QList<int>{500});
    }

    void renderedLaddersShowTheDigitsOnTheirRungs_data()
    {
        QTest::addColumn<int>("score");
        QTest::newRow("37") << 37;
        QTest::newRow("9") << 9;
        QTest::newRow("60") << 60;
    }

    // Only the label on the score's own rung has a coloured background. With 60 the ones digit is
    // 0, so no ones rung is coloured.
    void renderedLaddersShowTheDigitsOnTheirRungs()
    {
        QFETCH(int, score);
        Program program;
        program.startGame();
        program.window->setScore({static_cast<unsigned char>(score / 10), static_cast<unsigned char>(score % 10)});
        const QImage image = program.window->grab().toImage();
        // The digit labels' backgrounds, in window coordinates: m_ladders at (8, 8), ladders at top -4.
        const QColor tensLabel(173, 231, 140);
        const QColor onesLabel(255, 255, 115);
        for (int d = 1; d <= 9; ++d) {
            // For digit 9, digitTop is 44, so y = 8 - 4 + 44 + 1 = 49 in window pixels. x adds the
            // ladder's 62 to the panel's 8, plus 132 more for the ones ladder.
            const int y = 8 - 4 + LadderGeometry::digitTop(d) + 1; // above the glyph
            QCOMPARE(image.pixelColor(8 + 62 + 1, y) == tensLabel, d == score / 10);
            QCOMPARE(image.pixelColor(8 + 132 + 62 + 1, y) == onesLabel, d == score % 10);
        }
        // The rails in their place-value colours.
        QCOMPARE(image.pixelColor(8 + 21 + 3, 300), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(8 + 132 + 109 + 3, 300), QColor(0, 0, 255));
    }
};

QTEST_MAIN(ScoreLaddersTest)

#include "ScoreLaddersTest.moc"
