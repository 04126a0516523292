// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"
#include "Pupil.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// Level 2 additions at every point; aids as given, no point deduction; settings behind the
// password when one is given.
std::function<void(SettingsModel&)> additionsOfLevel2(bool aids, const QString& password = {})
{
    // The lambda captures the flag and password by value, so it stays valid after this helper
    // returns and can run whenever Program applies it to the model. Password protection is
    // switched on only for a non-empty password.
    return [=](SettingsModel& model) {
        model.passwordProtected = !password.isEmpty();
        model.password = password;
        // Every bar is cleared first, so only the level 2 row and the two aid bars set below end
        // up with points. Those rows must be filled after this loop, or the clearing would undo
        // them.
        for (PointRow& row : model.bars)
            row.points.fill(false);
        model.levelRow(2).points.fill(true);
        for (const Aid aid : {Aid::BlocksOnTrain, Aid::Crane})
            model.bars[static_cast<std::size_t>(aid)].points.fill(aids);
        model.allowAddition[2] = true;
        model.allowSubtraction[2] = false;
        model.pointDeduction = false;
    };
}

// The program on its shown and active window, with an exercise drawn.
struct ExerciseShown
{
    // The constructor shows the window and waits until it is active. It then clicks "nextButton"
    // to draw an exercise. It empties the recorded modal dialogs last, so later comparisons see
    // only windows the test itself opens.
    explicit ExerciseShown(bool aids = false, const QString& password = {})
        : program(Preset::SimpleExercises, additionsOfLevel2(aids, password))
    {
        program.startGame();
        program.window->show();
        program.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
        pupil.click(QStringLiteral("nextButton"));
        program.dialogs.modalDialogs.clear();
    }

    // The exercise's solution as decimal text, ready for the pupil to type.
    QString solution() const { return QString::number(program.window->exercise().solution.value()); }

    // A click the window system holds back until the thread is free again. Counted once
    // what the click set going has been handled too.
    void queueClick(const QString& button)
    {
        // The zero-delay timer runs the click on a later pass of the event loop, only once the
        // current handler has returned. Because the window is the context, the click is dropped if
        // the window is gone by then.
        QTimer::singleShot(0, program.window.get(), [this, button] {
            pupil.click(button);
            // The counter update is queued behind anything the click posted. It therefore runs
            // only after those posted events have been handled.
            QMetaObject::invokeMethod(program.window.get(), [this] { ++clicksHandled; }, Qt::QueuedConnection);
        });
    }

    // Program is declared before Pupil because members are built in declaration order, and the
    // pupil is constructed from the program.
    Program program;
    Pupil pupil{program};
    // Polled by QTRY_COMPARE to learn when the queued clicks are done.
    int clicksHandled = 0;
};

} // namespace

class FocusAndClosingTest : public QObject
{
    Q_OBJECT

private slots:
    // Loading a score behind the scene would draw an exercise the crane then checks against.
    void coveredMenuTakesNoFocusWhileTheSceneIsShown()
    {
        // The exercise is built with aids on. Clicking "symbolicButton" below then shows the
        // scene, as the following check confirms.
        ExerciseShown shown(true);
        const QWidget* menu = shown.program.find<QWidget>(QStringLiteral("menu"));
        shown.pupil.click(QStringLiteral("symbolicButton"));
        QVERIFY(shown.program.window->scene().isShown());

        QStringList reached;
        // Forty presses go round the tab chain more than once. Every widget reached is checked to
        // lie outside the menu, and the failure message names the widget that has focus.
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(shown.pupil.window(), Qt::Key_Tab);
            QWidget* focus = shown.program.window->focusWidget();
            QVERIFY2(!menu->isAncestorOf(focus), qPrintable(focus->objectName()));
            reached << focus->objectName();
        }
        // The chain beside the scene must still include the answer field and both small buttons.
        QVERIFY(reached.contains(QStringLiteral("answerField")));
        QVERIFY(reached.contains(QStringLiteral("smallSettingsButton")) && reached.contains(QStringLiteral("smallQuitButton")));

