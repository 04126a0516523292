// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The intro window driven tick by tick with the fake clock: its parts, every stage's end,
// the pauses, quitting at any moment or by any way of closing, and a second showing.
#include "introwindow/IntroObjects.h"
#include "introwindow/IntroWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TempFolder.h"
#include "widgets/PictureWidget.h"
#include "widgets/ShapeWidget.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

constexpr int TicksOfTheFilm = 435;
// Bounds the loop in finish so that a film which never hides its window stops after this many
// ticks; the tick count compared by the caller then shows the failure instead of the test hanging.
constexpr int Enough = 1000; // more ticks than any film needs
// Compared exactly with brushColor() and with grabbed pixels, so the shapes must be painted in
// these very values.
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

// Fixture for one showing. Members are built in declaration order, folder, clock, then window, and
// destroyed in reverse, so the clock the window holds outlives it.
struct Film
{
    Film()
    {
        // The second argument reappears as the last number of the version label, as
        // theVersionLabelNamesTheEarlierStarts shows with 17.
        intro = std::make_unique<IntroWindow>(clock, 6);
        // Showing starts the animation timer at once, which theWholeFilmTakes435TicksAndNinePauses
        // checks before any tick.
        intro->show();
    }

    template<typename T>
    T* find(const char* name) const
    {
        // findChild searches all descendants by objectName and type and returns nullptr if none
        // matches; every helper below dereferences the result directly.
        return intro->findChild<T*>(QString::fromLatin1(name));
    }
    ShapeWidget* hook() const { return find<ShapeWidget>("hook"); }
    ShapeWidget* rope() const { return find<ShapeWidget>("rope"); }
    QWidget* locomotive() const { return find<QWidget>("locomotive"); }
    // The film counts as running exactly while this named timer is active.
    bool timerRuns() const { return find<QTimer>("animationTimer")->isActive(); }
    const IntroObjects& objects() const { return intro->objects(); }

    // Ticks until the stage has ended; the number of ticks it took.
    int finish(int stage)
    {
        // Loop ends on the first of three things. The window hides, which is how the last stage
        // ends. stage() passes the given stage, so the next advanceFilm is the first tick of the
        // following stage. Or Enough ticks have run.
        int ticks = 0;
        while (intro->isVisible() && intro->stage() <= stage && ticks < Enough) {
            intro->advanceFilm();
            ++ticks;
        }
        return ticks;
    }
    // Stage 9 is the last one, so only the window hiding ends this loop; on a fresh film it
    // returns 435.
    int finishFilm() { return finish(9); }

    TempFolder folder;
    FakeClock clock;
    std::unique_ptr<IntroWindow> intro;
};

} // namespace

class IntroWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Rows give window coordinates. The wall and rope start partly outside the window: the rope
    // spans y -440 to 10, ending where the hook's top is. Its x of 150 is the hook's 148 plus 2,
    // centring the 3-wide rope on the 7-wide hook.
    void windowAndPartsStandWhereTheLayoutSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("title") << QStringLiteral("title") << QRect(173, 8, 354, 203);
        QTest::newRow("locomotive") << QStringLiteral("locomotive") << QRect(700, 402, 191, 47);
        QTest::newRow("wagon pattern") << QStringLiteral("wagons") << QRect(288, 422, 44, 27);
        QTest::newRow("frame") << QStringLiteral("frame") << QRect(0, 0, 700, 450);
        QTest::newRow("wall") << QStringLiteral("wall") << QRect(-160, 328, 330, 30);
        QTest::newRow("hook") << QStringLiteral("hook") << QRect(148, 10, 7, 7);
        QTest::newRow("rope") << QStringLiteral("rope") << QRect(150, -440, 3, 450);
        QTest::newRow("exercise") << QStringLiteral("exercise") << QRect(184, 336, 161, 41);
        QTest::newRow("endButton") << QStringLiteral("endButton") << QRect(604, 8, 89, 25);
    }

    // Each row also repeats the window-wide checks, so they run once per part.
    void windowAndPartsStandWhereTheLayoutSays()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        Film film;
        QCOMPARE(film.intro->objectName(), QStringLiteral("introWindow"));
        QCOMPARE(film.intro->windowTitle(), QStringLiteral("Intro"));
        QCOMPARE(film.intro->size(), QSize(700, 450));
        QVERIFY(film.intro->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(film.intro->findChild<QWidget*>(name)->geometry(), bounds);
        QCOMPARE(film.find<QPushButton>("endButton")->text(), QStringLiteral("Intro beenden"));
        QCOMPARE(film.find<QLabel>("versionLabel")->pos(), QPoint(6, 432));
    }

    void madeObjectsStartAsTheFilmNeedsThem()
    {
        Film film;
        // All ten wagons start at x 700, the window's right edge, so they are out of sight until
        // the train drives in.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(film.objects().wagon(i)->geometry(), QRect(700, 422, 44, 27));
        for (int j = 0; j < 100; ++j) {
            const ShapeWidget* train = film.objects().trainBlock(j);
            // Block j sits in column j/10 at row j%10, rising 17 a row: j=0 at y 412, j=9 at y
            // 259. Blocks 40–49, wagon 4, start blue.
            QCOMPARE(train->geometry(), QRect(700, 412 - 17 * (j % 10), 17, 17));
            QCOMPARE(train->brushColor(), j >= 40 && j <= 49 ? Blue : Red);
            const ShapeWidget* stack = film.objects().stackBlock(j);
            // Stack column j/10 starts at x 20·column−37, from -37 for column 0 to 143 for column
            // 9. Row 0 at y 311 has its bottom at 328, the top of the wall.
            QCOMPARE(stack->geometry(), QRect(20 * (j / 10) - 37, 311 - 17 * (j % 10), 17, 17));
            QVERIFY(stack->isHidden());
        }
    }

    void theWholeFilmTakes435TicksAndNinePauses()
    {
        Film film;
        QVERIFY(film.timerRuns());
        QCOMPARE(film.finishFilm(), TicksOfTheFilm);
        QVERIFY(!film.intro->isVisible());
        QVERIFY(!film.timerRuns());
        // The fake clock records each pause instead of sleeping: nine waits of 500 for the whole
        // film.
        QCOMPARE(film.clock.waits(), QList<int>(9, 500));
    }

    // 25 pictures a second at every showing: the film's 435 ticks take 17.4 seconds.
    void theFilmTicksEvery40Milliseconds()
    {
        Film film;
        const QTimer* timer = film.find<QTimer>("animationTimer");
        // 40 ms gives 25 ticks a second.
        QCOMPARE(timer->interval(), 40);
        // QTRY_VERIFY spins the event loop, so a tick above zero proves the real timer drives the
        // film, not only the test's advanceFilm calls.
        QTRY_VERIFY(film.intro->tick() > 0);
        film.finishFilm();
        // After the film has hidden the window, showing it again must restart the timer at the
        // same pace.
        film.intro->show();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 40);
    }

    void everyStageEndsOnItsEndValues_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QPoint>("hook");
        QTest::addColumn<int>("ropeTop");
        QTest::addColumn<int>("locomotive");
        // The locomotive stays at 160 from stage 0 to 8 and leaves in stage 9. At -631 the last
        // wagon's left edge is -631+191+9·44 = -44, so its right edge is 0 and the whole train has
        // just left the window.
        QTest::newRow("0: train in") << 0 << QPoint(148, 10) << -440 << 160;
        QTest::newRow("1: hook down") << 1 << QPoint(148, 180) << -267 << 160;
        QTest::newRow("2: two ones carried") << 2 << QPoint(546, 282) << -165 << 160;
        QTest::newRow("3: back") << 3 << QPoint(128, 316) << -131 << 160;
        QTest::newRow("4: a ten carried") << 4 << QPoint(590, 417) << -30 << 160;
        QTest::newRow("5: back") << 5 << QPoint(108, 316) << -131 << 160;
        QTest::newRow("6: a ten carried") << 6 << QPoint(634, 417) << -30 << 160;
        QTest::newRow("7: back") << 7 << QPoint(108, 231) << -216 << 160;
        QTest::newRow("8: three ones carried") << 8 << QPoint(678, 417) << -30 << 160;
        QTest::newRow("9: train out") << 9 << QPoint(678, 417) << -30 << -631;
    }

    void everyStageEndsOnItsEndValues()
    {
        QFETCH(int, stage);
        QFETCH(QPoint, hook);
        QFETCH(int, ropeTop);
        QFETCH(int, locomotive);
        Film film;
        film.finish(stage);
        QCOMPARE(film.hook()->pos(), hook);
        QCOMPARE(film.rope()->y(), ropeTop);
        // At every stage end the rope stays centred on the hook, 2 to the right of its left edge.
        QCOMPARE(film.rope()->x(), hook.x() + 2);
        QCOMPARE(film.locomotive()->x(), locomotive);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(film.objects().wagon(i)->x(), locomotive + 191 + 44 * i);
    }

    void afterTheTrainArrivesTheStackAndTheCraneAppear()
    {
        Film film;
        film.finish(0);
        for (int j = 0; j < 48; ++j)
            QCOMPARE(film.objects().trainBlock(j)->x(), 351 + 44 * (j / 10) + 14);
        QCOMPARE(film.objects().trainBlock(48)->x(), 700);
        for (int j = 0; j < 100; ++j)
            QVERIFY(film.objects().stackBlock(j)->isVisible());
        QVERIFY(film.find<QWidget>("wall")->isVisible());
        QVERIFY(film.hook()->isVisible());
        QVERIFY(film.rope()->isVisible());
    }

    void theFirstOnesFillWagonFourToARedTen()
    {
        Film film;
        film.finish(1);
        for (int j = 40; j < 50; ++j)
            QCOMPARE(film.objects().trainBlock(j)->brushColor(), Blue);
        film.finish(2);
        // Stage 2 carries the top two blocks of stack column 9 into wagon 4's column at 541. They
        // hide there, and train blocks 48 and 49 take their places at y 276 and 259.
        for (int k : {98, 99}) {
            QCOMPARE(film.objects().stackBlock(k)->x(), 541);
            QVERIFY(film.objects().stackBlock(k)->isHidden());
        }
        for (int j : {48, 49})
            QCOMPARE(film.objects().trainBlock(j)->pos(), QPoint(541, 412 - 17 * (j % 10)));
        // With its tenth block in place the full wagon turns from blue to red.
        for (int j = 40; j < 50; ++j)
            QCOMPARE(film.objects().trainBlock(j)->brushColor(), Red);
    }

    void aCarriedTenLandsInItsWagonAndTheOnesCloseUp_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("firstCarried");
        QTest::addColumn<int>("firstLoaded");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("onesLeft");
        // Landing x is the wagon's block column: 351+5·44+14 = 585 and 351+6·44+14 = 629. The ones
        // column starts at 143 and closes up by 20 for each ten carried away: 123 after stage 4,
        // 103 after stage 6.
        QTest::newRow("4: column 8 into wagon 5") << 4 << 80 << 50 << 585 << 123;
        QTest::newRow("6: column 7 into wagon 6") << 6 << 70 << 60 << 629 << 103;
    }

    void aCarriedTenLandsInItsWagonAndTheOnesCloseUp()
    {
        QFETCH(int, stage);
        QFETCH(int, firstCarried);
        QFETCH(int, firstLoaded);
        QFETCH(int, left);
        QFETCH(int, onesLeft);
        Film film;
        film.finish(stage);
        // The carried column's bottom block lands on the wagon floor row, y 412, the same height
        // as train block row 0.
        QCOMPARE(film.objects().stackBlock(firstCarried)->pos(), QPoint(left, 412));
        for (int k = 0; k < 10; ++k) {
            QVERIFY(film.objects().stackBlock(firstCarried + k)->isHidden());
            QCOMPARE(film.objects().stackBlock(firstCarried + k)->x(), left);
            QCOMPARE(film.objects().trainBlock(firstLoaded + k)->x(), left);
            QCOMPARE(film.objects().trainBlock(firstLoaded + k)->brushColor(), Red);
        }
        for (int j = 90; j < 99; ++j)
            QCOMPARE(film.objects().stackBlock(j)->x(), onesLeft);
    }

    void theLastOnesMakeSeventyThree()
    {
        Film film;
        QVERIFY(film.find<QLabel>("versionLabel")->isVisible());
        film.finish(8);
        for (int j = 70; j < 73; ++j) {
            // Wagon 7's column is 351+7·44+14 = 673. Three blue ones join seven red tens to make
            // 73, so block 73 stays at 700 and the tens label reads 7.
            QCOMPARE(film.objects().trainBlock(j)->x(), 673);
            QCOMPARE(film.objects().trainBlock(j)->brushColor(), Blue);
        }
        QCOMPARE(film.objects().trainBlock(73)->x(), 700);
        QCOMPARE(film.find<QLabel>("resultTens")->text(), QStringLiteral("7"));
        QVERIFY(film.find<QLabel>("resultTens")->isVisible());
        QVERIFY(film.find<QLabel>("resultOnes")->isVisible());
        // At the end of stage 8 the crane, wall and version label are gone; only the train and the
        // result remain.
        for (const char* gone : {"hook", "rope", "wall", "versionLabel"})
            QVERIFY2(film.find<QWidget>(gone)->isHidden(), gone);
        for (int j = 0; j < 100; ++j)
            QVERIFY(film.objects().stackBlock(j)->isHidden());
        film.finish(9);
        // Block 72 travels with wagon 7 when the train leaves: -631+191+308+14 = -118.
        QCOMPARE(film.objects().trainBlock(72)->x(), -631 + 191 + 44 * 7 + 14);
    }

    void theCraneGoesOnFromWhereItWasAtEveryStageChange()
    {
        // The first tick of a stage moves the crane no further than its second tick does: the
        // stage starts where the one before left the crane, slowly.
        Film film;
        // Stages 0 and 1 are skipped; the loop then enters each of stages 2 to 8 with a single
        // tick and finishes it before the next.
        film.finish(1);
        for (int stage = 2; stage < 9; ++stage) {
            const QPoint before = film.hook()->pos();
            film.intro->advanceFilm();
            QCOMPARE(film.intro->stage(), stage);
            const QPoint first = film.hook()->pos() - before;
            const QPoint afterFirst = film.hook()->pos();
            film.intro->advanceFilm();
            const QPoint second = film.hook()->pos() - afterFirst;
            constexpr int easing = 1; // the ease-in-out's slow start still gathers speed
            QVERIFY2(std::abs(first.x()) <= std::abs(second.x()) + easing && std::abs(first.y()) <= std::abs(second.y()) + easing,
                     qPrintable(QStringLiteral("stage %1 starts with a step of %2, %3, then %4, %5")
                                    .arg(stage).arg(first.x()).arg(first.y()).arg(second.x()).arg(second.y())));
            // Run the rest of the stage so the next iteration starts on the following stage's
            // first tick.
            film.finish(stage);
        }
    }

    void endButtonClosesAtOnceInAnyStage_data()
    {
        QTest::addColumn<int>("stage");
        // One row per stage, 0 to 9.
        for (int stage = 0; stage < 10; ++stage)
            QTest::addRow("stage %d", stage) << stage;
    }

    void endButtonClosesAtOnceInAnyStage()
    {
        QFETCH(int, stage);
        Film film;
        // Stage 0 has no earlier stage; its single advanceFilm already makes it the current stage.
        if (stage > 0)
            film.finish(stage - 1);
        film.intro->advanceFilm();
        QCOMPARE(film.intro->stage(), stage);
        const qsizetype pauses = film.clock.waits().size();
        QTest::mouseClick(film.find<QPushButton>("endButton"), Qt::LeftButton);
        QVERIFY(!film.intro->isVisible());
        QVERIFY(!film.timerRuns());
        // Ending by button must neither run a further pause nor record one, so the count of waits
        // is unchanged.
        QCOMPARE(film.clock.waits().size(), pauses);
    }

    // Closed by the keyboard or the window manager one tick before a stage's pause, the film
    // stops: no tick moves it on and no pause freezes the window beneath.
    void everyWayOfClosingStopsTheFilm_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Escape") << QStringLiteral("Escape");
        QTest::newRow("close()") << QStringLiteral("close");
        QTest::newRow("window manager's close box or Alt+F4") << QStringLiteral("window manager");
    }

    void everyWayOfClosingStopsTheFilm()
    {
        QFETCH(QString, way);
        Film film;
        // The window must be active for the Escape key click to reach it.
        film.intro->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(film.intro.get()));
        // From here on no event is handled until the window is closed: the ticks are the test's.
        film.finish(0);
        while (film.intro->tick() < 24) // stage 1 ends with a pause at its 25th tick
            film.intro->advanceFilm();
        const qsizetype pauses = film.clock.waits().size();

        QWindow* window = film.intro->windowHandle();
        if (way == QLatin1String("Escape")) {
            QTest::keyClick(window, Qt::Key_Escape);
        } else if (way == QLatin1String("close")) {
            film.intro->close();
        } else {
            // A close event sent straight to the native window, as a window manager's close
            // request arrives, bypassing QWidget::close().
            QCloseEvent byWindowManager;
            QCoreApplication::sendEvent(window, &byWindowManager);
        }
        QVERIFY(!film.intro->isVisible());
        QVERIFY(!film.timerRuns());
        // Ten ticks' time however busy the machine: a timer of the film's pace fires ten times.
        int ticksBeside = 0;
        QTimer beside;
        connect(&beside, &QTimer::timeout, [&] { ++ticksBeside; });
        // Runs at the film's own 40 ms pace; if the film's timer had survived the close, tick()
        // would have moved past 24 by the time this one fires ten times.
        beside.start(40);
        QTRY_VERIFY(ticksBeside >= 10);
        QCOMPARE(film.intro->stage(), 1);
        QCOMPARE(film.intro->tick(), 24);
        // The pause at stage 1's 25th tick never came, so no wait was recorded after closing.
        QCOMPARE(film.clock.waits().size(), pauses);
    }

    void aSecondShowingRunsTheSameFilm()
    {
        Film film;
        film.finishFilm();
        film.intro->show();
        // Showing again restarts the film from stage 0, tick 0, with every block, the crane and
        // the labels put back to their first state.
        QVERIFY(film.timerRuns());
        QCOMPARE(film.intro->stage(), 0);
        QCOMPARE(film.intro->tick(), 0);
        for (int j = 0; j < 100; ++j) {
            QCOMPARE(film.objects().trainBlock(j)->x(), 700);
            QCOMPARE(film.objects().trainBlock(j)->brushColor(), j >= 40 && j <= 49 ? Blue : Red);
            QCOMPARE(film.objects().stackBlock(j)->pos(), QPoint(20 * (j / 10) - 37, 311 - 17 * (j % 10)));
            QVERIFY(film.objects().stackBlock(j)->isHidden());
        }
        QCOMPARE(film.hook()->pos(), QPoint(148, 10));
        QCOMPARE(film.rope()->pos(), QPoint(150, -440));
        QVERIFY(film.hook()->isHidden());
        QVERIFY(film.find<QLabel>("resultTens")->isHidden());
        QVERIFY(film.find<QLabel>("resultOnes")->isHidden());
        // Wagons stay where the last showing left them until the first tick.
        QCOMPARE(film.objects().wagon(0)->x(), -440);
        film.finish(1);
        for (int j = 40; j < 50; ++j)
            QCOMPARE(film.objects().trainBlock(j)->brushColor(), Blue);
        // finish(1) has already run stages 0 and 1, which take 75 of the film's 435 ticks.
        QCOMPARE(film.finishFilm(), TicksOfTheFilm - 75);
        // Nine pauses per showing, two showings.
        QCOMPARE(film.clock.waits().size(), 18);
        // The version label does not come back on a second showing.
        QVERIFY(film.find<QLabel>("versionLabel")->isHidden());
    }

    void theVersionLabelNamesTheEarlierStarts()
    {
        TempFolder folder;
        QFile program(QStringLiteral("Quendorla"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // A last change on 24 March 2005 appears as 24032005 in the label, day, month, year,
        // followed by the 17 passed to the window.
        QVERIFY(program.setFileTime(QDateTime(QDate(2005, 3, 24), QTime(10, 0)), QFileDevice::FileModificationTime));
        program.close();
        FakeClock clock;
        IntroWindow intro(clock, 17);
        QCOMPARE(intro.findChild<QLabel*>(QStringLiteral("versionLabel"))->text(), QStringLiteral("1.0.24032005.17"));
        QFile::remove(QStringLiteral("Quendorla"));
        // Without the program file the label shows the program's name in brackets instead of a
        // version.
        IntroWindow elsewhere(clock, 17);
        QCOMPARE(elsewhere.findChild<QLabel*>(QStringLiteral("versionLabel"))->text(), QStringLiteral("(Quendorla)"));
    }

    void thePupilSeesTheColouredTrainAndTheExercise()
    {
        Film film;
        film.finish(0);
        const QImage shot = film.intro->grab().toImage();
        // grab() renders in device pixels, so window coordinates are scaled by the ratio before
        // reading a pixel.
        const qreal ratio = shot.devicePixelRatio();
        const auto colourAt = [&](int x, int y) { return QColor(shot.pixel(int(x * ratio), int(y * ratio))); };
        // Inside the bottom blocks of wagon 0 (red) and wagon 4 (blue).
        QCOMPARE(colourAt(351 + 14 + 8, 412 + 8), Red);
        // Eight pixels into the bottom block, 17 square, of wagon 0 at 351+14 and of wagon 4 at
        // 351+4·44+14, on row y 412.
        QCOMPARE(colourAt(351 + 4 * 44 + 14 + 8, 412 + 8), Blue);
        // The frame around the window is black.
        QCOMPARE(colourAt(350, 0), QColor(Qt::black));
        // One pixel on the top edge and one on the right edge, x 699 of a 700-wide window.
        QCOMPARE(colourAt(699, 200), QColor(Qt::black));
    }
};

// QTEST_MAIN creates a QApplication, which widgets need; the record tests need only a core
// application.
QTEST_MAIN(IntroWindowTest)

#include "IntroWindowTest.moc"
