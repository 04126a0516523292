// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SceneFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <numbers>

using namespace SceneLayout;

namespace {

// Every sound the parade asks for. The fixture makes all of them available unless a test narrows
// available before starting.
const QStringList AllSounds{"Fanfare.WAV", "Lok1.WAV", "Lok2.WAV", "Lok3.WAV", "Lok4.WAV", "Lok5.WAV", "Lok6.WAV"};

// Where each heart stands on the standing train, whose wagon 2 begins at x 411, and how far
// its left edge lies from that wagon's left edge.
struct HeartPlace
{
    QRect standing;
    int offset;
};
// Each offset is the standing x minus 411; for heart1, 355 - 411 = -56. Tests expect a moving
// heart at wagonLeft(2) plus this offset, at its standing y.
const QHash<QString, HeartPlace> Hearts{
    {"heart6", {{406, 315, 11, 11}, -5}},    {"heart5", {{400, 304, 23, 22}, -11}},
    {"heart4", {{389, 272, 45, 45}, -22}},   {"heart3", {{377, 232, 68, 67}, -34}},
    {"heart2", {{366, 184, 90, 90}, -45}},   {"heart1", {{355, 128, 113, 112}, -56}},
};

// Scene fixture for the goal parade: it drives the frog with real mouse events and the parade with
// ticks on the fake clock.
struct GoalFixture : SceneFixture
{
    static constexpr QPoint Grip{40, 27}; // the pupil holds the frog by its middle
    // Lies right of the wall's right edge (325), so dropping the frog's corner here loads it onto
    // wagon 2.
    static constexpr QPoint OverWagon2{420, 200};

    GoalParade& goal() { return scene.goal(); }
    PictureWidget* frog() { return o().greenFrog; }

