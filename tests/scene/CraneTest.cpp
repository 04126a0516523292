// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CraneFixture.h"

#include <QLabel>
#include <QtTest>

using namespace SceneLayout;

namespace {

const QColor Red(TensColour);
const QColor Blue(OnesColour);
const QColor White(WallBlockColour);

// Colours of the train blocks stack by stack: red for a full ten, blue for ones.
void verifyTrainColours(CraneFixture& f)
{
    for (int t = 0; t < StackCount; ++t) {
        const int h = f.counts().stackHeights(Side::Train)[static_cast<std::size_t>(t)];
        for (int j = 0; j < h; ++j)
            QCOMPARE(f.color(Side::Train, t * StackSize + j), h == StackSize ? Red : Blue);
    }
}

} // namespace

class CraneTest : public QObject
{
    Q_OBJECT

private slots:
    void lampsShowWhereBlocksMayGo_data();
    void lampsShowWhereBlocksMayGo();
    void loadingDropsByPlaceValue_data();
    void loadingDropsByPlaceValue();
    void theWallGivesOneBlockOrAWholeTen();
    void unloadingOpensTensAndReturnsRefusedBlocks_data();
    void unloadingOpensTensAndReturnsRefusedBlocks();
    void grabIsJudgedWhereItIsNotOnTheLastDragsLamps_data();
    void grabIsJudgedWhereItIsNotOnTheLastDragsLamps();
    void tooManyBlocksSendTheTrainAwayAndBack_data();
    void tooManyBlocksSendTheTrainAwayAndBack();
    void sendingBackWithNothingMovedDoesNothing();
};

void CraneTest::lampsShowWhereBlocksMayGo_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("wallBlock");
    QTest::addColumn<int>("carried");
    QTest::addColumn<QList<int>>("greenWagons");

    // 23 has the partly filled wagon 2; wall block 5 lifts five ones, and 3 + 5 fits only there.
    QTest::newRow("23, five ones") << 23 << 5 << 5 << QList<int>{2};
    // Wall block 2 lifts eight, and 3 + 8 overflows wagon 2, so no wagon turns green.
    QTest::newRow("23, eight ones") << 23 << 2 << 8 << QList<int>{};
    // Wall block 0 lifts a whole ten, accepted on wagon 2 and on every empty wagon.
    QTest::newRow("23, a ten") << 23 << 0 << 10 << QList<int>{2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("95, a ten") << 95 << 0 << 10 << QList<int>{};
    // 20 has no partly filled wagon, so block 7's three ones may start any empty wagon.
    QTest::newRow("20, ones") << 20 << 7 << 3 << QList<int>{2, 3, 4, 5, 6, 7, 8, 9};
}

void CraneTest::lampsShowWhereBlocksMayGo()
{
    QFETCH(int, first);
    QFETCH(int, wallBlock);
    QFETCH(int, carried);
    QFETCH(QList<int>, greenWagons);

    CraneFixture f;
    f.prepare(first, true);
    f.hover(wallBlock);
    f.grab();
    QCOMPARE(f.crane().grabbedCount(), carried);
    QVERIFY(!f.o().trafficLight->isHidden());

    for (int w = 0; w < StackCount; ++w) {
        // Each wagon is visited at its load space's middle at the drop height, and the three lamps
        // must show exactly one colour.
        f.dragTo(f.overWagon(w), CraneFixture::DropY);
        const bool green = greenWagons.contains(w);
        QCOMPARE(f.lamp(f.o().greenLamp), green ? GreenLamp : LampOff);
        QCOMPARE(f.lamp(f.o().redLamp), green ? LampOff : RedLamp);
        QCOMPARE(f.lamp(f.o().yellowLamp), LampOff);
        // Accepted blocks preview their train colour; refused ones keep the wall colour.
        const QColor carriedColour = green ? (carried == StackSize ? Red : Blue) : White;
        for (int j = 0; j < carried; ++j)
            QCOMPARE(f.color(Side::Wall, wallBlock + j), carriedColour);
    }
    // Over the wall no wagon lies under the rope end, so only the yellow lamp is lit.
    f.dragTo(CraneFixture::OverWall, CraneFixture::DropY);
    QCOMPARE(f.lamp(f.o().yellowLamp), YellowLamp);
    QCOMPARE(f.lamp(f.o().greenLamp), LampOff);
    QCOMPARE(f.lamp(f.o().redLamp), LampOff);
    // The light rides on the trolley, its right edge at the left wheel.
    QCOMPARE(f.o().trafficLight->geometry().right() + 1, f.o().leftWheel->x());
    QCOMPARE(f.o().leftWheel->x(), CraneFixture::OverWall - LeftWheelBeforeEnd);
}

