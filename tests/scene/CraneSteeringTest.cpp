// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CraneFixture.h"

#include <QtTest>

using namespace SceneLayout;

// Steering the rope without blocks, the crane at rest, and what the pupil cannot reach.
class CraneSteeringTest : public QObject
{
    Q_OBJECT

private slots:
    void steeringMovesRopeAndWheels();
    void ropeStepsOffThePointerWithTheLastCursor();
    void craneRestsWhileNotUsable();
    void unreachableStatesShowAnErrorBox();
    void leavingDuringACarryPutsTheBlocksBack();
};

void CraneSteeringTest::steeringMovesRopeAndWheels()
{
    CraneFixture f;
    f.prepare(30, true);
    // The rope's lower end sits at the pointer: for (400, 200) the rope starts at x 400 -
    // RopeBeforeEnd and ends at row 199.
    f.crane().hoverPanel({400, 200});
    QCOMPARE(f.o().rope->geometry(), QRect(400 - RopeBeforeEnd, 200 - RopeSize.height(), RopeSize.width(), RopeSize.height()));
    // Both wheels sit at the top of the panel, one before and one after the rope end.
    QCOMPARE(f.o().leftWheel->pos(), QPoint(400 - LeftWheelBeforeEnd, 0));
    QCOMPARE(f.o().rightWheel->pos(), QPoint(400 + RightWheelAfterEnd, 0));

    f.hover(5);
    QVERIFY(!f.o().handle->isHidden());
    // Moving over a wagon through ignoreMove hides the handle, and the rope end goes to the
    // pointer in panel coordinates.
    f.crane().ignoreMove(*f.o().wagons[2], {4, 5});
    QVERIFY(f.o().handle->isHidden());
    QCOMPARE(f.o().rope->geometry().bottomLeft() + QPoint(RopeBeforeEnd, 1), f.o().wagons[2]->pos() + QPoint(4, 5));
}

void CraneSteeringTest::ropeStepsOffThePointerWithTheLastCursor()
{
    CraneFixture f;
    f.prepare(30, true);
    // A grippable block gives the pointing hand, which the crane reports as its last cursor.
    f.crane().hoverBlock(*f.block(Side::Wall, 3), {2, 2});
    QCOMPARE(f.crane().lastCursor().shape(), Qt::PointingHandCursor);
    f.crane().hoverPanel({200, 150});
    const QPoint onRope(1, 400);
    const QPoint pointer = f.o().rope->pos() + onRope;
    // With the pointer on the rope itself, the rope end keeps the pointer's x but steps up by
    // RopeStepUp so it no longer lies under the pointer.
    f.crane().hoverRope(onRope);
    QCOMPARE(f.o().rope->x(), pointer.x() - RopeBeforeEnd);
    QCOMPARE(f.o().rope->geometry().bottom() + 1, pointer.y() - RopeStepUp);
    // After the hover over the empty panel, the rope shows the panel's cursor.
    QCOMPARE(f.o().rope->cursor().shape(), f.o().panel->cursor().shape());

    // Passing over a frame leaves the forbidden cursor last, and the rope takes it on the next
    // hover.
    f.crane().ignoreMove(*f.o().frames[0], {1, 1});
    f.crane().hoverRope(onRope);
    QCOMPARE(f.o().rope->cursor().shape(), Qt::ForbiddenCursor);
}

void CraneSteeringTest::craneRestsWhileNotUsable()
{
    CraneFixture f;
    f.scene.showExercise(SceneFixture::exercise(30, 5, false, false, true));
    // Still arriving: the rope is hidden and no handle appears.
    f.hover(5);
    QVERIFY(f.o().handle->isHidden());

    CraneFixture without;
    // The last argument is false here where prepare passes true; after arrival none of the
    // following calls may move the rope or show the handle.
    without.scene.showExercise(SceneFixture::exercise(30, 5, true, false, false));
    without.arrive();
    const QPoint rope = without.o().rope->pos();
    without.crane().hoverPanel({300, 300});
    without.crane().ignoreMove(*without.o().wall, {10, 10});
    without.crane().hoverBlock(*without.block(Side::Train, 3), {10, 10});
    QCOMPARE(without.o().rope->pos(), rope);
    QVERIFY(without.o().handle->isHidden());
}