    // Treats inPanel as a point in the widget's parent and subtracts the widget's position to get
    // a local point. Moves carry no button; press and release carry the left button as both button
    // and buttons.
    void send(QWidget* widget, QEvent::Type type, QPoint inPanel)
    {
        const QPoint pos = inPanel - widget->pos();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    // Takes the frog by its middle, moves it until its top-left corner is at to, and lets go.
    void drag(QPoint to)
    {
        // The press grips the frog where it stands, and move and release use to + Grip, so the
        // top-left corner ends at to; e.g. to (420, 200) puts the pointer at (460, 227).
        send(frog(), QEvent::MouseButtonPress, frog()->pos() + Grip);
        send(frog(), QEvent::MouseMove, to + Grip);
        send(frog(), QEvent::MouseButtonRelease, to + Grip);
    }

    // Widens the fake host's three default sounds, so the fanfare and Lok4 to Lok6 can play as
    // well.
    GoalFixture() { host.available = QSet<QString>(AllSounds.begin(), AllSounds.end()); }

    void start() { goal().goalReached(); }
    void standing()
    {
        start();
        arrive();
    }
    // loadedAt is taken right after the drop, so sinceLoading() counts from the loading and not
    // from goalReached().
    void loaded()
    {
        standing();
        drag(OverWagon2);
        loadedAt = host.fakeClock.now();
    }

    // The clock moves before paradeTick(), so the tick already sees the new time.
    void tick(int ms = Scene::TickMs)
    {
        host.fakeClock.advance(ms);
        goal().paradeTick();
    }
    // Ticks until the phase has had its first tick.
    void tickInto(int phase, int ms = Scene::TickMs)
    {
        // Stops after the first tick of the wanted phase, when the phase's tick counter is above
        // 0. The cap of a million ticks ends the loop if the phase never comes, and the caller's
        // checks then fail.
        for (int n = 0; n < 1'000'000 && !(goal().phase() == phase && goal().tick() > 0); ++n)
            tick(ms);
    }
    qint64 sinceLoading() const { return loadedAt.msecsTo(host.fakeClock.now()); }

    // Names come in array order and only for visible images, so comparisons check both which
    // images are shown and their order.
    QStringList shown(const std::array<PictureWidget*, 6>& images) const
    {
        QStringList names;
        for (const PictureWidget* image : images) {
            if (!image->isHidden())
                names << image->objectName();
        }
        return names;
    }

    QDateTime loadedAt;
};

} // namespace

class GoalParadeTest : public QObject
{
    Q_OBJECT

private slots:
    // After a subtraction with the crane, the goal train comes in on a cleared scene.
    void goalReachedClearsTheSceneForTheGoalTrain()
    {
        GoalFixture f;
        // Arriving first gives goalReached() a train, blocks and crane to clear. Clearing calls
        // and played leaves only what goalReached() itself does.
        f.scene.showExercise(SceneFixture::exercise(37, 12, false, false, true));
        f.arrive();
        f.host.calls.clear();
        f.host.played.clear();
        f.start();

        for (int i = 0; i < BlocksPerSide; ++i) {
            QVERIFY(f.block(Side::Wall, i)->isHidden());
            QVERIFY(f.block(Side::Train, i)->isHidden());
            // Hidden train blocks are moved to x 810 rather than left where they stood.
            QCOMPARE(f.block(Side::Train, i)->x(), 810); // on its parked wagon
        }
        for (int t = 0; t < StackCount; ++t) {
            const auto i = static_cast<std::size_t>(t);
            QCOMPARE(f.wagonLeft(t), Parked);
            QVERIFY(f.o().frames[i]->isHidden());
            QVERIFY(f.o().bases[i]->isHidden());
            QVERIFY(f.o().clamps[Side::Wall][i]->isHidden());
            QVERIFY(f.o().clamps[Side::Train][i]->isHidden());
            QCOMPARE(f.scene.counts().stackHeights(Side::Train)[i], 0);
        }
        QCOMPARE(f.o().locomotive->x(), Parked);
        QCOMPARE(f.o().coupling->x(), Parked);
        QCOMPARE(f.scene.counts().blockCount(Side::Train), 0);
        QCOMPARE(f.scene.counts().blockCount(Side::Wall), 0);
        for (QWidget* crane : std::initializer_list<QWidget*>{f.o().rope, f.o().leftWheel, f.o().rightWheel, f.o().craneBeam, f.o().trafficLight})
            QVERIFY2(crane->isHidden(), qPrintable(crane->objectName()));
        for (QWidget* parked : std::initializer_list<QWidget*>{f.o().rope, f.o().leftWheel, f.o().rightWheel})
            QCOMPARE(parked->x(), Parked);
        for (ShapeWidget* lampShape : {f.o().redLamp, f.o().yellowLamp, f.o().greenLamp})
            QCOMPARE(lampShape->brushColor(), QColor(Qt::white));
        QVERIFY(!f.o().wall->isHidden());
        QCOMPARE(f.o().caption->text(), QStringLiteral("Lade den grünen Frosch auf den Zug!"));
        QCOMPARE(f.o().caption->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
        // The host must be asked in this order, and nothing else may be asked of it.
        QCOMPARE(f.host.calls, (QStringList{"hideSymbolicButton", "showLadders(false)", "showSmallMenu(false)"}));

        QVERIFY(!f.o().panel->isHidden());
        QVERIFY(!f.o().yellowFrog->isHidden());
        QVERIFY(!f.frog()->isHidden());
        QCOMPARE(f.frog()->geometry(), QRect(10, 250, 79, 54));
        // While the train comes in, a press on the frog has no handler.
        QCOMPARE(f.scene.mouse().handlers(*f.frog()).down, MouseHandler::None);
        QVERIFY(f.o().quitButton->isHidden());
        QVERIFY(f.scene.exercise().craneAllowed);
        QVERIFY(f.scene.goalMode());
        QVERIFY(!f.goal().draggingFrog());
        QVERIFY(f.scene.arriving());
        // goalReached() plays Lok1; Lok2 follows only when the train stops.
        QCOMPARE(f.host.played, QStringList{"Lok1.WAV"});
    }

    void trainStopsWithTheYellowFrogAndTheCraneAppears()
    {
        GoalFixture f;
        f.standing();
        // Sits at wagon 0's left edge plus 5: 323 + 5 = 328.
        QCOMPARE(f.o().yellowFrog->geometry(), QRect(328, 315, 79, 54));
        QCOMPARE(f.wagonLeft(2), 411);
        for (QWidget* crane : std::initializer_list<QWidget*>{f.o().rope, f.o().leftWheel, f.o().rightWheel, f.o().craneBeam})
            QVERIFY2(!crane->isHidden(), qPrintable(crane->objectName()));
        QCOMPARE(f.scene.mouse().handlers(*f.frog()).down, MouseHandler::GreenFrogPress);
        QCOMPARE(f.host.played, (QStringList{"Lok1.WAV", "Lok2.WAV"}));
        QVERIFY(!f.goal().parading());
    }

    // Released left of the wall's right edge (325) the frog goes back onto the wall; right of it
    // the frog jumps onto wagon 2, wherever it was let go.
    void frogLetGo_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("loaded");

        // The boundary is tested on the frog's top-left x, not on the pointer: corner 324 (pointer
        // 364) goes back, corner 325 (pointer 365) loads.
        QTest::newRow("left 324") << QPoint(324, 250) << false;
        QTest::newRow("left 325") << QPoint(325, 250) << true;
        QTest::newRow("325, high in the sky") << QPoint(325, 10) << true;
        QTest::newRow("over the last wagon") << QPoint(700, 330) << true;
        QTest::newRow("on the wall") << QPoint(150, 220) << false;
        // Moving only two pixels is still a release on the wall.
        QTest::newRow("hardly moved") << QPoint(12, 251) << false;
    }

