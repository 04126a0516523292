// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CraneFixture.h"

#include "platform/Random.h"

#include <QFrame>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace SceneLayout;

namespace {

// The pupil's hand on the shown main window: events enter at the window and Qt finds the
// object under the pointer, keeps the handle grabbed while the button is held, and delivers.
struct Hand
{
    // Holds only a reference, so the fixture must outlive the hand.
    explicit Hand(CraneFixture& fixture) : f(fixture) {}

    // Adds the panel's position: with the panel at (10, 20), the panel point (500, 100) becomes
    // (510, 120).
    QPoint inWindow(QPoint inPanel) const { return inPanel + f.o().panel->pos(); }
    // Null until the widget has been shown, which is why the tests using the hand show the window
    // and wait for it to be exposed.
    QWindow* window() const { return f.window.windowHandle(); }

    // Through Qt's whole input path, as the platform would deliver it.
    void moveTo(QPoint inPanel) { QTest::mouseMove(window(), inWindow(inPanel)); }
    void press(QPoint inPanel) { QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(inPanel)); }
    void release(QPoint inPanel) { QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(inPanel)); }

    // Straight to the window's event handling, without repainting in between.
    void send(QEvent::Type type, QPoint inPanel)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // held is set before the event is built because the buttons field must give the state
        // after the event: left held on a press, none on a release.
        if (type == QEvent::MouseButtonPress)
            held = true;
        else if (type == QEvent::MouseButtonRelease)
            held = false;
        const QPointF at(inWindow(inPanel));
        QMouseEvent event(type, at, window()->mapToGlobal(at), button, held ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        // sendEvent delivers synchronously, so the crane has acted on the event by the time
        // afterEvent runs.
        QCoreApplication::sendEvent(window(), &event);
        pointer = inPanel;
        if (afterEvent)
            afterEvent();
    }

    std::function<void()> afterEvent;

    CraneFixture& f;
    bool held = false;
    QPoint pointer;
};

QPoint centre(const QWidget* widget)
{
    return widget->pos() + QPoint(GripCentre, GripCentre);
}

// What must hold after every event while the train stands; empty when it does.
QString brokenRule(CraneFixture& f)
{
    const BlockCounts& counts = f.counts();
    const Crane& crane = f.crane();
    // A grabbed index of zero or more means blocks are carried; carried then covers grabbedCount
    // blocks from that index, so a grab at 13 with count 7 covers blocks 13 to 19 of the source
    // side.
    const bool carrying = crane.grabbedBlock() >= 0;
    const bool loading = f.source() == Side::Wall;
    const auto carried = [&](Side s, int i) {
        return carrying && s == f.source() && i >= crane.grabbedBlock() && i < crane.grabbedBlock() + crane.grabbedCount();
    };

    for (Side s : {Side::Train, Side::Wall}) {
        // partialStack keeps the last stack whose height lies strictly between 0 and StackSize, -1
        // when there is none, and parts counts such stacks.
        int partialStack = -1;
        int parts = 0;
        int sum = 0;
        for (int t = 0; t < StackCount; ++t) {
            const int h = counts.stackHeights(s)[static_cast<std::size_t>(t)];
            sum += h;
            if (h > 0 && h < StackSize) {
                ++parts;
                partialStack = t;
            }
            // An opened ten still counts as a full stack but shows the ones colour.
            const bool opened = carrying && crane.tenOpened() && s == Side::Train && t == crane.grabbedStack();
            for (int j = 0; j < StackSize; ++j) {
                // Blocks are numbered stack by stack from the bottom: block 37 is level 7 of stack
                // 3.
                const int i = t * StackSize + j;
                const ShapeWidget* block = f.block(s, i);
                // A block is shown exactly when its level lies below its stack's height; a stack
                // of 3 shows levels 0 to 2.
                if (block->isHidden() != (j >= h))
                    return QStringLiteral("block %1 of side %2 shown against its stack").arg(i).arg(int(s));
                if (j >= h)
                    continue;
                // Wall blocks keep the wall colour; train blocks take the tens colour in a full,
                // unopened stack and the ones colour otherwise.
                QColor expectedColour(s == Side::Wall ? WallBlockColour : (h == StackSize && !opened ? TensColour : OnesColour));
                // Under a green lamp while loading, carried wall blocks preview their train
                // colour: tens for a whole ten, ones for fewer.
                if (loading && carried(s, i) && f.lamp(f.o().greenLamp) == GreenLamp)
                    expectedColour = QColor(crane.grabbedCount() == StackSize ? TensColour : OnesColour);
                if (block->brushColor() != expectedColour)
                    return QStringLiteral("block %1 of side %2 has the wrong colour").arg(i).arg(int(s));
                const QPoint home = s == Side::Train ? QPoint(f.wagonLeft(t) + BlockInWagon, trainBlockTop(j))
                                                    : QPoint(wallBlockLeft(t), wallBlockTop(j));
                // Carried blocks travel with the handle, so only the blocks left standing must be
                // at home.
                if (!carried(s, i) && block->pos() != home)
                    return QStringLiteral("block %1 of side %2 is not at home").arg(i).arg(int(s));
            }
        }
        // At most one partly filled stack per side, and BlockCounts must name that same stack, or
        // -1 when there is none.
        if (parts > 1 || counts.partialStack(s) != partialStack)
            return QStringLiteral("side %1 has %2 partly filled stacks, Teilstapel %3").arg(int(s)).arg(parts).arg(counts.partialStack(s));
        if (sum != counts.blockCount(s))
            return QStringLiteral("side %1 counts %2 blocks in its stacks, KlotzAnzahl %3").arg(int(s)).arg(sum).arg(counts.blockCount(s));
    }
    if (!f.host.fakeDialogs.boxes.isEmpty())
        return f.host.fakeDialogs.boxes.last().text;
    return {};
}

} // namespace

