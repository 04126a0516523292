// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window shows the intro once at its first activation, before the first exercise,
// and opens the information window from both "Info" buttons on its first page.
#include "Program.h"

#include "infowindow/InfoWindow.h"
#include "introwindow/IntroWindow.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// This caps the film's ticks, so an intro that never closes ends the loop instead of hanging. The
// tick count check then fails.
constexpr int Enough = 1000;

// Shows the intro as exec() would and lets the timer's ticks run until it closes; the number
// of ticks it ran is kept.
int runIntro(QDialog& dialog, int& ticks)
{
    // Only the intro is passed here. The information window test routes other dialogs elsewhere by
    // object name.
    auto& intro = static_cast<IntroWindow&>(dialog);
    intro.show();
    // The film is advanced by direct calls, one per tick, instead of by its timer.
    while (intro.isVisible() && ticks < Enough) {
        intro.advanceFilm();
        ++ticks;
    }
    return intro.result();
}

QTabWidget* pagesOf(QDialog& info)
{
    return info.findChild<QTabWidget*>(QStringLiteral("pages"));
}

} // namespace

class IntroAndInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void theIntroRunsOnceAtTheFirstActivationBeforeTheGame()
    {
        Program program;
        QVERIFY(program.start());
        int ticks = 0;
        bool gameOffered = true;
        int countedStarts = 0;
        program.dialogs.onModal = [&](QDialog& dialog) {
            // This records whether the game was already offered when the intro opened, and the
            // start count at that moment.
            gameOffered = program.shown(QStringLiteral("nextButton")) || program.shown(QStringLiteral("frogLadders"));
            countedStarts = program.settings.startCount;
            return runIntro(dialog, ticks);
        };
        program.window->startAfterFirstExposure();
        QCOMPARE(program.dialogs.modalDialogs, QStringList{QStringLiteral("introWindow")});
        // The whole film runs for 435 ticks.
        QCOMPARE(ticks, 435);
        QVERIFY(!gameOffered);
        QCOMPARE(countedStarts, 7);
        QVERIFY(program.shown(QStringLiteral("frogLadders")));
        QCOMPARE(program.find<QPushButton>(QStringLiteral("nextButton"))->text(), QStringLiteral("S T A R T"));
        // Its window and picture buffer go back once the film is over.
        QVERIFY(!program.window->windows().intro().windowHandle());

        // A second first-exposure call must not open the intro again.
        program.window->startAfterFirstExposure();
        QCOMPARE(program.dialogs.modalDialogs.size(), 1);
    }

    void endingTheIntroLeavesTheProgramAsAfterTheWholeFilm()
    {
        Program program;
        QVERIFY(program.start());
        program.dialogs.onModal = [&](QDialog& dialog) {
            auto& intro = static_cast<IntroWindow&>(dialog);
            intro.show();
            // After 120 ticks the film is cut short with "endButton"; the panels must match the
            // state after the whole film.
            for (int tick = 0; tick < 120; ++tick)
                intro.advanceFilm();
            QTest::mouseClick(intro.findChild<QPushButton*>(QStringLiteral("endButton")), Qt::LeftButton);
            return intro.result();
        };
        program.window->startAfterFirstExposure();
        QVERIFY(!program.window->windows().intro().isVisible());
        for (const char* panel : {"frogLadders", "statusLine", "menu", "nextButton"})
            QVERIFY2(program.shown(QString::fromLatin1(panel)), panel);
        QCOMPARE(program.find<QPushButton>(QStringLiteral("nextButton"))->text(), QStringLiteral("S T A R T"));
    }

    void theVersionLabelCountsTheStartsBeforeThisOne()
    {
        Program program;
        QFile file(QStringLiteral("Quendorla"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The version label is expected to hold this file's modification day, month and year as
        // digits, followed by a last field.
        QVERIFY(file.setFileTime(QDateTime(QDate(2005, 3, 24), QTime(9, 0)), QFileDevice::FileModificationTime));
        file.close();
        program.startGame();
        QCOMPARE(program.window->windows().intro().findChild<QLabel*>(QStringLiteral("versionLabel"))->text(), QStringLiteral("1.0.24032005.6"));
    }

    void bothInfoButtonsOpenTheInformationWindowOnItsFirstPage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("below the exercise") << QStringLiteral("infoButton");
        QTest::newRow("beside the scene") << QStringLiteral("smallInfoButton");
    }

    void bothInfoButtonsOpenTheInformationWindowOnItsFirstPage()
    {
        QFETCH(QString, button);
        Program program;
        program.startGame();
        // The pages are left on index 2 beforehand, so the check shows that opening resets them to
        // the first page.
        pagesOf(program.window->windows().info())->setCurrentIndex(2);
        int pageShown = -1;
        program.dialogs.onModal = [&](QDialog& dialog) {
            // The page is read when the window would open, and the window is refused without being
            // shown.
            pageShown = pagesOf(dialog)->currentIndex();
            return QDialog::Rejected;
        };
        program.find<QPushButton>(button)->click();
        // The list was never emptied, so the intro recorded before the click comes first.
        QCOMPARE(program.dialogs.modalDialogs, (QStringList{QStringLiteral("introWindow"), QStringLiteral("infoWindow")}));
        QCOMPARE(pageShown, 0);
        // Opening the information window does not count another start.
        QCOMPARE(program.settings.startCount, 7);
    }

    void theInformationWindowReplaysTheIntroOverItself()
    {
        Program program;
        program.startGame();
        int ticks = 0;
        bool backOnTheSecondPage = false;
        // Intro dialogs run their film. The information window is shown, turned to page 1, and
        // replays the intro through "introButton". The test then records whether it is still open
        // on page 1, and changes the page before returning.
        program.dialogs.onModal = [&](QDialog& dialog) -> int {
            if (dialog.objectName() == QStringLiteral("introWindow"))
                return runIntro(dialog, ticks);
            dialog.show();
            pagesOf(dialog)->setCurrentIndex(1);
            dialog.findChild<QPushButton*>(QStringLiteral("introButton"))->click();
            backOnTheSecondPage = dialog.isVisible() && pagesOf(dialog)->currentIndex() == 1;
            pagesOf(dialog)->setCurrentIndex(3);
            return dialog.result();
        };
        program.window->openInfo();
        QCOMPARE(program.dialogs.modalDialogs,
                 (QStringList{QStringLiteral("introWindow"), QStringLiteral("infoWindow"), QStringLiteral("introWindow")}));
        // onModal was set after startGame, so the 435 ticks counted here come from the replay
        // alone.
        QCOMPARE(ticks, 435);
        QVERIFY(!program.window->windows().intro().windowHandle());
        QVERIFY(backOnTheSecondPage);
        // The information window is closed once its modal run returns.
        QVERIFY(!program.window->windows().info().isVisible());
    }
};

QTEST_MAIN(IntroAndInfoTest)

#include "IntroAndInfoTest.moc"