void CraneTest::loadingDropsByPlaceValue_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("wallBlock");
    QTest::addColumn<int>("wagon");
    QTest::addColumn<QList<int>>("stacks");
    QTest::addColumn<int>("partialStack");
    QTest::addColumn<int>("wall");

    // A ten on the partly filled wagon 2 of 23 gives 33, and the train is laid out anew: three
    // full stacks first, the 3 ones in stack 3.
    QTest::newRow("a ten onto the partly filled wagon: 33 in canonical order")
        << 23 << 0 << 2 << QList<int>{10, 10, 10, 3, 0, 0, 0, 0, 0, 0} << 3 << 90;
    // On an empty wagon the ten stays where it was put, and wagon 2 stays partly filled.
    QTest::newRow("a ten onto an empty wagon further right")
        << 23 << 0 << 6 << QList<int>{10, 10, 3, 0, 0, 0, 10, 0, 0, 0} << 2 << 90;
    QTest::newRow("five ones onto the partly filled wagon")
        << 23 << 5 << 2 << QList<int>{10, 10, 8, 0, 0, 0, 0, 0, 0, 0} << 2 << 95;
    // Block 3 lifts seven: 3 + 7 = 10 fills wagon 2, so no partly filled stack remains.
    QTest::newRow("completing the ten turns it red")
        << 23 << 3 << 2 << QList<int>{10, 10, 10, 0, 0, 0, 0, 0, 0, 0} << -1 << 93;
    // 20 has no partly filled wagon, so block 6's four ones start wagon 7.
    QTest::newRow("ones onto an empty wagon make it the partly filled one")
        << 20 << 6 << 7 << QList<int>{10, 10, 0, 0, 0, 0, 0, 4, 0, 0} << 7 << 96;
    // A refused drop changes nothing: the train keeps 23 and the wall 100.
    QTest::newRow("eight ones are refused")
        << 23 << 2 << 2 << QList<int>{10, 10, 3, 0, 0, 0, 0, 0, 0, 0} << 2 << 100;
    QTest::newRow("a ten onto a train of 95 is refused")
        << 95 << 0 << 9 << QList<int>{10, 10, 10, 10, 10, 10, 10, 10, 10, 5} << 9 << 100;
}

void CraneTest::loadingDropsByPlaceValue()
{
    QFETCH(int, first);
    QFETCH(int, wallBlock);
    QFETCH(int, wagon);
    QFETCH(QList<int>, stacks);
    QFETCH(int, partialStack);
    QFETCH(int, wall);

    CraneFixture f;
    f.prepare(first, true);
    f.move(wallBlock, f.overWagon(wagon));

    QCOMPARE(f.stacks(Side::Train), stacks);
    QCOMPARE(f.counts().partialStack(Side::Train), partialStack);
    // The train gains what the wall lost: 23 + 100 - 90 = 33 for the first row.
    QCOMPARE(f.counts().blockCount(Side::Train), first + 100 - wall);
    QCOMPARE(f.counts().blockCount(Side::Wall), wall);
    QCOMPARE(f.visibleBlocks(Side::Train), first + 100 - wall);
    for (int t = 0; t < StackCount; ++t) {
        const int h = stacks[t];
        for (int j = 0; j < StackSize; ++j)
            QCOMPARE(!f.block(Side::Train, t * StackSize + j)->isHidden(), j < h);
        // A stack's clamp shows only when its height exceeds ClampAbove.
        QCOMPARE(!f.o().clamps[Side::Train][static_cast<std::size_t>(t)]->isHidden(), h > ClampAbove);
    }
    verifyTrainColours(f);
    // The wall stands in canonical order, white and at home.
    for (int i = 0; i < BlocksPerSide; ++i) {
        // Whatever was taken, the remaining wall blocks are the lowest-numbered ones, shown at
        // their home places.
        QCOMPARE(!f.block(Side::Wall, i)->isHidden(), i < wall);
        QCOMPARE(f.block(Side::Wall, i)->pos(), QPoint(wallBlockLeft(i / 10), wallBlockTop(i % 10)));
        QCOMPARE(f.color(Side::Wall, i), White);
    }
    // After any drop, accepted or not, the crane holds nothing, and light, handle and message
    // boxes are gone.
    QCOMPARE(f.crane().grabbedBlock(), Crane::NoGrab);
    QVERIFY(f.o().trafficLight->isHidden());
    QVERIFY(f.o().handle->isHidden());
    QVERIFY(f.host.fakeDialogs.boxes.isEmpty());
}