        // Answered in the head: the scene closes and the menu is in reach again.
        shown.pupil.type(shown.solution());
        QVERIFY(!shown.program.window->scene().isShown());
        QStringList reachedAfter;
        // Twenty presses are enough here to reach "loadScoreButton" in the menu again.
        for (int press = 0; press < 20; ++press) {
            QTest::keyClick(shown.pupil.window(), Qt::Key_Tab);
            reachedAfter << shown.program.window->focusWidget()->objectName();
        }
        QVERIFY(reachedAfter.contains(QStringLiteral("loadScoreButton")));
    }

    void typingAfterAWindowAnswersTheExercise_data()
    {
        QTest::addColumn<bool>("scene");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        // Each row gives whether the scene is open, which button opens the window, and that
        // window's object name. Rows with the scene use the small buttons beside it.
        QTest::newRow("Einstellungen") << false << QStringLiteral("settingsButton") << QStringLiteral("settingsDialog");
        QTest::newRow("Info") << false << QStringLiteral("infoButton") << QStringLiteral("infoWindow");
        QTest::newRow("Einstellungen beside the scene") << true << QStringLiteral("smallSettingsButton") << QStringLiteral("settingsDialog");
        QTest::newRow("Info beside the scene") << true << QStringLiteral("smallInfoButton") << QStringLiteral("infoWindow");
    }

    void typingAfterAWindowAnswersTheExercise()
    {
        QFETCH(bool, scene);
        QFETCH(QString, button);
        QFETCH(QString, window);
        ExerciseShown shown(scene);
        if (scene)
            shown.pupil.click(QStringLiteral("symbolicButton"));

        // The answer is typed straight after the window returns. It is therefore judged only if
        // focus went back to the answer field.
        shown.pupil.click(button);
        shown.pupil.type(shown.solution());

        // Exactly one window is recorded, because the constructor emptied the list. A score of 1
        // shows that the typed answer was judged right.
        QCOMPARE(shown.program.dialogs.modalDialogs, QStringList{window});
        QCOMPARE(shown.program.window->score().value(), 1);
    }

    // The teacher leaves the password dialog without the password; the pupil types on.
    void typingAfterARefusedPasswordAnswersTheExercise_data()
    {
        QTest::addColumn<bool>("scene");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("boxes");
        const QStringList none;
        // An empty "typed" cancels at once and expects no message box. The other rows type a wrong
        // password and expect the one German message. The row typing "teich" against the password
        // "Teich" is expected to be refused, so the check tells case apart.
        const QStringList wrong{QStringLiteral("Das eingegebene Kennwort ist leider falsch!")};
        QTest::newRow("abbrechen") << false << QStringLiteral("settingsButton") << QString() << none;
        QTest::newRow("wrong password, then abbrechen")
            << false << QStringLiteral("settingsButton") << QStringLiteral("Kroete") << wrong;
        QTest::newRow("abbrechen beside the scene") << true << QStringLiteral("smallSettingsButton") << QString() << none;
        QTest::newRow("wrong password beside the scene, then abbrechen")
            << true << QStringLiteral("smallSettingsButton") << QStringLiteral("teich") << wrong;
    }

    void typingAfterARefusedPasswordAnswersTheExercise()
    {
        QFETCH(bool, scene);
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QStringList, boxes);
        // A non-empty password makes additionsOfLevel2 put the settings behind the password
        // dialog.
        ExerciseShown shown(scene, QStringLiteral("Teich"));
        if (scene)
            shown.pupil.click(QStringLiteral("symbolicButton"));
        bool refused = false;
        // This replaces the modal run of the password dialog. It shows the dialog and gives up
        // with Rejected if the dialog is never exposed. It types the password and Return when
        // there is one, then leaves through "cancelButton" and returns the dialog's result.
        shown.program.dialogs.onModal = [&](QDialog& dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                return int(QDialog::Rejected);
            auto* entry = dialog.findChild<QLineEdit*>(QStringLiteral("passwordField"));
            if (!typed.isEmpty()) {
                QTest::keyClicks(entry, typed);
                QTest::keyClick(entry, Qt::Key_Return);
            }
            // Read before cancelling. The dialog is still open only if the entered password was
            // not accepted; with nothing typed it is still open as well.
            refused = dialog.isVisible();
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
            return dialog.result();
        };

        shown.pupil.click(button);
        QVERIFY(refused);
        // Only the password dialog is recorded, so the settings dialog never opened. Focus must be
        // back on the answer field before the solution is typed.
        QCOMPARE(shown.program.dialogs.modalDialogs, QStringList{QStringLiteral("passwordDialog")});
        QCOMPARE(shown.program.dialogs.texts(), boxes);
        QCOMPARE(shown.program.window->focusWidget()->objectName(), QStringLiteral("answerField"));
        shown.pupil.type(shown.solution());

        QCOMPARE(shown.program.window->score().value(), 1);
    }

    // Between 1 and 99 points the program asks before it ends.
    void answeringNeinKeepsTheProgramRunningAndJaEndsIt_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Programm Beenden") << QStringLiteral("quitButton");
        QTest::newRow("Programm Beenden beside the scene") << QStringLiteral("smallQuitButton");
        // An empty "way" means the close comes from the window manager rather than a button.
        QTest::newRow("window manager's close box") << QString();
    }

    void answeringNeinKeepsTheProgramRunningAndJaEndsIt()
    {
        QFETCH(QString, way);
        Program program;
        program.startGame();
        program.window->setScore({0, 5});
        MainWindow* mainWindow = program.window.get();
        const auto askToQuit = [&](bool answer) {
            // The answer is queued for the question the close raises. The close is then triggered
            // by one of the two ways.
            program.dialogs.answers.enqueue(answer);
            if (way.isEmpty()) {
                QCloseEvent byWindowManager;
                // The close event is sent synchronously to the native window, the way a window
                // manager's close box would arrive, rather than going through QWidget::close.
                QCoreApplication::sendEvent(mainWindow->windowHandle(), &byWindowManager);
            } else {
                program.find<QPushButton>(way)->click();
            }
        };
        QSignalSpy closed(mainWindow, &MainWindow::closed);
        bool shownAfterNein = false;
        // The value -1 marks "never recorded", which the later comparison with 0 tells apart from
        // "recorded, no close".
        qsizetype closedAfterNein = -1;
        bool runningAfterNein = false;
        // Each step waits for the event loop's next round, which an ended program never starts.
        const auto nextRound = [mainWindow](std::function<void()> step) {
            // The outer queued call only posts the inner one. The step therefore runs one loop
            // pass after the outer call is handled, and only while run()'s loop is still going.
            QMetaObject::invokeMethod(mainWindow, [mainWindow, step] { QMetaObject::invokeMethod(mainWindow, step, Qt::QueuedConnection); },
                                      Qt::QueuedConnection);
        };
        // The first step answers "Nein" and records the window's state. The nested step then runs
        // only if the loop kept going, and answers "Ja".
        nextRound([&] {
            askToQuit(false); // "&Nein"
            shownAfterNein = mainWindow->isVisible();
            closedAfterNein = closed.size();
            nextRound([&] {
                runningAfterNein = true;
                askToQuit(true); // "&Ja"
            });
        });
        // If nothing ends the loop within five seconds, it exits with code 1. The check that run()
        // returns 0 then fails instead of the test hanging.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        giveUp.start(5000);

        // An exit code of 0 means the loop ended through the "Ja" close. Both closes must have
        // asked the same question.
        QCOMPARE(mainWindow->run(), 0);
        QCOMPARE(program.dialogs.questions, QStringList({"Programm beenden?", "Programm beenden?"}));
        QVERIFY(shownAfterNein);
        QCOMPARE(closedAfterNein, 0);
        QVERIFY(runningAfterNein);
        // "closed" was emitted once, for "Ja", and not for "Nein".
        QCOMPARE(closed.size(), 1);
        QVERIFY(!mainWindow->isVisible());
    }

    // After a wrong answer the pupil clicks on during the frog's pause: "Beenden" and then a
    // window's button. Neither is handled after the pause, so nothing opens over a closed window.
    void clicksDuringAPauseAreDropped_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Einstellungen") << QStringLiteral("settingsButton");
        QTest::newRow("Info") << QStringLiteral("infoButton");
        // "Laden" leads to a file request rather than a modal dialog, so the final check adds both
        // counts.
        QTest::newRow("Laden") << QStringLiteral("loadScoreButton");
    }

    void clicksDuringAPauseAreDropped()
    {
        QFETCH(QString, button);
        ExerciseShown shown;
        // Called when the program pauses. The hook clears itself first, so only the first pause
        // queues clicks. The queued clicks cannot run until control returns to the event loop
        // after the wait.
        shown.program.clock.onWait = [&](int) {
            shown.program.clock.onWait = nullptr;
            shown.queueClick(QStringLiteral("quitButton"));
            shown.queueClick(button);
        };
        // Appending a digit makes the answer wrong: a solution of 7 is typed as "71". The wrong
        // answer triggers the pause.
        shown.pupil.type(shown.solution() + QLatin1Char('1'));
        QTRY_COMPARE(shown.clicksHandled, 2);

        // Neither queued click had an effect: the window is still shown, no quit question was
        // asked, and no dialog or file request was made.
        QVERIFY(!shown.program.window->isHidden());
        QCOMPARE(shown.program.dialogs.questions, QStringList());
        QCOMPARE(shown.program.dialogs.modalDialogs, QStringList());
        QVERIFY(shown.program.dialogs.fileRequests.isEmpty());

        shown.pupil.click(button); // after the pause, a click is handled
        // A click after the pause opens exactly one thing, either a dialog or a file request.
        QCOMPARE(shown.program.dialogs.modalDialogs.size() + shown.program.dialogs.fileRequests.size(), 1);
    }

    void programEndsWhenTheMainWindowClosesWhateverIsStillOpen_data()
    {
        // This flag decides whether the main window closes while the other dialog's exec() is
        // running, or just before it starts.
        QTest::addColumn<bool>("openedFirst");
        QTest::newRow("window opened before the close") << true;
        QTest::newRow("window opened after the close") << false;
    }

    void programEndsWhenTheMainWindowClosesWhateverIsStillOpen()
    {
        QFETCH(bool, openedFirst);
        Program program;
        program.startGame();
        // The dialog lives on the stack as a child of the main window. It is still open, or about
        // to open, when the window closes.
        QDialog other(program.window.get());
        // The zero-delay timer fires once run() has started the main loop.
        QTimer::singleShot(0, &other, [&] {
            if (openedFirst)
                QTimer::singleShot(0, program.window.get(), [&] { program.window->close(); });
            else
                program.window->close();
            // The reject ends exec() after 100 ms, so this lambda returns whichever way the close
            // went.
            QTimer::singleShot(100, &other, &QDialog::reject);
            other.exec();
        });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        giveUp.start(5000);

        // A return of 0 means the loop ended through the window's close, not through the
        // five-second exit with 1.
        QCOMPARE(program.window->run(), 0);
    }
};

QTEST_MAIN(FocusAndClosingTest)

#include "FocusAndClosingTest.moc"
