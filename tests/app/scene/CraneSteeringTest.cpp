// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SceneTests.h"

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
    void unreachableStatesShowAFehlerBox();
    void leavingDuringACarryPutsTheBlocksBack();
};

void CraneSteeringTest::steeringMovesRopeAndWheels()
{
    CraneFixture f;
    f.prepare(30, true);
    f.crane().PDarstellungMouseMove({400, 200});
    // The rope's lower end sits at the pointer, SeilVorEnde to the left of its own left edge.
    QCOMPARE(f.o().SSeil->geometry(), QRect(400 - SeilVorEnde, 200 - SeilGroesse.height(), SeilGroesse.width(), SeilGroesse.height()));
    // The first wheel runs at the top of the panel, Rad1VorEnde left of the pointer; the second is
    // Rad2NachEnde to its right.
    QCOMPARE(f.o().SKreis1->pos(), QPoint(400 - Rad1VorEnde, 0));
    QCOMPARE(f.o().SKreis2->pos(), QPoint(400 + Rad2NachEnde, 0));

    f.hover(5);
    QVERIFY(!f.o().SPunkt->isHidden());
    // Moving over a wagon hides the handle, and the point is given in the wagon's own coordinates.
    f.crane().OhneMouseMove(*f.o().Waggons[2], {4, 5});
    QVERIFY(f.o().SPunkt->isHidden());
    // The wagon-local point {4, 5} is mapped into the panel, and the rope end goes there.
    QCOMPARE(f.o().SSeil->geometry().bottomLeft() + QPoint(SeilVorEnde, 1), f.o().Waggons[2]->pos() + QPoint(4, 5));
}

void CraneSteeringTest::ropeStepsOffThePointerWithTheLastCursor()
{
    CraneFixture f;
    f.prepare(30, true);
    f.crane().OnKlotzMouseMove(*f.block(Seite::Mauer, 3), {2, 2});
    // Hovering a block leaves its pointing hand as the last cursor.
    QCOMPARE(f.crane().LetzterCursor().shape(), Qt::PointingHandCursor);
    f.crane().PDarstellungMouseMove({200, 150});
    const QPoint onRope(1, 400);
    const QPoint pointer = f.o().SSeil->pos() + onRope;
    // A move over the rope itself gets the point in rope coordinates; the rope then steps out from
    // under the pointer.
    f.crane().SSeilMouseMove(onRope);
    // Across, the rope still follows the pointer.
    QCOMPARE(f.o().SSeil->x(), pointer.x() - SeilVorEnde);
    // Its end is lifted SeilAusweichen above the pointer, so the pointer no longer rests on it.
    QCOMPARE(f.o().SSeil->geometry().bottom() + 1, pointer.y() - SeilAusweichen);
    // After a move over the panel, the rope shows the panel's cursor.
    QCOMPARE(f.o().SSeil->cursor().shape(), f.o().PDarstellung->cursor().shape());

    // Hovering the frame leaves a forbidden cursor, and the rope takes it over on the next move
    // onto it.
    f.crane().OhneMouseMove(*f.o().Rahmen[0], {1, 1});
    f.crane().SSeilMouseMove(onRope);
    QCOMPARE(f.o().SSeil->cursor().shape(), Qt::ForbiddenCursor);
}

void CraneSteeringTest::craneRestsWhileNotUsable()
{
    CraneFixture f;
    // The train is still on its way in, so hovering a block shows no handle.
    f.scene.Darstellung(SceneFixture::exercise(30, 5, false, false, true));
    // Still arriving: the rope is hidden and no handle appears.
    f.hover(5);
    QVERIFY(f.o().SPunkt->isHidden());

    CraneFixture ohne;
    ohne.scene.Darstellung(SceneFixture::exercise(30, 5, true, false, false));
    // Even after arriving, this exercise leaves the crane at rest.
    ohne.arrive();
    const QPoint rope = ohne.o().SSeil->pos();
    ohne.crane().PDarstellungMouseMove({300, 300});
    ohne.crane().OhneMouseMove(*ohne.o().IMauer, {10, 10});
    ohne.crane().OnKlotzMouseMove(*ohne.block(Seite::Zug, 3), {10, 10});
    // None of the three move handlers moved the rope.
    QCOMPARE(ohne.o().SSeil->pos(), rope);
    QVERIFY(ohne.o().SPunkt->isHidden());
}