    void frogLetGo()
    {
        QFETCH(QPoint, to);
        QFETCH(bool, loaded);
        GoalFixture f;
        f.standing();

        f.send(f.frog(), QEvent::MouseButtonPress, f.frog()->pos() + GoalFixture::Grip);
        QVERIFY(f.goal().draggingFrog());
        f.send(f.frog(), QEvent::MouseMove, to + GoalFixture::Grip);
        QCOMPARE(f.frog()->pos(), to); // the frog hangs where the pupil holds it
        const QPoint pointer = to + GoalFixture::Grip;
        // The rope is 3 px wide and 420 px long, centred on the pointer and ending at it. For to
        // (325, 250) the pointer is (365, 277), giving the rope (364, -143, 3, 420).
        QCOMPARE(f.o().rope->geometry(), QRect(pointer.x() - 1, pointer.y() - 420, 3, 420)); // rope end at the pointer
        f.send(f.frog(), QEvent::MouseButtonRelease, pointer);

        QVERIFY(!f.goal().draggingFrog());
        // Loaded, the frog sits on wagon 2 at 411 + 5 = 416. Otherwise it returns to its start
        // (10, 250).
        QCOMPARE(f.frog()->pos(), loaded ? QPoint(416, 315) : QPoint(10, 250));
        QCOMPARE(f.goal().parading(), loaded);
        QCOMPARE(f.o().quitButton->isHidden(), !loaded);
        // Crane, wall and caption disappear only when the frog is loaded, and stay when it goes
        // back.
        for (QWidget* gone : std::initializer_list<QWidget*>{f.o().rope, f.o().leftWheel, f.o().rightWheel, f.o().craneBeam,
                                                             f.o().wall, f.o().caption})
            QVERIFY2(gone->isHidden() == loaded, qPrintable(gone->objectName()));
        const MouseWiring::Handlers handlers = f.scene.mouse().handlers(*f.frog());
        // Loading removes all three frog handlers, so later clicks cannot restart a drag.
        QCOMPARE(handlers.down, loaded ? MouseHandler::None : MouseHandler::GreenFrogPress);
        QCOMPARE(handlers.move, loaded ? MouseHandler::None : MouseHandler::GreenFrogDrag);
        QCOMPARE(handlers.up, loaded ? MouseHandler::None : MouseHandler::GreenFrogRelease);
    }