class CraneMouseTest : public QObject
{
    Q_OBJECT

private slots:
    void realEventsLoadAndUnload_data();
    void realEventsLoadAndUnload();
    void randomHandKeepsTheBlocksInOrder_data();
    void randomHandKeepsTheBlocksInOrder();
    void renderedDragShowsTheLightOnTheTrolley_data();
    void renderedDragShowsTheLightOnTheTrolley();
};

void CraneMouseTest::realEventsLoadAndUnload_data()
{
    QTest::addColumn<bool>("addition");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("moved");
    QTest::addColumn<QList<int>>("train");

    // 23 stands as stacks 10, 10, 3; wall block 5 lifts blocks 5 to 9, and five ones on wagon 2
    // make it 8.
    QTest::newRow("loading five ones onto 23") << true << 5 << 5 << QList<int>{10, 10, 8, 0, 0, 0, 0, 0, 0, 0};
    // Block 13 is level 3 of the full stack 1, so lifting it opens the ten and takes blocks 13 to
    // 19, leaving 3.
    QTest::newRow("unloading seven of a ten from 30") << false << 13 << 7 << QList<int>{10, 3, 10, 0, 0, 0, 0, 0, 0, 0};
}

void CraneMouseTest::realEventsLoadAndUnload()
{
    QFETCH(bool, addition);
    QFETCH(int, block);
    QFETCH(int, moved);
    QFETCH(QList<int>, train);

    CraneFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.prepare(addition ? 23 : 30, addition);
    Hand hand(f);

    // The pointer comes over the block: the rope follows, the handle appears on it.
    hand.moveTo({500, 100});
    // The rope's lower end follows the pointer: its bottom row plus one is the pointer's y.
    QCOMPARE(f.o().rope->geometry().bottom() + 1, 100);
    const ShapeWidget* grabbed = f.block(f.source(), block);
    // A point off the block's centre still shows the handle at the block's own position.
    hand.moveTo(centre(grabbed) + QPoint(3, -4));
    QVERIFY(!f.o().handle->isHidden());
    QCOMPARE(f.o().handle->pos(), grabbed->pos());
    // The handle now covers the block, so the following press lands on the handle.
    QCOMPARE(f.o().panel->childAt(centre(grabbed)), f.o().handle);

    // Press on the handle and drag far in one step: the held handle still gets every move.
    hand.press(centre(grabbed));
    QCOMPARE(f.crane().grabbedBlock(), block);
    QCOMPARE(f.crane().grabbedCount(), moved);
    const QPoint target(addition ? f.overWagon(2) : CraneFixture::OverWall, CraneFixture::DropY);
    // Half way first, then the target in one jump; Qt keeps delivering moves to the pressed handle
    // even while the pointer passes over other widgets.
    hand.moveTo((centre(grabbed) + target) / 2);
    hand.moveTo(target);
    // The handle is centred on the pointer, so its top-left is the target less GripCentre on each
    // axis.
    QCOMPARE(f.o().handle->pos(), target - QPoint(GripCentre, GripCentre));
    QCOMPARE(f.block(f.source(), block)->pos(), target - QPoint(GripCentre, GripCentre));
    QCOMPARE(f.lamp(f.o().greenLamp), GreenLamp);
    hand.release(target);

    QCOMPARE(f.crane().grabbedBlock(), Crane::NoGrab);
    QCOMPARE(f.scene.movedBlocks(), moved);
    QCOMPARE(f.stacks(Side::Train), train);
    QCOMPARE(brokenRule(f), QString());

    // Released, the handle no longer follows the pointer.
    hand.moveTo({500, 120});
    // After the release the rope follows again, but no further block is counted.
    QCOMPARE(f.o().rope->geometry().bottom() + 1, 120);
    QCOMPARE(f.scene.movedBlocks(), moved);
}

