// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SceneFixture.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace SceneLayout;

namespace {

// Expected caption texts, compared verbatim with what the scene shows.
const QString LoadingText = QStringLiteral("Lade mit dem Kran Klötze auf den Zug!");
const QString UnloadingText = QStringLiteral("Nimm mit dem Kran Klötze vom Zug!");
const QString NoCraneText = QStringLiteral("Der Kran steht jetzt nicht zur Verfügung!");

// Chooses in the data-driven ride test whether arrival or departure ticks are sent.
enum class Ride { Arrival, Departure };

// One recorded mouse delivery; the defaulted equality lets QCOMPARE compare whole lists of them.
struct Delivery
{
    MouseHandler handler;
    QString sender;
    QPoint pos;

    bool operator==(const Delivery&) const = default;
};

class RecordingReceiver final : public SceneMouseReceiver
{
public:
    // Stores the sender's object name rather than a pointer, so expectations can be written as
    // names.
    void handle(MouseHandler handler, QWidget& sender, QPoint pos) override
    {
        deliveries.append({handler, sender.objectName(), pos});
    }

    QList<Delivery> deliveries;
};

void send(QWidget* widget, QEvent::Type type, QPoint pos)
{
    // Moves carry no button, presses and releases the left one, in both the button and the buttons
    // arguments.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, button, Qt::NoModifier);
    // sendEvent delivers synchronously, so the receiver has recorded the event by the time send
    // returns.
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class SceneTest : public QObject
{
    Q_OBJECT

private slots:
    void showingOffersWhatTheExerciseNeeds_data();
    void showingOffersWhatTheExerciseNeeds();
    void cursorsAndHandlersFollowTheDirection_data();
    void cursorsAndHandlersFollowTheDirection();
    void layOutBlocksOfTheWall_data();
    void layOutBlocksOfTheWall();
    void trainEndsAtTheFirstTickAfterItsDuration_data();
    void trainEndsAtTheFirstTickAfterItsDuration();
    void delayedTicksLetTheTrainJump();
    void departureCarriesWhatEachWagonHolds();
    void wrongCraneResultBringsTheTrainBack();
    void answerCheckClosesTheSceneWithoutDeparture();
    void answerCheckStopsATrainThatWouldComeBack();
    void framesOutlineTheFirstNumbersStacks_data();
    void framesOutlineTheFirstNumbersStacks();
    void quitButtonReachesTheHost();
    void mouseEventsGoToTheObjectsCurrentHandler();
    void greenFrogsEventsGoToTheirOwnReceiver();
    void goalArrivalCarriesTheYellowFrog();
    void movedBlocksTextSaysHowManyAndWhichWay_data();
    void movedBlocksTextSaysHowManyAndWhichWay();
};

void SceneTest::showingOffersWhatTheExerciseNeeds_data()
{
    QTest::addColumn<SceneExercise>("exercise");
    QTest::addColumn<int>("trainBlocks");
    QTest::addColumn<int>("wallBlocks");
    QTest::addColumn<bool>("wallShown");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("crane");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("focus");

    const QString done = QStringLiteral("focusAnswer(doneButton)");
    const QString answer = QStringLiteral("focusAnswer(answerField)");
    // At level 1 loading the train arrives empty while the wall holds all 100 blocks, and focus
    // goes to the done button instead of the answer field.
    QTest::newRow("level 1 loading arrives empty") << SceneFixture::exercise(7, 5, true, true, true) << 0 << 100
                                                   << true << QString() << true << 0 << done;
    // Level 1 counting: 13 blocks ride in, no wall shows, and the crane stays away though the
    // exercise allowed it.
    QTest::newRow("level 1 counting") << SceneFixture::exercise(13, 0, false, true, true) << 13 << 0 << false
                                      << QString() << false << 0 << answer;
    // With the crane, 37 shows four frames, one for each wagon 0 to 3 that it fills.
    QTest::newRow("addition with the crane") << SceneFixture::exercise(37, 25, true, false, true) << 37 << 100 << true
                                             << LoadingText << true << 4 << answer;
    QTest::newRow("subtraction with the crane") << SceneFixture::exercise(37, 12, false, false, true) << 37 << 0
                                                << true << UnloadingText << true << 4 << answer;
    // Without the crane the wall still shows but holds no blocks, no frame appears and the caption
    // says the crane is unavailable.
    QTest::newRow("addition without the crane") << SceneFixture::exercise(37, 25, true, false, false) << 37 << 0
                                                << true << NoCraneText << false << 0 << answer;
    QTest::newRow("subtraction of 100 without the crane") << SceneFixture::exercise(100, 40, false, false, false)
                                                          << 100 << 0 << true << NoCraneText << false << 0 << answer;
}

void SceneTest::showingOffersWhatTheExerciseNeeds()
{
    QFETCH(SceneExercise, exercise);
    QFETCH(int, trainBlocks);
    QFETCH(int, wallBlocks);
    QFETCH(bool, wallShown);
    QFETCH(QString, caption);
    QFETCH(bool, crane);
    QFETCH(int, frames);
    QFETCH(QString, focus);

    SceneFixture f;
    f.scene.showExercise(exercise);

    QVERIFY(f.scene.isShown());
    QVERIFY(f.scene.arriving());
    // The host calls must come in exactly this order.
    QCOMPARE(f.host.calls, (QStringList{QStringLiteral("hideSymbolicButton"), focus,
                                        QStringLiteral("showLadders(false)"), QStringLiteral("showSmallMenu(true)")}));
    QCOMPARE(f.host.played, QStringList{QStringLiteral("Lok1.WAV")});
    QCOMPARE(f.visibleBlocks(Side::Train), trainBlocks);
    QCOMPARE(f.visibleBlocks(Side::Wall), wallBlocks);
    QCOMPARE(!f.o().wall->isHidden(), wallShown);
    for (ShapeWidget* base : f.o().bases)
        QCOMPARE(!base->isHidden(), wallShown);
    QCOMPARE(f.o().caption->text(), caption);
    QCOMPARE(f.o().caption->palette().color(QPalette::WindowText), QColor(InstructionColour));
    // Crane parts and the traffic light stay hidden while the train rides in.
    for (QWidget* part : std::initializer_list<QWidget*>{f.o().craneBeam, f.o().rope, f.o().leftWheel, f.o().rightWheel, f.o().trafficLight})
        QVERIFY(part->isHidden());
    QCOMPARE(f.shownFrames(), 0);
    QCOMPARE(f.scene.movedBlocks(), 0);

    f.arrive();
    QCOMPARE(f.host.played.last(), QStringLiteral("Lok2.WAV"));
    // After arrival the crane shows only where it is allowed, and the exercise's own flag is
    // updated to match, so level 1 counting clears it.
    for (QWidget* part : std::initializer_list<QWidget*>{f.o().craneBeam, f.o().rope, f.o().leftWheel, f.o().rightWheel})
        QCOMPARE(!part->isHidden(), crane);
    QCOMPARE(f.scene.exercise().craneAllowed, crane);
    QCOMPARE(f.shownFrames(), frames);
    QCOMPARE(f.visibleBlocks(Side::Train), trainBlocks);
    // Block i rides in wagon i / 10, so block 36 sits BlockInWagon into wagon 3; hidden blocks
    // follow their wagon as well.
    for (int i = 0; i < BlocksPerSide; ++i)
        QCOMPARE(f.block(Side::Train, i)->x(), f.wagonLeft(i / 10) + BlockInWagon);
}

void SceneTest::cursorsAndHandlersFollowTheDirection_data()
{
    QTest::addColumn<bool>("addition");
    QTest::newRow("loading") << true;
    QTest::newRow("unloading") << false;
}

void SceneTest::cursorsAndHandlersFollowTheDirection()
{
    QFETCH(bool, addition);

    SceneFixture f;
    f.scene.showExercise(SceneFixture::exercise(37, 12, addition, false, true));
    // Loading lifts from the wall onto the train, unloading the other way.
    const Side source = addition ? Side::Wall : Side::Train;
    const Side target = addition ? Side::Train : Side::Wall;
    QCOMPARE(f.scene.counts().sourceSide(), source);
    QCOMPARE(f.scene.counts().targetSide(), target);

    for (int i = 0; i < BlocksPerSide; ++i) {
        QCOMPARE(f.scene.mouse().handlers(*f.block(source, i)).move, MouseHandler::BlockHover);
        QCOMPARE(f.scene.mouse().handlers(*f.block(target, i)).move, MouseHandler::IgnoreMove);
        QCOMPARE(f.block(target, i)->cursor().shape(), Qt::ForbiddenCursor);
    }
    if (addition) {
        // The full wall: any block can be lifted.
        for (ShapeWidget* block : f.o().blocks[Side::Wall])
            QCOMPARE(block->cursor().shape(), Qt::PointingHandCursor);
    } else {
        // 37 on the train: its tens only whole, its ones any.
        QCOMPARE(f.block(Side::Train, 20)->cursor().shape(), Qt::PointingHandCursor);
        // Block 20, the first of the third full stack, can be lifted while block 21 can't; block
        // 36 in the partial stack can.
        QCOMPARE(f.block(Side::Train, 21)->cursor().shape(), Qt::ForbiddenCursor);
        QCOMPARE(f.block(Side::Train, 36)->cursor().shape(), Qt::PointingHandCursor);
    }

    // Loading shows the frames above everything, unloading behind the wagons.
    for (ShapeWidget* frame : f.o().frames) {
        if (addition) {
            QVERIFY(f.zOrder(frame) > f.zOrder(f.o().handle));
            // Besides its stacking place, a frame's cursor changes with the direction: forbidden
            // while loading, the plain arrow while unloading.
            QCOMPARE(frame->cursor().shape(), Qt::ForbiddenCursor);
        } else {
            QVERIFY(f.zOrder(frame) < f.zOrder(f.o().wagons[0]));
            QCOMPARE(frame->cursor().shape(), Qt::ArrowCursor);
        }
    }
    const QObjectList& children = f.o().panel->children();
    // Whatever restacking the frames get, the traffic light and the quit button remain the two
    // front-most children.
    QCOMPARE(children.at(children.size() - 2), f.o().trafficLight);
    QCOMPARE(children.last(), f.o().quitButton);
}

void SceneTest::layOutBlocksOfTheWall_data()
{
    QTest::addColumn<bool>("addition");
    QTest::newRow("unloading only changes visibility") << false;
    QTest::newRow("loading lays the wall out anew") << true;
}

void SceneTest::layOutBlocksOfTheWall()
{
    QFETCH(bool, addition);

    SceneFixture f;
    f.scene.showExercise(SceneFixture::exercise(37, 12, addition, false, true));
    // Block 3 is moved and recoloured by hand to see whether laying out resets it.
    ShapeWidget* moved = f.block(Side::Wall, 3);
    moved->move(500, 20);
    moved->setBrushColor(Qt::blue);

    // Twelve blocks fill one stack of ten and a partial stack of two, so stack 1 is the partial
    // one and only the first stack's clamp shows.
    f.scene.counts().fill(Side::Wall, 12);
    f.scene.layOutBlocks(Side::Wall);

    for (int i = 0; i < BlocksPerSide; ++i)
        QCOMPARE(!f.block(Side::Wall, i)->isHidden(), i < 12);
    QCOMPARE(f.scene.counts().stackHeights(Side::Wall)[0], 10);
    QCOMPARE(f.scene.counts().stackHeights(Side::Wall)[1], 2);
    QCOMPARE(f.scene.counts().partialStack(Side::Wall), 1);
    QVERIFY(!f.o().clamps[Side::Wall][0]->isHidden());
    QVERIFY(f.o().clamps[Side::Wall][1]->isHidden());
    // Loading puts the block back to its wall place in the wall colour; unloading only toggles
    // visibility and leaves position and colour as they were.
    if (addition) {
        QCOMPARE(moved->pos(), QPoint(wallBlockLeft(0), wallBlockTop(3)));
        QCOMPARE(moved->brushColor(), QColor(WallBlockColour));
    } else {
        QCOMPARE(moved->pos(), QPoint(500, 20));
        QCOMPARE(moved->brushColor(), QColor(Qt::blue));
    }
}

void SceneTest::trainEndsAtTheFirstTickAfterItsDuration_data()
{
    QTest::addColumn<Ride>("ride");
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<int>("halfMs");
    QTest::addColumn<int>("halfX");
    QTest::addColumn<int>("endMs");
    QTest::addColumn<int>("endX");

    // The two arrival rows pin the end: with 40 ms ticks the arrival still runs at 2800 ms and is
    // over by 2840, with 130 ms ticks it runs at 2700 and is over by 2830.
    QTest::newRow("arrival, 40 ms ticks") << Ride::Arrival << 40 << 1400 << 321 << 2840 << TrainStanding;
    QTest::newRow("arrival, slow ticks") << Ride::Arrival << 130 << 1400 << 321 << 2830 << TrainStanding;
    // Halfway, at 1700 ms, 1 − cos(π/4) ≈ 0.293 times 790 is about 231, so the locomotive stands
    // at 132 − 231 = −99; the ride still runs at 3400 ms and ends on the next tick.
    QTest::newRow("departure, 40 ms ticks") << Ride::Departure << 40 << 1700 << -99 << 3420 << TrainDepartureEnd;
    QTest::newRow("departure, slow ticks") << Ride::Departure << 170 << 1700 << -99 << 3570 << TrainDepartureEnd;
}

void SceneTest::trainEndsAtTheFirstTickAfterItsDuration()
{
    QFETCH(Ride, ride);
    QFETCH(int, stepMs);
    QFETCH(int, halfMs);
    QFETCH(int, halfX);
    QFETCH(int, endMs);
    QFETCH(int, endX);

    SceneFixture f;
    f.scene.showExercise(SceneFixture::exercise(37, 12, false, false, true));
    if (ride == Ride::Departure) {
        f.arrive();
        f.host.calls.clear();
        // departAfterRightResult plays Lok3 and hides the crane before the train moves.
        f.scene.departAfterRightResult();
        QCOMPARE(f.host.played.last(), QStringLiteral("Lok3.WAV"));
        for (QWidget* crane : std::initializer_list<QWidget*>{f.o().craneBeam, f.o().rope, f.o().leftWheel, f.o().rightWheel})
            QVERIFY(crane->isHidden());
    }
    // The start is taken after the departure began, so the expected point time counts from there.
    const QDateTime start = f.host.fakeClock.now();
    const auto tick = [&](int ms) { ride == Ride::Arrival ? f.arrivalTick(ms) : f.departureTick(ms); };
    const auto running = [&] { return ride == Ride::Arrival ? f.scene.arriving() : f.scene.departing(); };

    // The first tick is one large step to the halfway time, so it checks that position depends on
    // elapsed time.
    tick(halfMs);
    QCOMPARE(f.o().locomotive->x(), halfX);
    int elapsed = halfMs;
    while (running()) {
        tick(stepMs);
        elapsed += stepMs;
    }
    QCOMPARE(elapsed, endMs);
    QCOMPARE(f.o().locomotive->x(), endX);

    if (ride == Ride::Arrival) {
        QVERIFY(f.scene.isShown());
        QCOMPARE(f.host.played.last(), QStringLiteral("Lok2.WAV"));
    } else {
        QVERIFY(!f.scene.isShown());
        // When the departure ends, the scene closes, gives back the ladders, hides the small menu
        // and reports departureEnded, then waits 500 ms on the fake clock and gives the points at
        // that later time.
        QCOMPARE(f.host.calls, (QStringList{QStringLiteral("showLadders(true)"), QStringLiteral("showSmallMenu(false)"),
                                            QStringLiteral("departureEnded")}));
        QCOMPARE(f.host.fakeClock.waits(), QList<int>{500});
        QCOMPARE(f.host.pointsGiven, QList<QDateTime>{start.addMSecs(endMs + 500)});
    }
}

void SceneTest::delayedTicksLetTheTrainJump()
{
    SceneFixture f;
    f.scene.showExercise(SceneFixture::exercise(37, 25, true, false, true));

    // The thread blocks past half the arrival: the next tick finds the train half-way in.
    f.host.fakeClock.wait(1400);
    // arrivalTick is called directly, with no clock advance of its own, so it sees the full 1400
    // ms the wait used up.
    f.scene.arrivalTick();
    QCOMPARE(f.o().locomotive->x(), 321);
    QCOMPARE(f.wagonLeft(0), 321 + LocomotiveSize.width());
    QCOMPARE(f.block(Side::Train, 36)->x(), f.wagonLeft(3) + BlockInWagon);
    QCOMPARE(f.o().clamps[Side::Train][3]->x(), f.wagonLeft(3) + ClampInWagon);
    // Block 37 is no part of the first number, so it stays parked while the wagons move.
    QCOMPARE(f.block(Side::Train, 37)->x(), Parked + BlockInWagon); // not part of the first number: stays
    QVERIFY(f.scene.arriving());

    // One wait past the end finishes the arrival in a single tick, placing the train at
    // TrainStanding and playing Lok2 only once.
    f.host.fakeClock.wait(5000);
    f.scene.arrivalTick();
    QVERIFY(!f.scene.arriving());
    QCOMPARE(f.o().locomotive->x(), TrainStanding);
    QCOMPARE(f.host.played.count(QStringLiteral("Lok2.WAV")), 1);
}

void SceneTest::departureCarriesWhatEachWagonHolds()
{
    SceneFixture f;
    f.scene.showExercise(SceneFixture::exercise(23, 4, true, true, true));
    f.arrive();
    // Level 1 loading arrives empty, so first reads 0 after arrival though 23 was given.
    QCOMPARE(f.scene.exercise().first, 0);

    // The crane loads four ones onto the empty wagon 7.
    BlockCounts& counts = f.scene.counts();
    // These calls stand in for the crane: the counts change first, then the blocks are shown by
    // hand.
    counts.takeFromWall(4);
    counts.loadOntoWagon(7, 4);
    for (int i = 70; i < 74; ++i)
        f.block(Side::Train, i)->show();
    QCOMPARE(f.scene.movedBlocks(), 4);

    const int standing = f.block(Side::Train, 0)->x();
    f.scene.departAfterRightResult();
    // Departure hides the wall and all its blocks at once.
    QVERIFY(f.o().wall->isHidden());
    QCOMPARE(f.visibleBlocks(Side::Wall), 0);
    f.departureTick(1700);
    QCOMPARE(f.o().locomotive->x(), -99);
    for (int i = 70; i < 74; ++i)
        QCOMPARE(f.block(Side::Train, i)->x(), f.wagonLeft(7) + BlockInWagon);
    // Block 74 is hidden, so it stays at wagon 7's standing place: seven wagon widths plus the
    // coupling to the right of block 0's standing x.
    QCOMPARE(f.block(Side::Train, 74)->x(), standing + 7 * WagonSize.width() + CouplingSize.width());
    QCOMPARE(f.block(Side::Train, 0)->x(), standing);
}

void SceneTest::wrongCraneResultBringsTheTrainBack()
{
    SceneFixture f;
    f.scene.showExercise(SceneFixture::exercise(37, 5, true, false, true));
    f.arrive();
    // The rope is left at an odd place to check that the repeat does not move it.
    f.o().rope->move(400, -100);
    // Twelve blocks taken where the exercise asks for 5 makes a wrong crane result.
    f.scene.counts().takeFromWall(12);

    // As the crane reports too many blocks: the train leaves and comes back.
    f.scene.prepareDeparture();
    f.scene.setRepeatAfterDeparture(true);
    f.scene.hideCrane();
    f.scene.startDeparture();
    f.depart();

    // After the ride out the train comes in again from Parked: the scene stays shown, the repeat
    // flag is cleared, no departureEnded is reported, and both sides and movedBlocks are back to
    // the exercise's start.
    QVERIFY(f.scene.isShown());
    QVERIFY(f.scene.arriving());
    QVERIFY(!f.scene.repeatAfterDeparture());
    QVERIFY(!f.host.calls.contains(QStringLiteral("departureEnded")));
    QCOMPARE(f.host.played.count(QStringLiteral("Lok1.WAV")), 2);
    QCOMPARE(f.visibleBlocks(Side::Wall), 100);
    QCOMPARE(f.visibleBlocks(Side::Train), 37);
    QCOMPARE(f.scene.movedBlocks(), 0);
    QCOMPARE(f.o().rope->pos(), QPoint(400, -100)); // where the pupil left it
    QCOMPARE(f.o().locomotive->x(), Parked);
}

void SceneTest::answerCheckClosesTheSceneWithoutDeparture()
{
    SceneFixture f;
    f.scene.showExercise(SceneFixture::exercise(37, 25, true, false, true));
    f.arrive();
    f.scene.setCaption(QStringLiteral("RICHTIG! Du hast 25 Klötze aufgeladen!"), QColor(128, 0, 0));
    QCOMPARE(f.o().caption->text(), QStringLiteral("RICHTIG! Du hast 25 Klötze aufgeladen!"));
    QCOMPARE(f.o().caption->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    // closeWithoutDeparture hides the scene, frames, wall and rope, and starts no departure.
    f.scene.closeWithoutDeparture();
    QVERIFY(!f.scene.isShown());
    QCOMPARE(f.shownFrames(), 0);
    QVERIFY(f.o().wall->isHidden());
    QVERIFY(f.o().rope->isHidden());
    QVERIFY(!f.scene.departing());
}

void SceneTest::answerCheckStopsATrainThatWouldComeBack()
{
    SceneFixture f;
    f.scene.showExercise(SceneFixture::exercise(37, 5, false, false, true));
    f.arrive();
    // Six blocks put onto the wall where 5 were asked is a wrong answer.
    f.scene.counts().putOntoWall(6);
    f.scene.sendTrainBackAndRepeat();
    QVERIFY(f.scene.departing());
    f.departureTick(1000);

    // A second wrong answer while the train is on its way does not start the ride again.
    f.scene.sendTrainBackAndRepeat();
    f.departureTick(1000);
    // The position after 2000 ms, 2.0 of 3.4 seconds along the cosine curve, shows the second call
    // did not restart the ride.
    QCOMPARE(f.o().locomotive->x(), 132 - qRound((1 - std::cos(2.0 / 3.4 * M_PI / 2)) * 790));

    // The right result closes the scene: the train stays away and the exercise is not shown again.
    f.scene.closeWithoutDeparture();
    QVERIFY(!f.scene.departing());
    QVERIFY(!f.scene.repeatAfterDeparture());
    QVERIFY(!f.scene.isShown());
}

void SceneTest::framesOutlineTheFirstNumbersStacks_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    // Rows of the last, partly filled stack; the three-pixel gap counts only above five blocks.
    QTest::newRow("1 block") << 11 << 343 << 27;
    // Each block adds 25 rows: 343 for one block, 343 − 4 · 25 = 243 for five, 243 − 28 = 215 for
    // six with the gap, 140 for nine and 115 for ten, while the bottom stays at 343 + 27 = 370.
    QTest::newRow("5 blocks") << 15 << 243 << 127;
    QTest::newRow("6 blocks") << 16 << 215 << 155;
    QTest::newRow("9 blocks") << 19 << 140 << 230;
    QTest::newRow("full stack") << 20 << 115 << 255;
}

void SceneTest::framesOutlineTheFirstNumbersStacks()
{
    QFETCH(int, first);
    QFETCH(int, top);
    QFETCH(int, height);
    SceneFixture f;
    f.scene.showExercise(SceneFixture::exercise(first, 3, true, false, true));
    f.arrive();

    QCOMPARE(f.shownFrames(), 2);
    const ShapeWidget* fullStack = f.o().frames[0];
    // Width 0 in both rects makes the comparison cover x, y and height only; a frame stands 9
    // pixels into its wagon.
    QCOMPARE(QRect(fullStack->x(), fullStack->y(), 0, fullStack->height()), QRect(f.wagonLeft(0) + 9, 115, 0, 255));
    const ShapeWidget* last = f.o().frames[1];
    QCOMPARE(QRect(last->x(), last->y(), 0, last->height()), QRect(f.wagonLeft(1) + 9, top, 0, height));
}

void SceneTest::quitButtonReachesTheHost()
{
    SceneFixture f;
    // Works on a fresh fixture, with no exercise shown.
    f.o().quitButton->click();
    QCOMPARE(f.host.calls, QStringList{QStringLiteral("quitProgram")});
}

void SceneTest::mouseEventsGoToTheObjectsCurrentHandler()
{
    SceneFixture f;
    RecordingReceiver receiver;
    // The single-argument connectReceiver takes every handler that has no receiver of its own.
    f.scene.mouse().connectReceiver(&receiver);
    f.scene.showExercise(SceneFixture::exercise(37, 12, false, false, true));

    send(f.block(Side::Train, 5), QEvent::MouseMove, {3, 4});
    send(f.block(Side::Wall, 5), QEvent::MouseMove, {6, 7});
    send(f.o().panel, QEvent::MouseMove, {100, 50});
    send(f.o().handle, QEvent::MouseButtonPress, {12, 12});
    send(f.o().handle, QEvent::MouseMove, {13, 12}); // no drag handler before the first grab
    send(f.o().handle, QEvent::MouseButtonRelease, {13, 12});
    send(f.o().wagons[2], QEvent::MouseButtonPress, {1, 1}); // no press handler at all
    QCOMPARE(receiver.deliveries, (QList<Delivery>{
                                      {MouseHandler::BlockHover, QStringLiteral("blocks[0][5]"), {3, 4}},
                                      {MouseHandler::IgnoreMove, QStringLiteral("blocks[1][5]"), {6, 7}},
                                      {MouseHandler::PanelHover, QStringLiteral("scenePanel"), {100, 50}},
                                      {MouseHandler::HandlePress, QStringLiteral("handle"), {12, 12}},
                                      {MouseHandler::HandleRelease, QStringLiteral("handle"), {13, 12}},
                                  }));

    // Once nullptr is connected, events reach no receiver, so the count stays at five.
    f.scene.mouse().connectReceiver(nullptr);
    send(f.block(Side::Train, 5), QEvent::MouseMove, {3, 4});
    QCOMPARE(receiver.deliveries.size(), 5);
}

void SceneTest::greenFrogsEventsGoToTheirOwnReceiver()
{
    SceneFixture f;
    RecordingReceiver crane;
    RecordingReceiver goal;
    f.scene.mouse().connectReceiver(&crane);
    // The handlers listed here go to goal; the rest still reach crane, including events on the
    // yellow frog and the panel.
    f.scene.mouse().connectReceiver({MouseHandler::GreenFrogPress, MouseHandler::GreenFrogDrag,
                                     MouseHandler::GreenFrogRelease},
                                    &goal);
    PictureWidget* frog = f.o().greenFrog;
    send(frog, QEvent::MouseButtonPress, {40, 27});
    send(frog, QEvent::MouseMove, {41, 28});
    send(frog, QEvent::MouseButtonRelease, {42, 29});
    send(f.o().yellowFrog, QEvent::MouseMove, {5, 6});
    send(f.o().panel, QEvent::MouseMove, {100, 50});
    QCOMPARE(goal.deliveries, (QList<Delivery>{
                                  {MouseHandler::GreenFrogPress, QStringLiteral("greenFrog"), {40, 27}},
                                  {MouseHandler::GreenFrogDrag, QStringLiteral("greenFrog"), {41, 28}},
                                  {MouseHandler::GreenFrogRelease, QStringLiteral("greenFrog"), {42, 29}},
                              }));
    QCOMPARE(crane.deliveries, (QList<Delivery>{
                                   {MouseHandler::IgnoreMove, QStringLiteral("yellowFrog"), {5, 6}},
                                   {MouseHandler::PanelHover, QStringLiteral("scenePanel"), {100, 50}},
                               }));
}

void SceneTest::goalArrivalCarriesTheYellowFrog()
{
    SceneFixture f;
    PictureWidget* yellow = f.o().yellowFrog;
    PictureWidget* green = f.o().greenFrog;
    // As the goal sequence sets the arrival up: the green frog cannot be grabbed yet.
    f.scene.mouse().setDown(*green, MouseHandler::None);
    // craneAllowed is set directly because no exercise is shown; the rope appears once the train
    // stands.
    f.scene.exercise().craneAllowed = true;
    f.scene.setGoalMode(true);
    // startArrival without showExercise plays no Lok1, so Lok2 at the end is the only sound.
    f.scene.startArrival();

    f.arrivalTick(1400);
    // Halfway the yellow frog rides on wagon 0 while the green frog still can't be grabbed; its
    // press handler is set once the train stands.
    QCOMPARE(yellow->x(), f.wagonLeft(0) + FrogOnWagon);
    QCOMPARE(f.scene.mouse().handlers(*green).down, MouseHandler::None);
    f.arrive();
    QCOMPARE(yellow->x(), TrainStanding + LocomotiveSize.width() + FrogOnWagon);
    QCOMPARE(f.scene.mouse().handlers(*green).down, MouseHandler::GreenFrogPress);
    QVERIFY(!f.o().rope->isHidden());
    QCOMPARE(f.host.played, QStringList{QStringLiteral("Lok2.WAV")});
    // No blocks or clamps ride in goal mode: they stay at Parked.
    QCOMPARE(f.block(Side::Train, 0)->x(), Parked); // no blocks on this train
    QCOMPARE(f.o().clamps[Side::Train][0]->x(), Parked);
}

void SceneTest::movedBlocksTextSaysHowManyAndWhichWay_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("text");

    // One block takes the singular Klotz, 2 and 25 take Klötze; loaded or unloaded chooses
    // aufgeladen or abgeladen.
    QTest::newRow("1 loaded") << 1 << true << QStringLiteral("Du hast 1 Klotz aufgeladen!");
    QTest::newRow("2 loaded") << 2 << true << QStringLiteral("Du hast 2 Klötze aufgeladen!");
    QTest::newRow("1 unloaded") << 1 << false << QStringLiteral("Du hast 1 Klotz abgeladen!");
    QTest::newRow("2 unloaded") << 2 << false << QStringLiteral("Du hast 2 Klötze abgeladen!");
    QTest::newRow("25 unloaded") << 25 << false << QStringLiteral("Du hast 25 Klötze abgeladen!");
}

void SceneTest::movedBlocksTextSaysHowManyAndWhichWay()
{
    QFETCH(int, n);
    QFETCH(bool, loaded);
    QFETCH(QString, text);
    QCOMPARE(movedBlocksText(n, loaded), text);
}

QTEST_MAIN(SceneTest)

#include "SceneTest.moc"
