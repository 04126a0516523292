// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SceneTests.h"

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
    // The hand keeps a reference to the fixture, so the fixture must outlive it.
    explicit Hand(CraneFixture& fixture) : f(fixture) {}

    // Adds the panel's offset to turn a panel point into a window point.
    QPoint inWindow(QPoint inPanel) const { return inPanel + f.o().PDarstellung->pos(); }
    QWindow* window() const { return f.window.windowHandle(); }

    // Through Qt's whole input path, as the platform would deliver it.
    void moveTo(QPoint inPanel) { QTest::mouseMove(window(), inWindow(inPanel)); }
    void press(QPoint inPanel) { QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(inPanel)); }
    void release(QPoint inPanel) { QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(inPanel)); }

    // Straight to the window's event handling, without repainting in between.
    void send(QEvent::Type type, QPoint inPanel)
    {
        // A move carries no changed button; a press or release names the left one.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        // held is updated before the event is built, so the buttons state of a press already
        // includes the left button and that of a release no longer does.
        if (type == QEvent::MouseButtonPress)
            held = true;
        else if (type == QEvent::MouseButtonRelease)
            held = false;
        const QPointF at(inWindow(inPanel));
        QMouseEvent event(type, at, window()->mapToGlobal(at), button, held ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window(), &event);
        // The last position is remembered so a forced release can happen where the pointer was.
        pointer = inPanel;
        if (afterEvent)
            afterEvent();
    }

    // Runs after each sent event; randomHandKeepsTheBlocksInOrder uses it to check the rules.
    std::function<void()> afterEvent;

    CraneFixture& f;
    // Tracks the button only for events sent through send, not for press and release.
    bool held = false;
    // Last panel point passed to send.
    QPoint pointer;
};

// The handle sits at a block's position, so this is the centre of the handle over that block.
QPoint centre(const QWidget* widget)
{
    return widget->pos() + QPoint(GriffMitte, GriffMitte);
}