void CraneTest::theWallGivesOneBlockOrAWholeTen()
{
    CraneFixture f;
    f.prepare(0, true);
    // Block 49 is the top of stack 4: the handle sits on it and the rope end stops at its centre
    // height.
    f.hover(49);
    QCOMPARE(f.o().handle->pos(), f.block(Side::Wall, 49)->pos());
    QCOMPARE(f.o().rope->geometry().bottom() + 1, f.block(Side::Wall, 49)->y() + GripCentre);
    f.hover(40);
    f.grab();
    QCOMPARE(f.crane().grabbedCount(), 10);
    f.dropAt(CraneFixture::OverWall, CraneFixture::DropY); // refused: the ten goes home
    QCOMPARE(f.counts().blockCount(Side::Wall), 100);
    // The refused ten is back in stack 4, its clamp shown again.
    QVERIFY(!f.o().clamps[Side::Wall][4]->isHidden());

    // After one block leaves, the wall is laid out anew with its 99 blocks in nine full stacks and
    // 9 in the last, not with the gap in stack 4.
    f.move(49, f.overWagon(0));
    QCOMPARE(f.counts().blockCount(Side::Wall), 99);
    QCOMPARE(f.stacks(Side::Wall), (QList<int>{10, 10, 10, 10, 10, 10, 10, 10, 10, 9}));
    QCOMPARE(f.counts().partialStack(Side::Wall), 9);
    // Only the last stack can be taken apart now; a full ten waits on its bottom block.
    const QPoint pointer(7, 3);
    // Inside a full stack the handle moves to its bottom block 40, while the rope end stays at the
    // pointer and the block shows the forbidden cursor.
    f.crane().hoverBlock(*f.block(Side::Wall, 45), pointer);
    QCOMPARE(f.o().handle->pos(), f.block(Side::Wall, 40)->pos());
    QCOMPARE(f.o().rope->geometry().bottom() + 1, f.block(Side::Wall, 45)->y() + pointer.y());
    QCOMPARE(f.block(Side::Wall, 45)->cursor().shape(), Qt::ForbiddenCursor);
    // Block 93 lies in the partly filled stack 9 and can be gripped where it is.
    f.hover(93);
    QCOMPARE(f.o().handle->pos(), f.block(Side::Wall, 93)->pos());
    QCOMPARE(f.block(Side::Wall, 93)->cursor().shape(), Qt::PointingHandCursor);
}

void CraneTest::unloadingOpensTensAndReturnsRefusedBlocks_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("hovered");
    QTest::addColumn<int>("lifted");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("dropX");
    QTest::addColumn<QList<int>>("stacks");
    QTest::addColumn<int>("partialStack");

    // Block 13 opens the full stack 1 and lifts seven ones; over the wall they are unloaded,
    // leaving stack 1 with 3, the partly filled one.
    QTest::newRow("30: seven of a ten over the wall") << 30 << 13 << 7 << true << CraneFixture::OverWall
                                                       << QList<int>{10, 3, 10, 0, 0, 0, 0, 0, 0, 0} << 1;
    // x 325 is right of the wall, so the lamp stays yellow and the seven return, closing the ten
    // again.
    QTest::newRow("30: seven of a ten right of the wall go back")
        << 30 << 13 << 7 << true << 325 << QList<int>{10, 10, 10, 0, 0, 0, 0, 0, 0, 0} << -1;
    // With the partly filled stack 3, hovering block 15 grips the whole ten from block 10; stack 1
    // is emptied and the train is not laid out anew.
    QTest::newRow("37: a whole ten leaves the partly filled wagon") << 37 << 15 << 10 << false << CraneFixture::OverWall
                                                                    << QList<int>{10, 0, 10, 7, 0, 0, 0, 0, 0, 0} << 3;
    // Block 30 is the bottom of stack 3 and lifts all seven ones; x 20 lies over the wall.
    QTest::newRow("37: all ones empty the partly filled wagon") << 37 << 30 << 7 << false << 20
                                                                << QList<int>{10, 10, 10, 0, 0, 0, 0, 0, 0, 0} << -1;
}

