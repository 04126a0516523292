// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include "mainwindow/ExercisePanel.h"
#include "widgets/PictureWidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

namespace {

// Only the given level at every point, with the given operations and aids.
std::function<void(SettingsModel&)> onlyLevel(int level, bool add, bool sub, bool aids = true)
{
    // Captured by value, so the returned function keeps level, operations and aids after this call
    // ends; the Program constructors in this file take it as their last argument and pass it a
    // SettingsModel.
    return [=](SettingsModel& model) {
        // Every bar is cleared first, so no other level row can still be drawn at any point.
        for (PointRow& row : model.bars)
            row.points.fill(false);
        model.levelRow(level).points.fill(true);
        // With aids false, coloured digits, blocks on the train and the crane are off at every
        // point; withoutAidsThePupilCalculatesInTheHead relies on this.
        for (const Aid aid : {Aid::ColouredDigits, Aid::BlocksOnTrain, Aid::Crane})
            model.bars[static_cast<std::size_t>(aid)].points.fill(aids);
        // Only the chosen level's operation flags are set, so passing both true lets either
        // operation be drawn, and true with false allows just one.
        model.allowAddition[level] = add;
        model.allowSubtraction[level] = sub;
    };
}

// Joins, in place order, the texts of the labels named "digit<row><place>" that are not hidden, so
// a shown number compares directly with QString::number of its value.
QString digits(const Program& program, int row)
{
    QString text;
    for (int place = 0; place < ExercisePanel::Places; ++place) {
        // Row 0 is the first number, row 1 the second and row 2 the result, as the tests below
        // compare them.
        const auto* digit = program.find<QLabel>(QStringLiteral("digit%1%2").arg(row).arg(place));
        if (!digit->isHidden())
            text += digit->text();
    }
    return text;
}

// Types into the answer field as keystrokes and ends with Return; an empty text sends Return
// alone, which enterInAnEmptyFieldIsNoAttempt uses.
void type(Program& program, const QString& text)
{
    auto* answer = program.find<QLineEdit>(QStringLiteral("answerField"));
    QTest::keyClicks(answer, text);
    QTest::keyClick(answer, Qt::Key_Return);
}

} // namespace