    // While the train comes in, a press on the frog does not take hold of it; moving only steers
    // the hidden rope.
    void frogCannotBeGrabbedWhileTheTrainArrives()
    {
        GoalFixture f;
        f.start();
        // Leaves the train still coming in, so the press falls before the frog can be taken.
        f.arrivalTick(1400);
        const QPoint pointer(300, 120);
        f.send(f.frog(), QEvent::MouseButtonPress, f.frog()->pos() + GoalFixture::Grip);
        f.send(f.frog(), QEvent::MouseMove, pointer);
        QVERIFY(!f.goal().draggingFrog());
        QCOMPARE(f.frog()->pos(), QPoint(10, 250));
        QVERIFY(f.o().rope->isHidden());
        // Even hidden, the rope follows the pointer, so it is already in place when it appears.
        QCOMPARE(f.o().rope->geometry(), QRect(pointer.x() - 1, pointer.y() - 420, 3, 420));
        f.send(f.frog(), QEvent::MouseButtonRelease, pointer);
        QCOMPARE(f.frog()->pos(), QPoint(10, 250));
        QVERIFY(!f.goal().parading());

        f.arrive();
        // Once the train stands, the same drag loads the frog normally.
        f.drag(GoalFixture::OverWagon2);
        QCOMPARE(f.frog()->pos(), QPoint(416, 315));
    }

    void clicksAfterLoadingChangeNothing()
    {
        GoalFixture f;
        f.loaded();
        f.tickInto(1);
        // One tick past the start of phase 1, so the parade is moving when the clicks come.
        f.tick();
        const QPoint frog = f.frog()->pos();
        const QRect rope = f.o().rope->geometry();
        const int tick = f.goal().tick();

        // Tries a corner of the frog and its middle, each with a press, move, release and double
        // click.
        for (const QPoint at : {QPoint(5, 5), QPoint(40, 27)}) {
            f.send(f.frog(), QEvent::MouseButtonPress, f.frog()->pos() + at);
            f.send(f.frog(), QEvent::MouseMove, QPoint(100, 250));
            f.send(f.frog(), QEvent::MouseButtonRelease, QPoint(100, 250));
            f.send(f.frog(), QEvent::MouseButtonDblClick, f.frog()->pos() + at);
        }
        QCOMPARE(f.frog()->pos(), frog);
        QCOMPARE(f.o().rope->geometry(), rope);
        QVERIFY(!f.goal().draggingFrog());
        // An unchanged tick counter shows that mouse events do not drive the parade.
        QCOMPARE(f.goal().tick(), tick);
        QCOMPARE(f.goal().phase(), 1);
        QVERIFY(f.goal().parading());
        QVERIFY(f.o().wall->isHidden());
    }

    // Ticks every 40 ms from the loading: a phase ends at the first tick after its length, and
    // the next begins at the tick after that; phase 2 first waits 475 ms.
    void phasesStartAndEndOnTime_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<qint64>("startMs");
        QTest::addColumn<qint64>("endMs");