void CraneTest::unloadingOpensTensAndReturnsRefusedBlocks()
{
    QFETCH(int, first);
    QFETCH(int, hovered);
    QFETCH(int, lifted);
    QFETCH(bool, opened);
    QFETCH(int, dropX);
    QFETCH(QList<int>, stacks);
    QFETCH(int, partialStack);

    CraneFixture f;
    f.prepare(first, false);
    // Stack index of the hovered block, used to check that an opened ten turns wholly to the ones
    // colour.
    const int stack = hovered / StackSize;
    f.hover(hovered);
    f.grab();
    QCOMPARE(f.crane().grabbedCount(), lifted);
    QCOMPARE(f.crane().tenOpened(), opened);
    if (opened) {
        for (int j = 0; j < StackSize; ++j)
            QCOMPARE(f.color(Side::Train, stack * StackSize + j), Blue);
    }
    f.dragTo(dropX, CraneFixture::DropY);
    // Accepted exactly when the drop lies left of the wall's exclusive right edge; unloading has
    // no red case.
    const bool accepted = dropX < WallGeometry.x() + WallGeometry.width();
    QCOMPARE(f.lamp(f.o().greenLamp), accepted ? GreenLamp : LampOff);
    QCOMPARE(f.lamp(f.o().yellowLamp), accepted ? LampOff : YellowLamp);
    QCOMPARE(f.lamp(f.o().redLamp), LampOff);
    f.dropAt(dropX, CraneFixture::DropY);

    QCOMPARE(f.stacks(Side::Train), stacks);
    QCOMPARE(f.counts().partialStack(Side::Train), partialStack);
    // A refused drop unloads nothing, so the wall stays empty and the train keeps all its blocks.
    const int unloaded = accepted ? lifted : 0;
    QCOMPARE(f.counts().blockCount(Side::Wall), unloaded);
    QCOMPARE(f.visibleBlocks(Side::Wall), unloaded);
    QCOMPARE(f.visibleBlocks(Side::Train), first - unloaded);
    QCOMPARE(f.scene.movedBlocks(), unloaded);
    verifyTrainColours(f);
    for (int t = 0; t < StackCount; ++t) {
        const auto h = stacks[t];
        QCOMPARE(!f.o().clamps[Side::Train][static_cast<std::size_t>(t)]->isHidden(), h > ClampAbove);
        for (int j = 0; j < h; ++j)
            QCOMPARE(f.block(Side::Train, t * StackSize + j)->pos(),
                     QPoint(f.wagonLeft(t) + BlockInWagon, trainBlockTop(j)));
    }
}

void CraneTest::grabIsJudgedWhereItIsNotOnTheLastDragsLamps_data()
{
    QTest::addColumn<bool>("addition");
    QTest::newRow("loading") << true;
    QTest::newRow("unloading") << false;
}

void CraneTest::grabIsJudgedWhereItIsNotOnTheLastDragsLamps()
{
    QFETCH(bool, addition);

    CraneFixture f;
    f.prepare(30, addition);
    // An accepted drop leaves the green lamp on; the next grab is released without moving.
    f.move(addition ? 9 : 29, addition ? f.overWagon(3) : CraneFixture::OverWall);
    const int moved = f.scene.movedBlocks();
    QCOMPARE(moved, 1);
    QCOMPARE(f.lamp(f.o().greenLamp), GreenLamp);

    // The new grab is at the source side, away from any accepting place, so the light is judged
    // there and turns yellow instead of keeping the last green.
    f.hover(addition ? 98 : 19);
    f.grab();
    QCOMPARE(f.lamp(f.o().greenLamp), LampOff);
    QCOMPARE(f.lamp(f.o().yellowLamp), YellowLamp);
    // Released where it was grabbed, the drop is refused and nothing moves.
    f.crane().releaseHandle({GripCentre, GripCentre});
    QCOMPARE(f.scene.movedBlocks(), moved);
    QCOMPARE(f.crane().grabbedBlock(), Crane::NoGrab);
    QVERIFY(f.o().trafficLight->isHidden());
    QVERIFY(f.host.fakeDialogs.boxes.isEmpty());
}

void CraneTest::tooManyBlocksSendTheTrainAwayAndBack_data()
{
    QTest::addColumn<bool>("addition");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("sourceBlock");
    QTest::addColumn<bool>("wrongDrop");
    QTest::addColumn<QString>("caption");

    // Second is 4: wall block 5 lifts five ones, one more than allowed.
    QTest::newRow("loading one more, Lok4 plays") << true << 4 << 5 << true
                                                  << QStringLiteral("FEHLER! Du hast 5 Klötze aufgeladen!");
    QTest::newRow("loading one more, no Lok4") << true << 4 << 5 << false
                                               << QStringLiteral("FEHLER! Du hast 5 Klötze aufgeladen!");
    QTest::newRow("loading one block of none") << true << 0 << 9 << false
                                               << QStringLiteral("FEHLER! Du hast 1 Klotz aufgeladen!");
    // Second is 9: block 10, the bottom of stack 1, lifts a whole ten.
    QTest::newRow("unloading a ten of nine, Lok4 plays") << false << 9 << 10 << true
                                                         << QStringLiteral("FEHLER! Du hast 10 Klötze abgeladen!");
    QTest::newRow("unloading one block of none") << false << 0 << 29 << false
                                                 << QStringLiteral("FEHLER! Du hast 1 Klotz abgeladen!");
}

