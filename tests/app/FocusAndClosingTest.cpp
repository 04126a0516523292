// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppTests.h"
#include "Program.h"
#include "Pupil.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// Level 2 additions at every point; aids as given, no point deduction.
std::function<void(SettingsModel&)> additionsOfLevel2(bool aids)
{
    // Every bit-bar row is cleared first, so only the level 2 row stays on, plus the
    // KloetzeAufDemZug and Kran rows when aids is true.
    return [=](SettingsModel& model) {
        for (BitBarRow& row : model.BitBar)
            row.Status.fill(false);
        model.levelRow(2).Status.fill(true);
        for (const Aid aid : {Aid::KloetzeAufDemZug, Aid::Kran})
            model.BitBar[static_cast<std::size_t>(aid)].Status.fill(aids);
        model.AllowAdd[2] = true;
        model.AllowSub[2] = false;
        model.Punktabzug = false;
    };
}

// The program on its shown and active window, with an exercise drawn.
struct ExerciseShown
{
    // The game is started and the window made active before the pupil clicks. The modal dialogs
    // recorded so far are then cleared, so each test compares only its own.
    explicit ExerciseShown(bool aids = false) : program(Preset::EinfacheRechenuebungen, additionsOfLevel2(aids))
    {
        program.startGame();
        program.form->show();
        program.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program.form.get()));
        pupil.click(QStringLiteral("BitBtnNeueAufgabe"));
        program.dialogs.modalDialogs.clear();
    }

    QString loesung() const { return QString::number(program.form->exercise().Loesung.value()); }

    // A click the window system holds back until the thread is free again.
    void queueClick(const QString& button) const
    {
        QTimer::singleShot(0, [this, button] { pupil.click(button); });
    }

    // program is declared before pupil, so it exists when pupil is built from it and is destroyed
    // after it.
    Program program;
    Pupil pupil{program};
};

} // namespace

class FocusAndClosingTest : public QObject
{
    Q_OBJECT

private slots:
    // Loading a score behind the scene would draw an exercise the crane then checks against.
    void coveredMenuTakesNoFocusWhileTheSceneIsShown()
    {
        ExerciseShown shown(true);
        const QWidget* menu = shown.program.find<QWidget>(QStringLiteral("PMenu"));
        shown.pupil.click(QStringLiteral("BitBtnDarstellung"));
        QVERIFY(shown.program.form->scene().isShown());

        QStringList reached;
        // Every focus stop over forty tab presses is checked against the menu, and the stops are
        // collected for the checks below.
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(shown.pupil.window(), Qt::Key_Tab);
            QWidget* focus = shown.program.form->focusWidget();
            QVERIFY2(!menu->isAncestorOf(focus), qPrintable(focus->objectName()));
            reached << focus->objectName();
        }
        QVERIFY(reached.contains(QStringLiteral("EErgebnis")));
        QVERIFY(reached.contains(QStringLiteral("BitBtn5")) && reached.contains(QStringLiteral("BitBtn7")));

        // Answered in the head: the scene closes and the menu is in reach again.
        shown.pupil.type(shown.loesung());
        QVERIFY(!shown.program.form->scene().isShown());
        QStringList reachedAfter;
        for (int press = 0; press < 20; ++press) {
            QTest::keyClick(shown.pupil.window(), Qt::Key_Tab);
            reachedAfter << shown.program.form->focusWidget()->objectName();
        }
        QVERIFY(reachedAfter.contains(QStringLiteral("BitBtn3")));
    }

    void typingAfterAWindowAnswersTheExercise_data()
    {
        QTest::addColumn<bool>("scene");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("Einstellungen") << false << QStringLiteral("BitBtn1") << QStringLiteral("FormEinstellungen");
        QTest::newRow("Info") << false << QStringLiteral("BitBtn10") << QStringLiteral("Info");
        // With the scene shown, other buttons are expected to open the same two windows.
        QTest::newRow("Einstellungen beside the scene") << true << QStringLiteral("BitBtn5") << QStringLiteral("FormEinstellungen");
        QTest::newRow("Info beside the scene") << true << QStringLiteral("BitBtn8") << QStringLiteral("Info");
    }

    void typingAfterAWindowAnswersTheExercise()
    {
        QFETCH(bool, scene);
        QFETCH(QString, button);
        QFETCH(QString, window);
        ExerciseShown shown(scene);
        if (scene)
            shown.pupil.click(QStringLiteral("BitBtnDarstellung"));

        shown.pupil.click(button);
        shown.pupil.type(shown.loesung());

        // The window must have opened exactly once, and the typed answer must still reach the
        // exercise, so the score becomes 1.
        QCOMPARE(shown.program.dialogs.modalDialogs, QStringList{window});
        QCOMPARE(shown.program.form->score().value(), 1);
    }

    // After a wrong answer the pupil clicks on during the frog's pause.
    void clicksThatWaitedThroughAPauseOpenNothingOverTheClosedWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Einstellungen") << QStringLiteral("BitBtn1");
        QTest::newRow("Info") << QStringLiteral("BitBtn10");
        QTest::newRow("Laden") << QStringLiteral("BitBtn3");
    }

    void clicksThatWaitedThroughAPauseOpenNothingOverTheClosedWindow()
    {
        QFETCH(QString, button);
        ExerciseShown shown;
        // The clock's wait hook fires during the pause after the wrong answer. It unhooks itself
        // first so it runs only once, then queues the close and the second click to run after the
        // pause.
        shown.program.clock.onWait = [&](int) {
            shown.program.clock.onWait = nullptr;
            shown.queueClick(QStringLiteral("BitBtnBeenden"));
            shown.queueClick(button);
        };
        // Appending a digit makes the typed answer wrong, which starts the pause.
        shown.pupil.type(shown.loesung() + QLatin1Char('1'));
        // QTRY_VERIFY keeps the event loop running until the window is hidden, and the short wait
        // then lets the queued second click run.
        QTRY_VERIFY(shown.program.form->isHidden());
        QTest::qWait(50);

        // Once the main window has closed, no dialog may open and no file request may be made.
        QCOMPARE(shown.program.dialogs.modalDialogs, QStringList());
        QVERIFY(shown.program.dialogs.fileRequests.isEmpty());
    }

    void programEndsWhenTheMainWindowClosesWhateverIsStillOpen_data()
    {
        QTest::addColumn<bool>("openedFirst");
        QTest::newRow("window opened before the close") << true;
        QTest::newRow("window opened after the close") << false;
    }

    void programEndsWhenTheMainWindowClosesWhateverIsStillOpen()
    {
        QFETCH(bool, openedFirst);
        Program program;
        program.startGame();
        QDialog other(program.form.get());
        // The dialog's nested exec loop is entered either before the main window closes, with the
        // close queued one step later, or right after it; either way the reject timer ends it
        // after 100 ms.
        QTimer::singleShot(0, &other, [&] {
            if (openedFirst)
                QTimer::singleShot(0, program.form.get(), [&] { program.form->close(); });
            else
                program.form->close();
            QTimer::singleShot(100, &other, &QDialog::reject);
            other.exec();
        });
        // If the program never ends, the watchdog exits the event loop with 1 after five seconds,
        // so the comparison below fails instead of hanging.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        giveUp.start(5000);

        QCOMPARE(program.form->run(), 0);
    }
};

// Runs the class's private slots as test functions with the given command-line arguments.
int runFocusAndClosingTest(int argc, char** argv)
{
    FocusAndClosingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FocusAndClosingTest.moc"