        // Phase 0's clock starts at the first tick (40 ms). At 3680 ms exactly 3640 ms have
        // passed, which does not end it; at 3720 ms 3680 ms have passed, so it ends there. Phase 1
        // then starts at 3760 ms.
        QTest::newRow("0: 3.64 s standing") << 0 << qint64(40) << qint64(3720);
        QTest::newRow("1: 2.8 s backing out") << 1 << qint64(3760) << qint64(6600);
        // The first tick of phase 2 comes at 6640 ms and waits 475 ms, so its clock starts at 7115
        // ms. Adding 6000 ms gives 13115 ms, which is not past the length, so the phase ends at
        // 13155 ms.
        QTest::newRow("2: 475 ms pause, 6 s pass") << 2 << qint64(6640 + 475) << qint64(13155);
        QTest::newRow("3: 6 s pass") << 3 << qint64(13195) << qint64(19235);
        QTest::newRow("4: 6 s pass") << 4 << qint64(19275) << qint64(25315);
        // Phases 5 and 6 each take 6080 ms more (25355 to 31395, then 31435 to 37475), so phase 7
        // starts at 37515 ms.
        QTest::newRow("7: 6 s pass") << 7 << qint64(37515) << qint64(43555);
        QTest::newRow("8: 6 s pass") << 8 << qint64(43595) << qint64(49635);
    }

    void phasesStartAndEndOnTime()
    {
        QFETCH(int, phase);
        QFETCH(qint64, startMs);
        QFETCH(qint64, endMs);
        GoalFixture f;
        f.loaded();
        QList<bool> timerDuringWaits;
        // Notes whether the parade counts as running each time the fake clock is made to wait.
        f.host.fakeClock.onWait = [&](int) { timerDuringWaits << f.goal().parading(); };

        f.tickInto(phase);
        QCOMPARE(f.sinceLoading(), startMs);
        QVERIFY(f.goal().parading());
        while (f.goal().phase() == phase)
            f.tick();
        QCOMPARE(f.sinceLoading(), endMs);
        // The single 475 ms wait happens only once phase 2 has been reached, and the parade is
        // stopped during it.
        QCOMPARE(f.host.fakeClock.waits(), phase >= 2 ? QList<int>{475} : QList<int>{});
        QCOMPARE(timerDuringWaits, phase >= 2 ? QList<bool>{false} : QList<bool>{}); // stopped around the pause
    }

    // Phase 1 backs the train out to the right, slowly at first and ever faster:
    // x = 132 + (1 - cos(f * pi / 2)) * (777 - 132), f the share of the 2.8 s gone by.
    void theTrainBacksOutSpeedingUp()
    {
        GoalFixture f;
        f.loaded();
        f.tickInto(1); // the first tick of phase 1 starts its clock
        QCOMPARE(f.o().locomotive->x(), 132);
        int elapsed = 0;
        for (const int ms : {280, 700, 1400, 2100, 2520, 2800}) {
            f.tick(ms - elapsed);
            elapsed = ms;
            const double share = ms / 2800.0;
            // For example, at 1400 ms the share is 0.5: (1 - cos(pi/4)) * 645 is about 188.9,
            // which rounds to 189, so x = 321. At 2800 ms the cosine is 0 and x = 777.
            const int expected = 132 + static_cast<int>(std::lround((1 - std::cos(share * std::numbers::pi / 2)) * (777 - 132)));
            QCOMPARE(f.goal().phase(), 1);
            QCOMPARE(f.o().locomotive->x(), expected);
            // Both frogs ride 5 px right of their wagon's left edge.
            QCOMPARE(f.o().yellowFrog->x(), f.wagonLeft(0) + 5);
            QCOMPARE(f.frog()->x(), f.wagonLeft(2) + 5);
        }
        // At 2800 ms the phase has not yet ended; the next tick ends it.
        f.tick();
        QCOMPARE(f.o().locomotive->x(), 777);
        QCOMPARE(f.goal().phase(), 2);
    }

    // The standing train: a new heart every five ticks, centred on wagon 2's left edge.
    void heartOfEachTickOfACycle_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<QString>("heart");