void CraneTest::tooManyBlocksSendTheTrainAwayAndBack()
{
    QFETCH(bool, addition);
    QFETCH(int, second);
    QFETCH(int, sourceBlock);
    QFETCH(bool, wrongDrop);
    QFETCH(QString, caption);

    CraneFixture f;
    // Lok5 is always available; Lok4 only in the rows that expect it to play.
    f.host.available << QStringLiteral("Lok5.WAV");
    if (wrongDrop)
        f.host.available << QStringLiteral("Lok4.WAV");
    f.prepare(30, addition, second);
    f.host.played.clear();
    bool departingDuringWait = true;
    QString captionDuringWait;
    // Records what the pupil sees during the pause: the scene must not yet depart and the error
    // caption must already show.
    f.host.fakeClock.onWait = [&](int) {
        departingDuringWait = f.scene.departing();
        captionDuringWait = f.o().caption->text();
    };

    const int dropX = addition ? f.overWagon(4) : CraneFixture::OverWall;
    f.hover(sourceBlock);
    f.grab();
    f.dragTo(dropX, CraneFixture::DropY);
    // The rope's place before the drop, which the train's return must keep.
    const QPoint rope = f.o().rope->pos();
    f.dropAt(dropX, CraneFixture::DropY);

    QCOMPARE(f.o().caption->text(), caption);
    QCOMPARE(f.o().caption->palette().color(QPalette::WindowText), QColor(ErrorColour));
    QVERIFY(f.scene.departing());
    QVERIFY(f.scene.repeatAfterDeparture());
    // While the train departs, the crane, its handle and light, and the wall are all hidden.
    for (QWidget* crane : std::initializer_list<QWidget*>{f.o().rope, f.o().leftWheel, f.o().rightWheel, f.o().craneBeam,
                                                         f.o().wall, f.o().handle, f.o().trafficLight})
        QVERIFY(crane->isHidden());
    QStringList sounds{QStringLiteral("Lok5.WAV")};
    if (wrongDrop) {
        sounds.prepend(QStringLiteral("Lok4.WAV"));
        QCOMPARE(f.host.fakeClock.waits(), QList<int>{1300});
        QVERIFY(!departingDuringWait);
        QCOMPARE(captionDuringWait, caption);
    } else {
        QVERIFY(f.host.fakeClock.waits().isEmpty());
    }
    QCOMPARE(f.host.played, sounds);

    // The same exercise comes back, the rope where the pupil left it.
    f.depart();
    // The train is arriving again without the departure being reported as ended, with the moved
    // count reset and the second number unchanged.
    QVERIFY(f.scene.arriving());
    QVERIFY(!f.host.calls.contains(QStringLiteral("departureEnded")));
    QCOMPARE(f.scene.movedBlocks(), 0);
    QCOMPARE(f.scene.exercise().second, second);
    QCOMPARE(f.o().rope->pos(), rope);
    f.arrive();
    QCOMPARE(f.visibleBlocks(Side::Train), 30);
    QVERIFY(!f.o().rope->isHidden());
    // The drop lit the green lamp; the exercise starts again with none lit.
    QCOMPARE(f.crane().light(), LampState::Off);
    for (ShapeWidget* lampShape : {f.o().redLamp, f.o().yellowLamp, f.o().greenLamp})
        QCOMPARE(f.lamp(lampShape), LampOff);
}

void CraneTest::sendingBackWithNothingMovedDoesNothing()
{
    CraneFixture f;
    f.host.available << QStringLiteral("Lok4.WAV") << QStringLiteral("Lok5.WAV");
    f.prepare(30, true, 5);
    const QString caption = f.o().caption->text();
    f.host.played.clear();
    // With nothing moved the request is ignored: caption, sounds and rope stay as they were.
    f.scene.sendTrainBackAndRepeat();
    QCOMPARE(f.o().caption->text(), caption);
    QVERIFY(!f.scene.departing());
    QVERIFY(f.host.played.isEmpty());
    QVERIFY(!f.o().rope->isHidden());

    // Exactly second moved is no error either.
    f.move(5, f.overWagon(3));
    QCOMPARE(f.scene.movedBlocks(), 5);
    QVERIFY(!f.scene.departing());
    QCOMPARE(f.o().caption->text(), caption);
}

QTEST_MAIN(CraneTest)

#include "CraneTest.moc"