void CraneSteeringTest::unreachableStatesShowAFehlerBox()
{
    CraneFixture f;
    // Unloading from a train of 37.
    f.prepare(37, false);
    const auto lastBox = [&f] { return f.host.fakeDialogs.boxes.last(); };

    // A block whose tag does not name it.
    f.block(Seite::Zug, 5)->setProperty(SceneObjects::TagProperty, SceneObjects::TagBase + 6);
    // The block's tag names block 6 while it is block 5, so it cannot be identified, and a plain
    // box with this text appears.
    f.hover(5);
    QCOMPARE(f.host.fakeDialogs.boxes.size(), 1);
    QCOMPARE(lastBox().kind, MessageKind::Plain);
    QCOMPARE(lastBox().title, QStringLiteral("Fehler!!!"));
    QCOMPARE(lastBox().text, QStringLiteral("OnKlotzMouseMove(): Klotz konnte nicht identifiziert werden!"));
    QVERIFY(f.o().SPunkt->isHidden());

    // A handle that lies on no block.
    f.o().SPunkt->move(200, 100);
    // The handle is put on no block before grabbing.
    f.o().SPunkt->show();
    f.grab();
    QCOMPARE(lastBox().text, QStringLiteral("PunktMouseDown(): Klotz2 konnte nicht erkannt werden!"));
    // The failed grab leaves nothing held and the light hidden.
    QCOMPARE(f.crane().GriffKlotz(), Crane::KeinGriff);
    QVERIFY(f.o().PAmpel->isHidden());

    // A green lamp without a wagon under the rope end: the drop is abandoned.
    CraneFixture laden;
    laden.prepare(23, true);
    laden.hover(5);
    laden.grab();
    laden.dragTo(CraneFixture::OverWall, CraneFixture::DropY);
    // The lamp is forced green over the wall, where no wagon is under the rope end.
    laden.crane().setAmpel(Ampelstand::Gruen);
    laden.dropAt(CraneFixture::OverWall, CraneFixture::DropY);
    QCOMPARE(laden.host.fakeDialogs.boxes.size(), 1);
    QCOMPARE(laden.host.fakeDialogs.boxes.last().text, QStringLiteral("PunktMouseUp(): Shape konnte nicht erkannt werden!"));
    QCOMPARE(laden.crane().GriffKlotz(), Crane::KeinGriff);
    // The abandoned drop puts the blocks back: the wall keeps all 100, and block 9 returns to row
    // 9 of stack 0.
    QCOMPARE(laden.counts().KlotzAnzahl(Seite::Mauer), 100);
    QCOMPARE(laden.block(Seite::Mauer, 9)->pos(), QPoint(mauerKlotzLinks(0), mauerKlotzTop(9)));
    // The bracket of wall stack 0 shows again after the blocks return.
    QVERIFY(!laden.o().Klammern[Seite::Mauer][0]->isHidden());
}

void CraneSteeringTest::leavingDuringACarryPutsTheBlocksBack()
{
    CraneFixture f;
    f.prepare(30, false);
    // Block 13 of a train of 30 is the fourth block of the second wagon.
    f.hover(13);
    f.grab();
    f.dragTo(CraneFixture::OverWall, CraneFixture::DropY);

    // The answer check sends the train off while the pupil still holds the blocks.
    f.scene.departAfterRightResult();
    // The departure ends the carry on its own: grab cleared, handle and light hidden.
    QCOMPARE(f.crane().GriffKlotz(), Crane::KeinGriff);
    QVERIFY(f.o().SPunkt->isHidden());
    QVERIFY(f.o().PAmpel->isHidden());
    // All three tens return to their wagons, as full stacks in the ten colour.
    QCOMPARE(f.stacks(Seite::Zug), (QList<int>{10, 10, 10, 0, 0, 0, 0, 0, 0, 0}));
    for (int i = 0; i < 30; ++i) {
        // Block i stands in wagon i / 10 at row i % 10.
        QCOMPARE(f.block(Seite::Zug, i)->pos(), QPoint(f.wagonLeft(i / 10) + KlotzImWaggon, zugKlotzTop(i % 10)));
        QCOMPARE(f.color(Seite::Zug, i), QColor(ZehnerFarbe));
    }
    // A release arriving after the carry has ended moves no blocks.
    f.crane().PunktMouseUp({GriffMitte, GriffMitte});
    QCOMPARE(f.scene.movedBlocks(), 0);
}

int runCraneSteeringTest(int argc, char** argv)
{
    CraneSteeringTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CraneSteeringTest.moc"