// What must hold after every event while the train stands; empty when it does.
QString brokenRule(CraneFixture& f)
{
    // Counts and crane state are read fresh on each call, because events change them between
    // checks.
    const BlockCounts& counts = f.counts();
    const Crane& crane = f.crane();
    // A GriffKlotz of 0 or more means a carry is under way.
    const bool carrying = crane.GriffKlotz() >= 0;
    // Taking from the wall means blocks are being loaded onto the train.
    const bool loading = f.quelle() == Seite::Mauer;
    // A block is carried when it is on the source side and lies in the run from GriffKlotz that is
    // GriffAnzahl blocks long.
    const auto carried = [&](Seite s, int i) {
        return carrying && s == f.quelle() && i >= crane.GriffKlotz() && i < crane.GriffKlotz() + crane.GriffAnzahl();
    };

    for (Seite s : {Seite::Zug, Seite::Mauer}) {
        // Holds -1 when no stack on this side is partly filled, to match Teilstapel.
        int teilstapel = -1;
        int teile = 0;
        int summe = 0;
        for (int t = 0; t < StapelAnzahl; ++t) {
            const int h = counts.StapelHoehe(s)[static_cast<std::size_t>(t)];
            summe += h;
            // Partly filled means neither empty nor full; at most one such stack may exist per
            // side.
            if (h > 0 && h < StapelGroesse) {
                ++teile;
                teilstapel = t;
            }
            // A full train stack from which a carried ten was broken up shows the ones colour
            // instead of the ten colour.
            const bool geoeffnet = carrying && crane.ZehnerAufgeloest() && s == Seite::Zug && t == crane.GriffStapel();
            for (int j = 0; j < StapelGroesse; ++j) {
                // Blocks are numbered stack by stack, so row j of stack t is t * StapelGroesse +
                // j.
                const int i = t * StapelGroesse + j;
                const ShapeWidget* klotz = f.block(s, i);
                // Exactly the lowest h blocks of a stack are shown, and the rest are hidden.
                if (klotz->isHidden() != (j >= h))
                    return QStringLiteral("block %1 of side %2 shown against its stack").arg(i).arg(int(s));
                if (j >= h)
                    continue;
                // Wall blocks have their own colour; on the train a full, unopened stack shows the
                // ten colour and anything else the ones colour.
                QColor soll(s == Seite::Mauer ? MauerKlotzFarbe : (h == StapelGroesse && !geoeffnet ? ZehnerFarbe : EinerFarbe));
                // While loading under a green lamp, carried blocks already take their train
                // colour: the ten colour for a whole stack, otherwise the ones colour.
                if (loading && carried(s, i) && f.lamp(f.o().SAmpelGruen) == GreenLamp)
                    soll = QColor(crane.GriffAnzahl() == StapelGroesse ? ZehnerFarbe : EinerFarbe);
                if (klotz->brushColor() != soll)
                    return QStringLiteral("block %1 of side %2 has the wrong colour").arg(i).arg(int(s));
                // Home is the block's slot in its wagon, offset KlotzImWaggon from the wagon's
                // left edge, or its slot in the wall.
                const QPoint heim = s == Seite::Zug ? QPoint(f.wagonLeft(t) + KlotzImWaggon, zugKlotzTop(j))
                                                    : QPoint(mauerKlotzLinks(t), mauerKlotzTop(j));
                // Carried blocks follow the pointer, so only the others are held to their home.
                if (!carried(s, i) && klotz->pos() != heim)
                    return QStringLiteral("block %1 of side %2 is not at home").arg(i).arg(int(s));
            }
        }
        // The single partly filled stack found must be the one Teilstapel names.
        if (teile > 1 || counts.Teilstapel(s) != teilstapel)
            return QStringLiteral("side %1 has %2 partly filled stacks, Teilstapel %3").arg(int(s)).arg(teile).arg(counts.Teilstapel(s));
        // Stack heights must add up to the side's KlotzAnzahl.
        if (summe != counts.KlotzAnzahl(s))
            return QStringLiteral("side %1 counts %2 blocks in its stacks, KlotzAnzahl %3").arg(int(s)).arg(summe).arg(counts.KlotzAnzahl(s));
    }
    // Any message box shown also breaks the rules; its text becomes the report.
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

    // Wall block 5 carries five ones into wagon 2, which goes from 3 to 8.
    QTest::newRow("loading five ones onto 23") << true << 5 << 5 << QList<int>{10, 10, 8, 0, 0, 0, 0, 0, 0, 0};
    // Block 13 in the second full wagon takes the seven blocks from it upward, leaving 3.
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
    // The window is shown and exposed before prepare, so the events below go through a real
    // window.
    f.prepare(addition ? 23 : 30, addition);
    Hand hand(f);

    // The pointer comes over the block: the rope follows, the handle appears on it.
    hand.moveTo({500, 100});
    // QRect::bottom() is one row above the lower edge, so bottom() + 1 is the pointer's y: the
    // rope ends at the pointer.
    QCOMPARE(f.o().SSeil->geometry().bottom() + 1, 100);
    const ShapeWidget* klotz = f.block(f.quelle(), block);
    hand.moveTo(centre(klotz) + QPoint(3, -4));
    QVERIFY(!f.o().SPunkt->isHidden());
    // The handle is placed exactly on the block under the pointer, even though the pointer is off
    // centre.
    QCOMPARE(f.o().SPunkt->pos(), klotz->pos());
    // The handle lies above the block at its centre, so the press goes to the handle and not to
    // the block.
    QCOMPARE(f.o().PDarstellung->childAt(centre(klotz)), f.o().SPunkt);

    // Press on the handle and drag far in one step: the held handle still gets every move.
    hand.press(centre(klotz));
    // The press picks up the block and every block above it, as many as the row's moved.
    QCOMPARE(f.crane().GriffKlotz(), block);
    QCOMPARE(f.crane().GriffAnzahl(), moved);
    // The drop point is over wagon 2 when loading and over the wall when unloading, at the
    // fixture's drop height.
    const QPoint ziel(addition ? f.overWagon(2) : CraneFixture::OverWall, CraneFixture::DropY);
    // The in-between move passes through the middle of the way; the held handle receives it even
    // away from the handle's old place.
    hand.moveTo((centre(klotz) + ziel) / 2);
    hand.moveTo(ziel);
    // Handle and lowest carried block are both centred on the pointer.
    QCOMPARE(f.o().SPunkt->pos(), ziel - QPoint(GriffMitte, GriffMitte));
    QCOMPARE(f.block(f.quelle(), block)->pos(), ziel - QPoint(GriffMitte, GriffMitte));
    // Green means the drop will be accepted here.
    QCOMPARE(f.lamp(f.o().SAmpelGruen), GreenLamp);
    hand.release(ziel);

    // The release ends the carry, whatever it moved.
    QCOMPARE(f.crane().GriffKlotz(), Crane::KeinGriff);
    QCOMPARE(f.scene.movedBlocks(), moved);
    // The train's stacks must match the row's expected heights.
    QCOMPARE(f.stacks(Seite::Zug), train);
    QCOMPARE(brokenRule(f), QString());

    // Released, the handle no longer follows the pointer.
    hand.moveTo({500, 120});
    // The rope follows the pointer again, but the blocks stay where they were dropped.
    QCOMPARE(f.o().SSeil->geometry().bottom() + 1, 120);
    QCOMPARE(f.scene.movedBlocks(), moved);
}