// Each private slot starts its own Program, or a bare ExercisePanel, so no state is carried from
// one test to the next.
class ExerciseFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void drawNumberShowsPlaceValueDigits_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("texts");
        // Places run hundreds, tens, ones; leading places stay empty, while a zero after the first
        // digit is kept, as 105 gives "1", "0", "5".
        QTest::newRow("7") << 7 << QStringList{"", "", "7"};
        QTest::newRow("40") << 40 << QStringList{"", "4", "0"};
        // Zero still shows one digit, in the ones place.
        QTest::newRow("0") << 0 << QStringList{"", "", "0"};
        QTest::newRow("100") << 100 << QStringList{"1", "0", "0"};
        QTest::newRow("105") << 105 << QStringList{"1", "0", "5"};
    }

    void drawNumberShowsPlaceValueDigits()
    {
        QFETCH(int, value);
        QFETCH(QStringList, texts);
        QWidget window;
        ExercisePanel panel(&window);
        // The number goes to digit row 1 at y 30 with its left edge at x 100, coloured; the
        // returned width is checked against the label geometry below.
        const int width = panel.drawNumber(value, 1, 30, 100, true);

        const auto& row = panel.digits[1];
        for (int place = 0; place < ExercisePanel::Places; ++place) {
            QCOMPARE(row[static_cast<std::size_t>(place)]->text(), texts[place]);
            QCOMPARE(row[static_cast<std::size_t>(place)]->y(), 30);
            // An empty place keeps a width of one pixel instead of vanishing, so the overlap
            // arithmetic below still holds.
            if (texts[place].isEmpty())
                QCOMPARE(row[static_cast<std::size_t>(place)]->width(), 1);
        }
        // Neighbours overlap by one pixel; the width runs from the left edge to the ones' end.
        QCOMPARE(row[0]->x(), 100);
        // Each place starts one pixel left of its neighbour's right edge, so the x positions
        // follow from the widths.
        QCOMPARE(row[1]->x(), row[0]->x() + row[0]->width() - 1);
        QCOMPARE(row[2]->x(), row[1]->x() + row[1]->width() - 1);
        QCOMPARE(width, row[2]->x() + row[2]->width() - 100);
        // With colours on, ones are blue and tens red.
        QCOMPARE(row[2]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(row[1]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // For 7 the two empty places are one pixel wide and overlap by one pixel: both sit at x
        // 100, the ones too, so the width equals the ones label's width.
        if (value == 7)
            QCOMPARE(width, row[2]->width()); // the emptied places overlap to nothing
    }

    void digitsAreBlackWithoutColouredPlaceValues()
    {
        QWidget window;
        ExercisePanel panel(&window);
        // Same call with the colour flag false; each of the three places must then be black.
        panel.drawNumber(64, 0, 30, 100, false);
        for (const QLabel* digit : panel.digits[0])
            QCOMPARE(digit->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void arithmeticExerciseIsLaidOutFromItsNumbers()
    {
        // Level 2, subtraction only, with all aids.
        Program program(Preset::SimpleExercises, onlyLevel(2, false, true));
        program.startGame();
        // click() emits clicked although the button may be hidden, which draws the first exercise.
        program.find<QPushButton>(QStringLiteral("nextButton"))->click();

        const ExerciseState& exercise = program.window->exercise();
        QVERIFY(!exercise.addition);
        // The solution is derived from the numbers, e.g. 64 and 21 give 43.
        QCOMPARE(exercise.solution, exercise.first - exercise.second);
        QCOMPARE(digits(program, 0), QString::number(exercise.first));
        QCOMPARE(digits(program, 1), QString::number(exercise.second));
        QVERIFY(program.shown(QStringLiteral("minusSign")) && !program.shown(QStringLiteral("plusSign")));
        QVERIFY(program.shown(QStringLiteral("equalsSign")) && !program.shown(QStringLiteral("firstLine")));
        const auto* minus = program.find<QWidget>(QStringLiteral("minusSign"));
        const auto* equals = program.find<QWidget>(QStringLiteral("equalsSign"));
        const auto* answer = program.find<QLineEdit>(QStringLiteral("answerField"));
        // Fixed layout: the sign sits 10 pixels below the row at y 28 where the answer field
        // starts, 31 pixels right of the equals sign.
        QCOMPARE(minus->y(), 38);
        QCOMPARE(answer->pos(), QPoint(equals->x() + 31, 28));
        QCOMPARE(program.find<QWidget>(QStringLiteral("doneButton"))->y(), 28);
        // Neither button is shown before the pupil types or solves the exercise.
        QVERIFY(!program.shown(QStringLiteral("doneButton")));
        QVERIFY(!program.shown(QStringLiteral("nextButton")));
        QCOMPARE(program.find<QPushButton>(QStringLiteral("nextButton"))->text(), QStringLiteral("Nächste Aufgabe"));
        QVERIFY(program.find<QPushButton>(QStringLiteral("symbolicButton"))->isEnabled());
        QVERIFY(!program.shown(QStringLiteral("mentalArithmeticLabel")));
        QCOMPARE(program.find<QLabel>(QStringLiteral("levelLabel"))->text(), QStringLiteral("Schwierigkeitsstufe: 2"));
        // Drawing counts as working an exercise even before any answer.
        QCOMPARE(program.window->counters().exercisesWorked, 1);
    }

    void statusListsEveryLevelThatMayBeDrawn()
    {
        // At point 0 only levels 2 and 5 stay allowed; the status label lists both, joined by "/".
        Program program(Preset::SimpleExercises, [](SettingsModel& model) {
            for (int level = 1; level <= LevelCount; ++level)
                model.levelRow(level).points[0] = level == 2 || level == 5;
        });
        program.startGame();
        program.window->nextExercise();
        QCOMPARE(program.find<QLabel>(QStringLiteral("levelLabel"))->text(), QStringLiteral("Schwierigkeitsstufe: 2/5"));
    }

    void withoutAidsThePupilCalculatesInTheHead()
    {
        // Level 4 with both operations and no aids at all.
        Program program(Preset::SimpleExercises, onlyLevel(4, true, true, false));
        program.startGame();
        program.window->nextExercise();
        QVERIFY(!program.find<QPushButton>(QStringLiteral("symbolicButton"))->isEnabled());
        QVERIFY(program.shown(QStringLiteral("mentalArithmeticLabel")));
        // Without coloured place values the tens digit of the first number is black.
        QCOMPARE(program.find<QLabel>(QStringLiteral("digit01"))->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void firstNumbersAbove100AreWorkedInTheHead()
    {
        // Level 5 subtraction can draw a first number above 100, which the blocks cannot show.
        Program program(Preset::SimpleExercises, onlyLevel(5, false, true));
        program.startGame();
        int above100 = 0;
        // Up to 300 draws, stopping after three first numbers above 100; each draw is checked
        // either way.
        for (int i = 0; i < 300 && above100 < 3; ++i) {
            program.window->nextExercise();
            const bool tooMany = program.window->exercise().first > 100;
            above100 += tooMany ? 1 : 0;
            // The symbolic button is enabled exactly when the first number is at most 100, and the
            // mental arithmetic label is shown otherwise.
            QCOMPARE(program.find<QPushButton>(QStringLiteral("symbolicButton"))->isEnabled(), !tooMany);
            QCOMPARE(program.shown(QStringLiteral("mentalArithmeticLabel")), tooMany);
            if (tooMany)
                QCOMPARE(digits(program, 0), QString::number(program.window->exercise().first)); // three digits
            // Restarting after each draw keeps the score at 0, so the drawing point never changes.
            program.window->newGame(); // the score stays 0, so every press draws at point 1
        }
        // At least one draw has to exceed 100, or the branch above was never tested.
        QVERIFY(above100 > 0);
    }

    void levelOneExercisesShowTheirTexts_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::newRow("counting") << false;
        QTest::newRow("loading") << true;
    }

    // At level 1 the addition flag means loading with the crane and the subtraction flag means
    // counting the train's blocks.
    void levelOneExercisesShowTheirTexts()
    {
        QFETCH(bool, loading);
        Program program(Preset::FirstAcquaintance, onlyLevel(1, loading, !loading));
        program.startGame();
        program.window->nextExercise();
        const ExerciseState& exercise = program.window->exercise();
        QVERIFY(exercise.levelOne());
        // Level-one first numbers are two-digit, 10 to 99.
        QVERIFY(exercise.first >= 10 && exercise.first <= 99);
        const QString first = program.find<QLabel>(QStringLiteral("firstLine"))->text();
        const QString second = program.find<QLabel>(QStringLiteral("secondLine"))->text();
        if (loading) {
            // Loading names the number of blocks, exercise.second, and hides the answer field; the
            // pupil confirms with the done button.
            QCOMPARE(first, QStringLiteral("Lade mit dem Kran %1").arg(exercise.second));
            QCOMPARE(second, QStringLiteral("Klötze auf den Zug!"));
            QVERIFY(!program.shown(QStringLiteral("answerField")));
            QVERIFY(program.shown(QStringLiteral("doneButton")));
        } else {
            QCOMPARE(first, QStringLiteral("Wie viele Klötze sind"));
            QCOMPARE(second, QStringLiteral("auf dem Zug?"));
            // Counting asks for the blocks already on the train, so the answer is the first number
            // itself.
            QCOMPARE(exercise.solution, exercise.first);
            QCOMPARE(program.find<QWidget>(QStringLiteral("answerField"))->pos(), QPoint(266, 48));
            QVERIFY(!program.shown(QStringLiteral("doneButton")));
        }
        QCOMPARE(program.find<QWidget>(QStringLiteral("doneButton"))->y(), 48);
        // Level one shows no signs and no symbolic button, whichever text it uses.
        for (const char* hidden : {"plusSign", "minusSign", "equalsSign", "symbolicButton"})
            QVERIFY2(!program.shown(QString::fromLatin1(hidden)), hidden);
    }

    void loadingConfirmedWithoutBlocksIsAWrongAttempt()
    {
        // Reuses onlyLevel's function and then switches on sound and point deduction on the same
        // model.
        Program program(Preset::FirstAcquaintance, [](SettingsModel& model) {
            onlyLevel(1, true, false)(model);
            model.sound = true;
            model.pointDeduction = true;
        });
        // Creates an empty F1.WAV in the working directory, so that a file of that name exists;
        // the test then expects its path in program.sound.played.
        QFile(QStringLiteral("F1.WAV")).open(QIODevice::WriteOnly);
        program.startGame();
        // Score 3, with 0 tens and 3 ones; the wrong attempt with deduction brings it to 2.
        program.window->setScore({0, 3});
        program.window->nextExercise();
        // Confirming before any block is loaded counts as a wrong attempt: a point is taken and
        // the error sound plays, but no cross is shown.
        program.find<QPushButton>(QStringLiteral("doneButton"))->click();

        QCOMPARE(program.window->score().value(), 2);
        QCOMPARE(program.sound.played, QStringList{"./F1.WAV"});
        QVERIFY(!program.shown(QStringLiteral("cross")));
        QVERIFY(!program.window->exercise().firstAttempt);
    }

    // A pasted text that is no number leaves the field as it was and uses up no attempt.
    void pastingTakesDigitsOnly_data()
    {
        // Anything but plain digits is refused as a whole, so the field stays empty.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter first") << "x7" << "";
        QTest::newRow("blank inside") << "1 2" << "";
        QTest::newRow("minus") << "-5" << "";
        QTest::newRow("digits") << "12" << "12";
    }

    void pastingTakesDigitsOnly()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        Program program(Preset::SimpleExercises, onlyLevel(3, true, false));
        program.startGame();
        program.window->nextExercise();
        auto* answer = program.find<QLineEdit>(QStringLiteral("answerField"));
        // The system clipboard is set for this process; Ctrl+V below pastes it.
        QGuiApplication::clipboard()->setText(pasted);
        // Ctrl+V as the X server types it: the key with its control character.
        QTest::sendKeyEvent(QTest::Click, answer, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        // The field takes the whole pasted text or nothing, never the digits picked out of it.
        QCOMPARE(answer->text(), shown);
        if (!shown.isEmpty())
            return;

        // Return on the still empty field uses no attempt, so the right answer afterwards counts
        // as right first time.
        QTest::keyClick(answer, Qt::Key_Return);
        QVERIFY(program.window->exercise().firstAttempt);
        QTest::keyClicks(answer, QString::number(program.window->exercise().solution.value()));
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(program.window->counters().rightFirstTime, 1);
    }

    void keyFilterLetsOnlyDigitsAndControlKeysThrough()
    {
        Program program(Preset::SimpleExercises, onlyLevel(3, true, false));
        program.startGame();
        program.window->nextExercise();
        auto* answer = program.find<QLineEdit>(QStringLiteral("answerField"));
        // Letters, minus, blank and comma are dropped on the way in; only 4, 2 and 9 arrive.
        QTest::keyClicks(answer, QStringLiteral("4a-x 2,9"));
        QCOMPARE(answer->text(), QStringLiteral("429"));
        QTest::keyClicks(answer, QStringLiteral("7"));
        // The field holds three characters, so the fourth digit is dropped.
        QCOMPARE(answer->text(), QStringLiteral("429")); // three characters at most
        QTest::keyClick(answer, Qt::Key_Backspace);
        QCOMPARE(answer->text(), QStringLiteral("42"));
        QVERIFY(program.shown(QStringLiteral("doneButton"))); // shown once the pupil types

        // refusedInAnswer is static and decides per character, apart from any field.
        QVERIFY(ExercisePanel::refusedInAnswer(u'x'));
        // Digits of other scripts are refused like letters: Arabic-Indic, full-width, Devanagari.
        for (const char16_t other : {u'\u0663', u'\uFF13', u'\u0969'})
            QVERIFY2(ExercisePanel::refusedInAnswer(other), qPrintable(QString(QChar(other))));
        QTest::keyClick(answer, Qt::Key_Backspace);
        // Key_3 carrying the text of another script's three is refused, just as a letter is.
        QTest::sendKeyEvent(QTest::Click, answer, Qt::Key_3, QStringLiteral("\u0663"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, answer, Qt::Key_3, QStringLiteral("\uFF13"), Qt::NoModifier);
        // After Backspace removed 2, neither foreign three was added.
        QCOMPARE(answer->text(), QStringLiteral("4"));
        // Character 8, the Backspace control code, is let through, so editing keys still work.
        QVERIFY(!ExercisePanel::refusedInAnswer(QChar(8)));
    }

    void enterOnAFocusedButtonClicksIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        // Each button is tried once with Return and once with keypad Enter.
        for (const char* name : {"nextButton", "doneButton", "symbolicButton", "quitButton"}) {
            QTest::addRow("%s, Enter", name) << QString::fromLatin1(name) << int(Qt::Key_Return);
            QTest::addRow("%s, keypad Enter", name) << QString::fromLatin1(name) << int(Qt::Key_Enter);
        }
    }

    void enterOnAFocusedButtonClicksIt()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        Program program(Preset::SimpleExercises, onlyLevel(3, true, false));
        program.startGame();
        program.window->show();
        QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
        program.window->nextExercise();
        auto* target = program.find<QPushButton>(button);
        // Shown explicitly, as some of these buttons are hidden at this point and a hidden widget
        // takes no focus.
        target->show();
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);

        QSignalSpy clicks(target, &QPushButton::clicked);
        // Real keypad Enter arrives with KeypadModifier, so the test sends it that way.
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        // Sent to the QWindow, the key goes through Qt's delivery to the focused widget, not
        // straight to the button.
        QTest::keyClick(program.window->windowHandle(), Qt::Key(key), keypad);
        QCOMPARE(clicks.size(), 1);
    }

    void pupilWorksWithTheKeyboardOnly()
    {
        Program program(Preset::SimpleExercises, onlyLevel(3, true, false));
        program.startGame();
        program.window->show();
        QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
        QWindow* window = program.window->windowHandle();
        // Types the solution digit by digit as window key presses, then Return.
        const auto typeAnswer = [&] {
            for (const QChar digit : QString::number(program.window->exercise().solution.value()))
                QTest::keyClick(window, digit.toLatin1());
            QTest::keyClick(window, Qt::Key_Return);
        };

        // Right after startGame the focus rests on the start button.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("nextButton")); // "S T A R T"
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(program.window->counters().exercisesWorked, 1);
        typeAnswer();
        QCOMPARE(program.window->score().value(), 1);

        // After a right answer, keypad Enter at the window draws the next exercise.
        QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier); // "Nächste Aufgabe"
        QCOMPARE(program.window->counters().exercisesWorked, 2);
        typeAnswer();
        QCOMPARE(program.window->score().value(), 2);
        // Both exercises were answered right at the first try.
        QCOMPARE(program.window->counters().rightFirstTime, 2);
    }

    void enterInAnEmptyFieldIsNoAttempt()
    {
        Program program(Preset::SimpleExercises, onlyLevel(3, true, false));
        program.startGame();
        program.window->nextExercise();
        // Return with nothing typed leaves firstAttempt set, so the later right answer still
        // counts first time.
        type(program, QString());
        QVERIFY(program.window->exercise().firstAttempt);
        type(program, QString::number(program.window->exercise().solution.value()));
        QCOMPARE(program.window->counters().rightFirstTime, 1);
        QCOMPARE(program.window->score().value(), 1);
    }

    void wrongAnswerShowsTheCrossAndKeepsTheExercise()
    {
        Program program(Preset::SimpleExercises, [](SettingsModel& model) {
            onlyLevel(4, true, false)(model);
            model.sound = true;
        });
        QFile(QStringLiteral("F1.WAV")).open(QIODevice::WriteOnly);
        program.startGame();
        program.window->nextExercise();
        const int first = program.window->exercise().first;
        // One more than the solution is always wrong.
        type(program, QString::number(program.window->exercise().solution.value() + 1));

        QVERIFY(program.shown(QStringLiteral("cross")));
        QVERIFY(!program.shown(QStringLiteral("doneButton")));
        auto* answer = program.find<QLineEdit>(QStringLiteral("answerField"));
        // The wrong answer stays selected, so a typed digit replaces it.
        QCOMPARE(answer->selectedText(), answer->text()); // the next digit replaces it
        QCOMPARE(program.sound.played, QStringList{"./F1.WAV"});
        // One pause of 500 ms follows the wrong answer; clock.waits() returns the pauses requested
        // so far.
        QCOMPARE(program.clock.waits(), QList<int>{500});
        QCOMPARE(program.window->score().value(), 0);

        // Typing again hides the cross, shows the done button and keeps the same exercise.
        QTest::keyClicks(answer, QStringLiteral("1"));
        QVERIFY(!program.shown(QStringLiteral("cross")));
        QVERIFY(program.shown(QStringLiteral("doneButton")));
        QCOMPARE(program.window->exercise().first, first);
    }

    void rightAnswerShowsTheResultAndTheTick()
    {
        Program program(Preset::SimpleExercises, onlyLevel(2, true, false));
        program.startGame();
        program.window->nextExercise();
        const int solution = program.window->exercise().solution.value();
        auto* answer = program.find<QLineEdit>(QStringLiteral("answerField"));
        // Taken before answering, since the field is hidden once the answer is right.
        const QPoint answerAt = answer->pos();
        type(program, QString::number(solution));

        QVERIFY(!program.shown(QStringLiteral("answerField")));
        QVERIFY(program.shown(QStringLiteral("tick")));
        QCOMPARE(digits(program, 2), QString::number(solution));
        // The result's first digit label sits 2 pixels right and down from where the field stood.
        QCOMPARE(program.find<QLabel>(QStringLiteral("digit20"))->pos(), answerAt + QPoint(2, 2));
        auto* next = program.find<QPushButton>(QStringLiteral("nextButton"));
        QVERIFY(!next->isHidden());
        QCOMPARE(program.find<QLabel>(QStringLiteral("exercisesWorkedLabel"))->text(), QStringLiteral("bearbeitete Aufgaben: 1"));
        QCOMPARE(program.find<QLabel>(QStringLiteral("rightFirstTimeLabel"))->text(), QStringLiteral("auf Anhieb richtig gelöst: 1"));
    }

    void missingLevelIsReportedAndTheWindowAsksToClose()
    {
        // Every level row is cleared at index 4, so no level can be chosen for that point.
        Program program(Preset::SimpleExercises, [](SettingsModel& model) {
            for (int level = 1; level <= LevelCount; ++level)
                model.levelRow(level).points[4] = false;
        });
        program.startGame();
        program.window->show();
        // Score 4: the next draw finds no level, and the report names exercise 4.
        program.window->setScore({0, 4});
        program.window->nextExercise();
        QCOMPARE(program.dialogs.texts(), QStringList{"Bei Aufgabe 4 konnte kein Schwierigkeitsgrad ermittelt werden."});
        QCOMPARE(program.dialogs.questions, QStringList{"Programm beenden?"});
        QVERIFY(program.window->isVisible()); // "&Nein"
        // No exercise was drawn, so nothing is counted.
        QCOMPARE(program.window->counters().exercisesWorked, 0);
    }

    // A pupil plays from 0 to 100, answering every fifth exercise wrongly first.
    void playThroughToTheGoal_data()
    {
        QTest::addColumn<bool>("pointDeduction");
        QTest::newRow("without deduction") << false;
        QTest::newRow("with deduction") << true;
    }

    void playThroughToTheGoal()
    {
        QFETCH(bool, pointDeduction);
        // The preset's own levels and aids; only deduction and sound are set.
        Program program(Preset::GeneralExercises, [&](SettingsModel& model) {
            model.pointDeduction = pointDeduction;
            model.sound = false;
        });
        // The fanfare file must exist for the final check on program.sound.played.
        QFile(QStringLiteral("Fanfare.WAV")).open(QIODevice::WriteOnly);
        program.startGame();
        auto* next = program.find<QPushButton>(QStringLiteral("nextButton"));
        int exercises = 0;
        int firstAttempts = 0;
        int expectedScore = 0;
        // Plays until the score reaches 100; the guard of 1000 exercises stops a loop that never
        // gets there.
        while (program.window->score().value() < 100) {
            QVERIFY(exercises < 1000);
            next->click();
            ++exercises;
            // Every fifth exercise, the 5th, 10th and so on, is answered wrongly first.
            const bool wrongFirst = exercises % 5 == 0;
            if (wrongFirst) {
                type(program, QString::number(program.window->exercise().solution.value() + 1));
                // Deduction never takes the score below 0: a wrong answer at 0 leaves 0.
                if (pointDeduction && expectedScore > 0)
                    --expectedScore;
                QCOMPARE(program.window->score().value(), expectedScore);
                checkLadders(program);
            } else {
                ++firstAttempts;
            }
            type(program, QString::number(program.window->exercise().solution.value()));
            ++expectedScore;
            QCOMPARE(program.window->score().value(), expectedScore);
            // At 100 the ladders give way to the goal panel, so they are checked only below it.
            if (expectedScore < 100)
                checkLadders(program);
        }
        QCOMPARE(program.window->counters().exercisesWorked, exercises);
        QCOMPARE(program.window->counters().rightFirstTime, firstAttempts);
        QVERIFY(program.shown(QStringLiteral("goalPanel")));
        // The goal panel reports the exercises worked, e.g. "von 125", and the number solved first
        // time.
        QCOMPARE(program.find<QLabel>(QStringLiteral("resultLine1"))->text(), QStringLiteral("von %1").arg(exercises));
        QCOMPARE(program.find<QLabel>(QStringLiteral("resultLine5"))->text(), QString::number(firstAttempts));
        for (const char* hidden : {"frogLadders", "exercisePanel", "statusLine", "mentalArithmeticLabel"})
            QVERIFY2(!program.shown(QString::fromLatin1(hidden)), hidden);
        for (const char* disabled : {"nextButton", "settingsButton", "saveScoreButton", "loadScoreButton", "infoButton"})
            QVERIFY2(!program.find<QWidget>(QString::fromLatin1(disabled))->isEnabled(), disabled);
        QVERIFY(program.find<QWidget>(QStringLiteral("quitButton"))->isEnabled());
        QCOMPARE(program.sound.played, QStringList{"./Fanfare.WAV"}); // plays although Sound is off
        // The last pause, after the fanfare, is 3000 ms.
        QCOMPARE(program.clock.waits().constLast(), 3000);
    }

private:
    // The resting frogs and digits show the score.
    static void checkLadders(const Program& program)
    {
        // Checks both ladders against the current score's tens and ones.
        const Score score = program.window->score();
        for (const auto& [sit, label, digit] : {std::tuple{"tensFrogSitting", "tensDigit", int(score.tens)},
                                                 std::tuple{"onesFrogSitting", "onesDigit", int(score.ones)}}) {
            const auto* frog = program.find<QWidget>(QString::fromLatin1(sit));
            const auto* text = program.find<QLabel>(QString::fromLatin1(label));
            // A sitting frog is shown only for a digit above 0; at 0 its label is not checked.
            QCOMPARE(!frog->isHidden(), digit > 0);
            if (digit > 0) {
                // Each step is 60 pixels up: digit 3 puts the frog at y 366 and its label at y
                // 404.
                QCOMPARE(frog->y(), 546 - 60 * digit);
                QCOMPARE(text->y(), 584 - 60 * digit);
                QCOMPARE(text->text(), QString::number(digit));
                QVERIFY(!text->isHidden());
            }
        }
        // Between answers no frog is falling or jumping.
        for (const char* moving : {"onesFrogFalling", "onesFrogJumping", "tensFrogJumping", "tensFrogFalling"})
            QVERIFY2(program.find<QWidget>(QString::fromLatin1(moving))->isHidden(), moving);
    }
};

// Builds the test program's main, which creates the application and runs every private slot in
// order.
QTEST_MAIN(ExerciseFlowTest)

#include "ExerciseFlowTest.moc"