void CraneMouseTest::randomHandKeepsTheBlocksInOrder_data()
{
    QTest::addColumn<bool>("addition");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("loading") << true << 20260302u;
    QTest::newRow("unloading") << false << 4711u;
}

void CraneMouseTest::randomHandKeepsTheBlocksInOrder()
{
    QFETCH(bool, addition);
    QFETCH(quint32, seed);
    constexpr int Steps = 4000;
    constexpr int exercises = 8;

    RandomGenerator random(seed);
    CraneFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    Hand hand(f);
    const QRect panel(QPoint(0, 0), PanelGeometry.size());
    const auto anywhere = [&] { return QPoint(random.next(panel.width()), random.next(panel.height())); };
    // Mostly where something happens: over the partly filled wagon, any wagon or the wall.
    const auto target = [&] {
        // Choice 0 aims at the partly filled wagon when there is one; otherwise choices 0 and 1
        // pick any wagon, and choice 2 picks a random x bounded by the wall's right edge.
        const int partialStack = f.counts().partialStack(Side::Train);
        const int choice = random.next(3);
        const int wagon = choice == 0 && partialStack >= 0 ? partialStack : random.next(StackCount);
        const int x = choice < 2 ? f.overWagon(wagon) + random.next(31) - 15 : random.next(WallGeometry.right());
        return QPoint(x, random.next(panel.height()));
    };

    // Checked after every single event while the train stands.
    QString error;
    hand.afterEvent = [&] {
        // Only the first error is kept, and nothing is checked while the train departs.
        if (error.isEmpty() && !f.scene.departing())
            error = brokenRule(f);
    };
    int departures = 0;
    int targets = 0;
    for (int exercise = 0; exercise < exercises && error.isEmpty(); ++exercise) {
        const int first = addition ? random.next(BlocksPerSide) : 1 + random.next(BlocksPerSide);
        // The second number is random too, so some drops exceed it and make the train depart.
        f.prepare(first, addition, random.next(BlocksPerSide + 1));
        for (int step = 0; step < Steps / exercises && error.isEmpty(); ++step) {
            const int before = f.scene.movedBlocks();
            // Tosses 0 to 2 move anywhere and 3 presses or releases anywhere; 4 to 9 act with
            // purpose: without a press they hover a block and, from 6 on, grab its handle, while
            // held they carry to a target and, from 7 on, drop there.
            const int toss = random.next(10);
            if (toss < 3) {
                hand.send(QEvent::MouseMove, anywhere());
            } else if (toss == 3) {
                hand.send(hand.held ? QEvent::MouseButtonRelease : QEvent::MouseButtonPress, anywhere());
            } else if (!hand.held) {
                // Aim at a block of the source side, then press on the handle that shows.
                const ShapeWidget* block = f.block(f.source(), random.next(BlocksPerSide));
                if (!block->isHidden())
                    hand.send(QEvent::MouseMove, block->pos() + QPoint(random.next(BlockSide), random.next(BlockSide)));
                if (!f.o().handle->isHidden() && toss >= 6) {
                    const QPoint grip = f.o().handle->pos() + QPoint(random.next(HandleSize), random.next(HandleSize));
                    hand.send(QEvent::MouseMove, grip);
                    hand.send(QEvent::MouseButtonPress, grip);
                }
            } else {
                const QPoint z = target();
                hand.send(QEvent::MouseMove, z);
                if (toss >= 7) // released where the last move left the pointer, or a little beside it
                    hand.send(QEvent::MouseButtonRelease, toss == 7 ? z + QPoint(random.next(9) - 4, 0) : z);
            }
            targets += f.scene.movedBlocks() != before ? 1 : 0;

            if (f.scene.departing()) {
                // Too many blocks: the train comes back with the same exercise.
                ++departures;
                // The button is released before the train returns, so no press survives into the
                // new arrival.
                if (hand.held)
                    hand.send(QEvent::MouseButtonRelease, hand.pointer);
                f.depart();
                f.arrive();
                if (f.scene.movedBlocks() != 0)
                    error = QStringLiteral("the train came back with blocks moved");
                // Arriving sends no mouse event, so the rules are checked once by hand.
                hand.afterEvent();
            }
        }
        if (hand.held)
            hand.send(QEvent::MouseButtonRelease, hand.pointer);
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The hand did get things done.
    QVERIFY(targets > Steps / 100);
    QVERIFY(departures > 0);
}

void CraneMouseTest::renderedDragShowsTheLightOnTheTrolley_data()
{
    QTest::addColumn<int>("wallBlock");
    QTest::addColumn<QColor>("lamp");
    QTest::addColumn<QRgb>("carried");

    // A train of 23: a ten fits onto wagon 3, eight ones do not. Carried low enough that the
    // wheels show above the blocks.
    QTest::newRow("green: a ten over an empty wagon") << 0 << GreenLamp << TensColour;
    // Wall block 2 lifts eight ones, which the partly filled wagon 2 cannot take and an empty
    // wagon may not, so the lamp is red and the blocks keep the wall colour.
    QTest::newRow("red: eight ones over an empty wagon") << 2 << RedLamp << WallBlockColour;
}

void CraneMouseTest::renderedDragShowsTheLightOnTheTrolley()
{
    QFETCH(int, wallBlock);
    QFETCH(QColor, lamp);
    QFETCH(QRgb, carried);

    CraneFixture f;
    // The window is never shown; grabbing the panel renders it into an image all the same.
    f.prepare(23, true);
    f.hover(wallBlock);
    f.grab();
    const QPoint end(f.overWagon(3), 300);
    f.dragTo(end.x(), end.y());
    const QImage image = f.o().panel->grab().toImage();

    constexpr int RopeAboveLoad = 40;
    const std::array<QColor, 3> lampShapes{RedLamp, YellowLamp, GreenLamp};
    for (std::size_t l = 0; l < lampShapes.size(); ++l) {
        // Each lamp's centre is the light's position plus that lamp's offset plus half its size.
        const QPoint centre = f.o().trafficLight->pos() + QPoint(LampLefts[l], LampTop) + QPoint(LampSize, LampSize) / 2;
        QCOMPARE(image.pixelColor(centre), lampShapes[l] == lamp ? lamp : LampOff);
    }
    // The light hangs left of the wheels; the rope ends in the lowest carried block.
    QCOMPARE(image.pixelColor(f.o().leftWheel->pos() + QPoint(8, 8)), QColor(CraneColour));
    // One block side above the rope end and a little to the right lies on a carried block,
    // coloured as the lamp decides.
    QCOMPARE(image.pixelColor(end + QPoint(GripCentre / 2, -BlockSide)), QColor(carried));
    QCOMPARE(image.pixelColor(QPoint(end.x(), RopeAboveLoad)), QColor(RopeColour));
    QCOMPARE(image.pixelColor(end), QColor(CraneColour)); // the handle on the lowest block
}

QTEST_MAIN(CraneMouseTest)

#include "CraneMouseTest.moc"