void CraneMouseTest::randomHandKeepsTheBlocksInOrder_data()
{
    QTest::addColumn<bool>("addition");
    QTest::addColumn<quint32>("seed");
    // Fixed seeds make each random walk repeat exactly from run to run.
    QTest::newRow("loading") << true << 20260302u;
    QTest::newRow("unloading") << false << 4711u;
}

void CraneMouseTest::randomHandKeepsTheBlocksInOrder()
{
    QFETCH(bool, addition);
    QFETCH(quint32, seed);
    // 4000 steps spread over 8 exercises gives 500 steps each.
    constexpr int Schritte = 4000;
    constexpr int Aufgaben = 8;

    RandomGenerator random(seed);
    CraneFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    Hand hand(f);
    const QRect panel(QPoint(0, 0), PanelGeometry.size());
    // Any point of the panel.
    const auto irgendwo = [&] { return QPoint(random.next(panel.width()), random.next(panel.height())); };
    // Mostly where something happens: over the partly filled wagon, any wagon or the wall.
    const auto ziel = [&] {
        const int teilstapel = f.counts().Teilstapel(Seite::Zug);
        const int wahl = random.next(3);
        // A choice of 0 goes to the partly filled wagon when one exists; otherwise a random wagon
        // is chosen.
        const int waggon = wahl == 0 && teilstapel >= 0 ? teilstapel : random.next(StapelAnzahl);
        // Over a wagon the x varies by a draw of next(31) less 15; the third choice takes an x
        // short of the wall's right edge.
        const int x = wahl < 2 ? f.overWagon(waggon) + random.next(31) - 15 : random.next(MauerGeometrie.right());
        return QPoint(x, random.next(panel.height()));
    };

    // Checked after every single event while the train stands.
    QString fehler;
    // Only the first broken rule is kept, and none is checked while the train is leaving.
    hand.afterEvent = [&] {
        if (fehler.isEmpty() && !f.scene.departing())
            fehler = brokenRule(f);
    };
    int abfahrten = 0;
    int ablagen = 0;
    for (int aufgabe = 0; aufgabe < Aufgaben && fehler.isEmpty(); ++aufgabe) {
        // Subtraction adds 1 so the train never starts empty.
        const int zahl1 = addition ? random.next(KloetzeProSeite) : 1 + random.next(KloetzeProSeite);
        f.prepare(zahl1, addition, random.next(KloetzeProSeite + 1));
        for (int schritt = 0; schritt < Schritte / Aufgaben && fehler.isEmpty(); ++schritt) {
            const int vorher = f.scene.movedBlocks();
            // A throw of 0 to 2 moves anywhere, 3 toggles the button anywhere, and higher throws
            // aim either at a block or, while holding, at a target.
            const int wurf = random.next(10);
            if (wurf < 3) {
                hand.send(QEvent::MouseMove, irgendwo());
            } else if (wurf == 3) {
                // The press or release goes wherever the pointer happens to be, so it often misses
                // the handle.
                hand.send(hand.held ? QEvent::MouseButtonRelease : QEvent::MouseButtonPress, irgendwo());
            } else if (!hand.held) {
                // Aim at a block of the source side, then press on the handle that shows.
                const ShapeWidget* klotz = f.block(f.quelle(), random.next(KloetzeProSeite));
                if (!klotz->isHidden())
                    hand.send(QEvent::MouseMove, klotz->pos() + QPoint(random.next(KlotzSeite), random.next(KlotzSeite)));
                // A press follows only on throws of 6 or more, and only when a handle is showing.
                if (!f.o().SPunkt->isHidden() && wurf >= 6) {
                    const QPoint griff = f.o().SPunkt->pos() + QPoint(random.next(PunktGroesse), random.next(PunktGroesse));
                    hand.send(QEvent::MouseMove, griff);
                    hand.send(QEvent::MouseButtonPress, griff);
                }
            } else {
                const QPoint z = ziel();
                hand.send(QEvent::MouseMove, z);
                // A throw of 7 releases a few pixels to the side, while 8 and 9 release on the
                // spot.
                if (wurf >= 7) // released where the last move left the pointer, or a little beside it
                    hand.send(QEvent::MouseButtonRelease, wurf == 7 ? z + QPoint(random.next(9) - 4, 0) : z);
            }
            // Counts the steps that changed the number of moved blocks.
            ablagen += f.scene.movedBlocks() != vorher ? 1 : 0;

            if (f.scene.departing()) {
                // Too many blocks: the train comes back with the same exercise.
                ++abfahrten;
                // The carry is ended before departure, so the hand's state matches the scene after
                // the train returns.
                if (hand.held)
                    hand.send(QEvent::MouseButtonRelease, hand.pointer);
                f.depart();
                f.arrive();
                // The returning train has to start from zero moved blocks.
                if (f.scene.movedBlocks() != 0)
                    fehler = QStringLiteral("the train came back with blocks moved");
                // depart and arrive are not sent through the hand, so the rules are checked here
                // once more.
                hand.afterEvent();
            }
        }
        // No hold carries over into the next exercise's prepare.
        if (hand.held)
            hand.send(QEvent::MouseButtonRelease, hand.pointer);
    }
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    // The hand did get things done.
    QVERIFY(ablagen > Schritte / 100);
    // At least one too-full drop must have sent the train away.
    QVERIFY(abfahrten > 0);
}