void CraneSteeringTest::unreachableStatesShowAnErrorBox()
{
    CraneFixture f;
    f.prepare(37, false);
    const auto lastBox = [&f] { return f.host.fakeDialogs.boxes.last(); };

    // A block whose tag does not name it.
    f.block(Side::Train, 5)->setProperty(SceneObjects::TagProperty, SceneObjects::TagBase + 6);
    f.hover(5);
    QCOMPARE(f.host.fakeDialogs.boxes.size(), 1);
    QCOMPARE(lastBox().kind, MessageKind::Plain);
    QCOMPARE(lastBox().title, QStringLiteral("Fehler!!!"));
    QCOMPARE(lastBox().text, QStringLiteral("OnKlotzMouseMove(): Klotz konnte nicht identifiziert werden!"));
    QVERIFY(f.o().handle->isHidden());

    // A handle that lies on no block.
    f.o().handle->move(200, 100);
    f.o().handle->show();
    f.grab();
    QCOMPARE(lastBox().text, QStringLiteral("PunktMouseDown(): Klotz2 konnte nicht erkannt werden!"));
    QCOMPARE(f.crane().grabbedBlock(), Crane::NoGrab);
    QVERIFY(f.o().trafficLight->isHidden());

    // A green lamp without a wagon under the rope end: the drop is abandoned.
    CraneFixture loading;
    loading.prepare(23, true);
    loading.hover(5);
    loading.grab();
    loading.dragTo(CraneFixture::OverWall, CraneFixture::DropY);
    // Forced after the drag, since the drag itself would show yellow over the wall.
    loading.crane().setLight(LampState::Green);
    loading.dropAt(CraneFixture::OverWall, CraneFixture::DropY);
    QCOMPARE(loading.host.fakeDialogs.boxes.size(), 1);
    QCOMPARE(loading.host.fakeDialogs.boxes.last().text, QStringLiteral("PunktMouseUp(): Shape konnte nicht erkannt werden!"));
    QCOMPARE(loading.crane().grabbedBlock(), Crane::NoGrab);
    // The abandoned drop leaves the wall whole: block 9 back at the top of stack 0 and that
    // stack's clamp shown.
    QCOMPARE(loading.counts().blockCount(Side::Wall), 100);
    QCOMPARE(loading.block(Side::Wall, 9)->pos(), QPoint(wallBlockLeft(0), wallBlockTop(9)));
    QVERIFY(!loading.o().clamps[Side::Wall][0]->isHidden());
}

void CraneSteeringTest::leavingDuringACarryPutsTheBlocksBack()
{
    CraneFixture f;
    f.prepare(30, false);
    f.hover(13);
    f.grab();
    f.dragTo(CraneFixture::OverWall, CraneFixture::DropY);

    // The answer check sends the train off while the pupil still holds the blocks.
    f.scene.departAfterRightResult();
    QCOMPARE(f.crane().grabbedBlock(), Crane::NoGrab);
    QVERIFY(f.o().handle->isHidden());
    QVERIFY(f.o().trafficLight->isHidden());
    // The opened ten is closed again: all 30 blocks stand at home in full stacks with the tens
    // colour.
    QCOMPARE(f.stacks(Side::Train), (QList<int>{10, 10, 10, 0, 0, 0, 0, 0, 0, 0}));
    for (int i = 0; i < 30; ++i) {
        QCOMPARE(f.block(Side::Train, i)->pos(), QPoint(f.wagonLeft(i / 10) + BlockInWagon, trainBlockTop(i % 10)));
        QCOMPARE(f.color(Side::Train, i), QColor(TensColour));
    }
    // A late release after the departure moves nothing.
    f.crane().releaseHandle({GripCentre, GripCentre});
    QCOMPARE(f.scene.movedBlocks(), 0);
}

QTEST_MAIN(CraneSteeringTest)

#include "CraneSteeringTest.moc"