        const std::initializer_list<std::pair<int, const char*>> rows = {
            {1, "heart6"},  {5, "heart6"},  {6, "heart5"},  {10, "heart5"}, {11, "heart4"}, {16, "heart3"},
            {21, "heart2"}, {25, "heart2"}, {26, "heart1"}, {30, "heart1"}, {31, "heart6"}, {36, "heart5"},
        };
        // A cycle is 30 ticks of five per heart, from heart6 down to heart1, then it starts again.
        // Tick 16 gives (16 - 1) / 5 = 3, which is heart3; tick 31 wraps to heart6.
        for (const auto& [tick, heart] : rows)
            QTest::addRow("tick %d", tick) << tick << QString::fromLatin1(heart);
    }

    void heartOfEachTickOfACycle()
    {
        QFETCH(int, tick);
        QFETCH(QString, heart);
        GoalFixture f;
        f.loaded();
        // Counts ticks within phase 0, since the rows end before phase 0 does.
        while (f.goal().tick() < tick)
            f.tick();
        QCOMPARE(f.goal().phase(), 0);
        QCOMPARE(f.shown(f.o().hearts), QStringList{heart});
        QCOMPARE(f.o().panel->findChild<QWidget*>(heart)->geometry(), Hearts[heart].standing);
    }

    // On every tick of every phase one heart is seen, and it rides with wagon 2.
    void oneHeartTravelsWithTheTrain()
    {
        GoalFixture f;
        f.loaded();
        int ticks = 0;
        // The loop runs through phases 0 to 3 and checks the tick that enters phase 4 as well.
        while (f.goal().phase() < 4) {
            f.tick();
            ++ticks;
            const QStringList shown = f.shown(f.o().hearts);
            QCOMPARE(shown.size(), 1);
            const QWidget* heart = f.o().panel->findChild<QWidget*>(shown.first());
            QCOMPARE(heart->x(), f.wagonLeft(2) + Hearts[shown.first()].offset);
            QCOMPARE(heart->y(), Hearts[shown.first()].standing.y());
        }
        // At 40 ms a 6 s pass is about 150 ticks.
        QVERIFY(ticks > 3 * 150); // three phases and more went by
    }

    // What the pupil sees after the last heart of a cycle has risen: the large red heart over
    // the two frogs, and sky where the wall stood.
    void renderedParadeShowsTheLargeHeartOverTheFrogs()
    {
        GoalFixture f;
        f.loaded();
        // Tick 26 is the first tick of heart1, the largest heart.
        while (f.goal().tick() < 26)
            f.tick();
        // The window must be shown for grab() to render the panel as seen.
        f.window.show();
        const QImage seen = f.o().panel->grab().toImage();
        // A point inside heart1 (355, 128, 113, 112), 56 px right of and 60 px below its corner.
        const QColor heart = seen.pixelColor(QPoint(355 + 56, 128 + 60));
        QVERIFY2(heart.red() > 200 && heart.green() < 80 && heart.blue() < 100, qPrintable(heart.name()));
        // The middle of the green frog on wagon 2, at its Grip point.
        const QColor frog = seen.pixelColor(QPoint(416 + 40, 315 + 30));
        QVERIFY2(frog.green() > frog.red() && frog.green() > frog.blue(), qPrintable(frog.name()));
        // Where the wall stood, the panel now shows the sky colour.
        QCOMPARE(seen.pixelColor(QPoint(100, 318)), QColor(0x6B, 0xAA, 0xFF));
    }

    // From phase 2 on, each pass brings one more child; all ride at wagon left + 4.
    void childrenJoinOnePerPass_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QStringList>("children");

        const QStringList all{"frogChild1", "frogChild2", "frogChild3", "frogChild4", "frogChild5", "frogChild6"};
        QTest::newRow("0") << 0 << QStringList();
        QTest::newRow("1") << 1 << QStringList();
        for (int phase = 2; phase <= 7; ++phase)
            QTest::addRow("%d", phase) << phase << all.mid(0, phase - 1);
        QTest::newRow("8") << 8 << all;
        QTest::newRow("9") << 9 << all;
    }

    void childrenJoinOnePerPass()
    {
        QFETCH(int, phase);
        QFETCH(QStringList, children);
        GoalFixture f;
        f.loaded();
        f.tickInto(phase);
        // Six ticks into the phase so that the train has moved and the positions differ from
        // standing.
        for (int i = 0; i < 6; ++i)
            f.tick(); // the train is well on its way
        QCOMPARE(f.shown(f.o().frogChildren), children);
        for (int k = 0; k < children.size(); ++k)
            QCOMPARE(f.o().frogChildren[static_cast<std::size_t>(k)]->geometry(), QRect(f.wagonLeft(4 + k) + 4, 342, 40, 27));
        if (phase >= 1) {
            QCOMPARE(f.o().yellowFrog->pos(), QPoint(f.wagonLeft(0) + 5, 315));
            QCOMPARE(f.frog()->pos(), QPoint(f.wagonLeft(2) + 5, 315));
        } else {
            // Standing, wagon 0 begins at 323, two wagons before wagon 2 at 411.
            QCOMPARE(f.wagonLeft(0), 323); // the train stands
            QCOMPARE(f.frog()->pos(), QPoint(416, 315));
        }
    }

    // The sixth child comes with phase 7: 3.64 + 2.8 + 0.475 + 5 x 6 = 36.915 s after the
    // loading at the earliest; each phase change costs two ticks more.
    void sixthChildNoSoonerThanPhaseSeven_data()
    {
        QTest::addColumn<int>("tickMs");
        QTest::addColumn<qint64>("shownAfterMs");

        // Each row comes 15 ticks after 36915 ms: 600 = 15 x 40, 120 = 15 x 8, and 15 = 15 x 1.
        QTest::newRow("40 ms ticks") << 40 << qint64(37515);
        QTest::newRow("8 ms ticks") << 8 << qint64(37035);
        QTest::newRow("1 ms ticks") << 1 << qint64(36930);
    }

    void sixthChildNoSoonerThanPhaseSeven()
    {
        QFETCH(int, tickMs);
        QFETCH(qint64, shownAfterMs);
        GoalFixture f;
        f.loaded();
        PictureWidget* sixth = f.o().frogChildren[5];
        // Stops at the tick that shows the sixth child, or once phase 7 is passed.
        while (sixth->isHidden() && f.goal().phase() <= 7)
            f.tick(tickMs);
        QCOMPARE(f.goal().phase(), 7);
        QCOMPARE(f.sinceLoading(), shownAfterMs);
        QVERIFY(f.sinceLoading() >= 36915);
    }

    void paradeSoundsFollowTheFiles_data()
    {
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QStringList>("played");

        // Up to the first tick of phase 3 the order is Lok1 at the start, Lok2 at the stop, then
        // the parade's own sounds.
        QTest::newRow("all files") << AllSounds << QStringList{"Lok1.WAV", "Lok2.WAV", "Fanfare.WAV", "Lok5.WAV", "Lok6.WAV", "Lok6.WAV"};
        QTest::newRow("no files") << QStringList() << QStringList();
        // Missing files are skipped and not replaced: the rest keep the order they have in the
        // full list.
        QTest::newRow("only the fanfare and Lok6") << QStringList{"Fanfare.WAV", "Lok6.WAV"}
                                                   << QStringList{"Fanfare.WAV", "Lok6.WAV", "Lok6.WAV"};
    }

    void paradeSoundsFollowTheFiles()
    {
        QFETCH(QStringList, available);
        QFETCH(QStringList, played);
        GoalFixture f;
        // Set before loaded(), so the start and arrival sounds follow it too.
        f.host.available = QSet<QString>(available.begin(), available.end());
        f.loaded();
        f.tickInto(3);
        QCOMPARE(f.host.played, played);
    }
};

// Creates the application object that the widgets need and runs every private slot as a test.
QTEST_MAIN(GoalParadeTest)

#include "GoalParadeTest.moc"