void CraneMouseTest::renderedDragShowsTheLightOnTheTrolley_data()
{
    QTest::addColumn<int>("wallBlock");
    QTest::addColumn<QColor>("lamp");
    QTest::addColumn<QRgb>("carried");

    // A train of 23: a ten fits onto wagon 3, eight ones do not. Carried low enough that the
    // wheels show above the blocks.
    QTest::newRow("green: a ten over an empty wagon") << 0 << GreenLamp << ZehnerFarbe;
    // Eight ones do not fit, so the lamp turns red and the carried blocks keep the wall colour.
    QTest::newRow("red: eight ones over an empty wagon") << 2 << RedLamp << MauerKlotzFarbe;
}

void CraneMouseTest::renderedDragShowsTheLightOnTheTrolley()
{
    QFETCH(int, wallBlock);
    QFETCH(QColor, lamp);
    QFETCH(QRgb, carried);

    CraneFixture f;
    f.prepare(23, true);
    f.hover(wallBlock);
    f.grab();
    const QPoint ende(f.overWagon(3), 300);
    f.dragTo(ende.x(), ende.y());
    // The panel is rendered straight into an image; the window is never shown.
    const QImage image = f.o().PDarstellung->grab().toImage();

    // A row well above the carried load, where only the rope can be.
    constexpr int SeilUeberLast = 40;
    const std::array<QColor, 3> lampen{RedLamp, YellowLamp, GreenLamp};
    for (std::size_t l = 0; l < lampen.size(); ++l) {
        // The lamp's centre is the light's position plus the lamp's offset plus half the lamp's
        // size.
        const QPoint mitte = f.o().PAmpel->pos() + QPoint(LampenLinks[l], LampenTop) + QPoint(LampenGroesse, LampenGroesse) / 2;
        // Only the lamp named by the row is lit; the other two show LampOff.
        QCOMPARE(image.pixelColor(mitte), lampen[l] == lamp ? lamp : LampOff);
    }
    // The light hangs left of the wheels; the rope ends in the lowest carried block.
    QCOMPARE(image.pixelColor(f.o().SKreis1->pos() + QPoint(8, 8)), QColor(KranFarbe));
    // Half a handle to the right and one block above the rope end is inside the carried block,
    // whose colour depends on the lamp.
    QCOMPARE(image.pixelColor(ende + QPoint(GriffMitte / 2, -KlotzSeite)), QColor(carried));
    // The rope runs straight up from the rope end at its x.
    QCOMPARE(image.pixelColor(QPoint(ende.x(), SeilUeberLast)), QColor(SeilFarbe));
    // The handle is drawn in the crane colour at the rope end, on the lowest block.
    QCOMPARE(image.pixelColor(ende), QColor(KranFarbe)); // the handle on the lowest block
}

int runCraneMouseTest(int argc, char** argv)
{
    CraneMouseTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CraneMouseTest.moc"
