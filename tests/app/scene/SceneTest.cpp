// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SceneTests.h"

#include "SceneFixture.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace SceneLayout;

namespace {

// Captions the scene is expected to show in LDarstellung, one per direction and one when the crane
// is not allowed.
const QString Laden = QStringLiteral("Lade mit dem Kran Klötze auf den Zug!");
const QString Abladen = QStringLiteral("Nimm mit dem Kran Klötze vom Zug!");
const QString OhneKran = QStringLiteral("Der Kran steht jetzt nicht zur Verfügung!");

enum class Fahrt { Einfahrt, Abfahrt };

// One received mouse call; the defaulted comparison lets QCOMPARE check whole lists of deliveries.
struct Delivery
{
    MouseHandler handler;
    QString sender;
    QPoint pos;

    bool operator==(const Delivery&) const = default;
};

// Records every call with the sender's object name instead of the widget, so expectations can be
// written by name.
class RecordingReceiver final : public SceneMouseReceiver
{
public:
    void handle(MouseHandler handler, QWidget& sender, QPoint pos) override
    {
        deliveries.append({handler, sender.objectName(), pos});
    }

    QList<Delivery> deliveries;
};

void send(QWidget* widget, QEvent::Type type, QPoint pos)
{
    // Moves carry no button; presses and releases carry the left button both as the changed button
    // and as the held buttons. sendEvent hands the event straight to the widget, without
    // hit-testing.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class SceneTest : public QObject
{
    Q_OBJECT

private slots:
    void darstellungOffersWhatTheExerciseNeeds_data();
    void darstellungOffersWhatTheExerciseNeeds();
    void cursorsAndHandlersFollowTheDirection_data();
    void cursorsAndHandlersFollowTheDirection();
    void zeichneKloetzeOfTheWall_data();
    void zeichneKloetzeOfTheWall();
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

void SceneTest::darstellungOffersWhatTheExerciseNeeds_data()
{
    QTest::addColumn<SceneExercise>("exercise");
    QTest::addColumn<int>("trainBlocks");
    QTest::addColumn<int>("wallBlocks");
    QTest::addColumn<bool>("wallShown");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("crane");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("focus");

    const QString fertig = QStringLiteral("focusAnswer(Fertig)");
    const QString antwort = QStringLiteral("focusAnswer(EErgebnis)");
    // Level 1 loading arrives with an empty train and a full wall, no caption and the focus on
    // Fertig; every other row focuses EErgebnis.
    QTest::newRow("level 1 loading arrives empty") << SceneFixture::exercise(7, 5, true, true, true) << 0 << 100
                                                   << true << QString() << true << 0 << fertig;
    QTest::newRow("level 1 counting") << SceneFixture::exercise(13, 0, false, true, true) << 13 << 0 << false
                                      << QString() << false << 0 << antwort;
    // Only rows with the crane outside level 1 expect frames: 37 spans four stacks, hence 4.
    QTest::newRow("addition with the crane") << SceneFixture::exercise(37, 25, true, false, true) << 37 << 100 << true
                                             << Laden << true << 4 << antwort;
    QTest::newRow("subtraction with the crane") << SceneFixture::exercise(37, 12, false, false, true) << 37 << 0
                                                << true << Abladen << true << 4 << antwort;
    QTest::newRow("addition without the crane") << SceneFixture::exercise(37, 25, true, false, false) << 37 << 0
                                                << true << OhneKran << false << 0 << antwort;
    QTest::newRow("subtraction of 100 without the crane") << SceneFixture::exercise(100, 40, false, false, false)
                                                          << 100 << 0 << true << OhneKran << false << 0 << antwort;
}

void SceneTest::darstellungOffersWhatTheExerciseNeeds()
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
    f.scene.Darstellung(exercise);

    QVERIFY(f.scene.isShown());
    QVERIFY(f.scene.arriving());
    // Right after Darstellung, before any tick, the host has seen exactly these four calls in this
    // order and only the first locomotive sound.
    QCOMPARE(f.host.calls, (QStringList{QStringLiteral("hideSymbolicButton"), focus,
                                        QStringLiteral("showLadders(false)"), QStringLiteral("showSmallMenu(true)")}));
    QCOMPARE(f.host.played, QStringList{QStringLiteral("Lok1.WAV")});
    QCOMPARE(f.visibleBlocks(Seite::Zug), trainBlocks);
    QCOMPARE(f.visibleBlocks(Seite::Mauer), wallBlocks);
    QCOMPARE(!f.o().IMauer->isHidden(), wallShown);
    for (ShapeWidget* sockel : f.o().Sockel)
        QCOMPARE(!sockel->isHidden(), wallShown);
    QCOMPARE(f.o().LDarstellung->text(), caption);
    QCOMPARE(f.o().LDarstellung->palette().color(QPalette::WindowText), QColor(AnweisungFarbe));
    for (QWidget* kran : std::initializer_list<QWidget*>{f.o().SKran, f.o().SSeil, f.o().SKreis1, f.o().SKreis2, f.o().PAmpel})
        QVERIFY(kran->isHidden());
    QCOMPARE(f.shownFrames(), 0);
    QCOMPARE(f.scene.movedBlocks(), 0);

    f.arrive();
    QCOMPARE(f.host.played.last(), QStringLiteral("Lok2.WAV"));
    // Crane parts appear only after arrival and only when the exercise allows the crane; PAmpel
    // stays out of this check.
    for (QWidget* kran : std::initializer_list<QWidget*>{f.o().SKran, f.o().SSeil, f.o().SKreis1, f.o().SKreis2})
        QCOMPARE(!kran->isHidden(), crane);
    QCOMPARE(f.scene.exercise().KranErlaubt, crane);
    QCOMPARE(f.shownFrames(), frames);
    QCOMPARE(f.visibleBlocks(Seite::Zug), trainBlocks);
    // Block i rides in wagon i / 10, e.g. block 36 in wagon 3.
    for (int i = 0; i < KloetzeProSeite; ++i)
        QCOMPARE(f.block(Seite::Zug, i)->x(), f.wagonLeft(i / 10) + KlotzImWaggon);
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
    f.scene.Darstellung(SceneFixture::exercise(37, 12, addition, false, true));
    // Loading takes from the wall and drops on the train, unloading the other way round; only the
    // source side's blocks get the move handler.
    const Seite quelle = addition ? Seite::Mauer : Seite::Zug;
    const Seite ablage = addition ? Seite::Zug : Seite::Mauer;
    QCOMPARE(f.scene.counts().QuellSeite(), quelle);
    QCOMPARE(f.scene.counts().AblageSeite(), ablage);

    for (int i = 0; i < KloetzeProSeite; ++i) {
        QCOMPARE(f.scene.mouse().handlers(*f.block(quelle, i)).move, MouseHandler::OnKlotzMouseMove);
        QCOMPARE(f.scene.mouse().handlers(*f.block(ablage, i)).move, MouseHandler::OhneMouseMove);
        QCOMPARE(f.block(ablage, i)->cursor().shape(), Qt::ForbiddenCursor);
    }
    if (addition) {
        // The full wall: any block can be lifted.
        for (ShapeWidget* klotz : f.o().Kloetze[Seite::Mauer])
            QCOMPARE(klotz->cursor().shape(), Qt::PointingHandCursor);
    } else {
        // 37 on the train: its tens only whole, its ones any.
        QCOMPARE(f.block(Seite::Zug, 20)->cursor().shape(), Qt::PointingHandCursor);
        // Block 20 opens the full stack of blocks 20 to 29 and can be grabbed, block 21 inside it
        // cannot, and block 36 lies among the seven loose ones.
        QCOMPARE(f.block(Seite::Zug, 21)->cursor().shape(), Qt::ForbiddenCursor);
        QCOMPARE(f.block(Seite::Zug, 36)->cursor().shape(), Qt::PointingHandCursor);
    }

    // Loading shows the frames above everything, unloading behind the wagons.
    for (ShapeWidget* rahmen : f.o().Rahmen) {
        if (addition) {
            QVERIFY(f.zOrder(rahmen) > f.zOrder(f.o().SPunkt));
            QCOMPARE(rahmen->cursor().shape(), Qt::ForbiddenCursor);
        } else {
            QVERIFY(f.zOrder(rahmen) < f.zOrder(f.o().Waggons[0]));
            QCOMPARE(rahmen->cursor().shape(), Qt::ArrowCursor);
        }
    }
    // In both directions PAmpel and BitBtn4 stay the last two children, above the frames too.
    const QObjectList& children = f.o().PDarstellung->children();
    QCOMPARE(children.at(children.size() - 2), f.o().PAmpel);
    QCOMPARE(children.last(), f.o().BitBtn4);
}

void SceneTest::zeichneKloetzeOfTheWall_data()
{
    QTest::addColumn<bool>("addition");
    QTest::newRow("unloading only changes visibility") << false;
    QTest::newRow("loading lays the wall out anew") << true;
}

void SceneTest::zeichneKloetzeOfTheWall()
{
    QFETCH(bool, addition);

    SceneFixture f;
    f.scene.Darstellung(SceneFixture::exercise(37, 12, addition, false, true));
    // Block 3 of the wall is moved and recoloured by hand to see whether ZeichneKloetze lays the
    // wall out again or only changes visibility.
    ShapeWidget* moved = f.block(Seite::Mauer, 3);
    moved->move(500, 20);
    moved->setBrushColor(Qt::blue);

    // Twelve wall blocks make one full stack of ten and a stack of two at index 1, which the test
    // expects Teilstapel to report; only stack 0's clamp is shown.
    f.scene.counts().fill(Seite::Mauer, 12);
    f.scene.ZeichneKloetze(Seite::Mauer);

    for (int i = 0; i < KloetzeProSeite; ++i)
        QCOMPARE(!f.block(Seite::Mauer, i)->isHidden(), i < 12);
    QCOMPARE(f.scene.counts().StapelHoehe(Seite::Mauer)[0], 10);
    QCOMPARE(f.scene.counts().StapelHoehe(Seite::Mauer)[1], 2);
    QCOMPARE(f.scene.counts().Teilstapel(Seite::Mauer), 1);
    QVERIFY(!f.o().Klammern[Seite::Mauer][0]->isHidden());
    QVERIFY(f.o().Klammern[Seite::Mauer][1]->isHidden());
    if (addition) {
        QCOMPARE(moved->pos(), QPoint(mauerKlotzLinks(0), mauerKlotzTop(3)));
        QCOMPARE(moved->brushColor(), QColor(MauerKlotzFarbe));
    } else {
        QCOMPARE(moved->pos(), QPoint(500, 20));
        QCOMPARE(moved->brushColor(), QColor(Qt::blue));
    }
}

void SceneTest::trainEndsAtTheFirstTickAfterItsDuration_data()
{
    QTest::addColumn<Fahrt>("fahrt");
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<int>("halfMs");
    QTest::addColumn<int>("halfX");
    QTest::addColumn<int>("endMs");
    QTest::addColumn<int>("endX");

    // The half-way rows imply a 2800 ms arrival and a 3400 ms departure, and a ride ends on the
    // first tick strictly past its duration: 40 ms arrival ticks reach exactly 2800 still running
    // and stop at 2840, 130 ms ticks stop at 1400 + 11 * 130 = 2830, and 170 ms departure ticks
    // are still running at 3400 and stop at 3570.
    QTest::newRow("arrival, 40 ms ticks") << Fahrt::Einfahrt << 40 << 1400 << 321 << 2840 << ZugStehend;
    QTest::newRow("arrival, slow ticks") << Fahrt::Einfahrt << 130 << 1400 << 321 << 2830 << ZugStehend;
    QTest::newRow("departure, 40 ms ticks") << Fahrt::Abfahrt << 40 << 1700 << -99 << 3420 << ZugAbfahrtEnde;
    QTest::newRow("departure, slow ticks") << Fahrt::Abfahrt << 170 << 1700 << -99 << 3570 << ZugAbfahrtEnde;
}

void SceneTest::trainEndsAtTheFirstTickAfterItsDuration()
{
    QFETCH(Fahrt, fahrt);
    QFETCH(int, stepMs);
    QFETCH(int, halfMs);
    QFETCH(int, halfX);
    QFETCH(int, endMs);
    QFETCH(int, endX);

    SceneFixture f;
    f.scene.Darstellung(SceneFixture::exercise(37, 12, false, false, true));
    // For a departure the train first arrives and the host log is cleared; the right result then
    // hides the crane parts and plays the third locomotive sound.
    if (fahrt == Fahrt::Abfahrt) {
        f.arrive();
        f.host.calls.clear();
        f.scene.departAfterRightResult();
        QCOMPARE(f.host.played.last(), QStringLiteral("Lok3.WAV"));
        for (QWidget* kran : std::initializer_list<QWidget*>{f.o().SKran, f.o().SSeil, f.o().SKreis1, f.o().SKreis2})
            QVERIFY(kran->isHidden());
    }
    const QDateTime start = f.host.fakeClock.now();
    // The same pair of lambdas drives either ride, so one loop checks both.
    const auto tick = [&](int ms) { fahrt == Fahrt::Einfahrt ? f.arrivalTick(ms) : f.departureTick(ms); };
    const auto running = [&] { return fahrt == Fahrt::Einfahrt ? f.scene.arriving() : f.scene.departing(); };

    tick(halfMs);
    QCOMPARE(f.o().IZugVorne->x(), halfX);
    int elapsed = halfMs;
    while (running()) {
        tick(stepMs);
        elapsed += stepMs;
    }
    QCOMPARE(elapsed, endMs);
    QCOMPARE(f.o().IZugVorne->x(), endX);

    if (fahrt == Fahrt::Einfahrt) {
        QVERIFY(f.scene.isShown());
        QCOMPARE(f.host.played.last(), QStringLiteral("Lok2.WAV"));
    } else {
        QVERIFY(!f.scene.isShown());
        QCOMPARE(f.host.calls, (QStringList{QStringLiteral("showLadders(true)"), QStringLiteral("showSmallMenu(false)"),
                                            QStringLiteral("departureEnded")}));
        // After the ride out the host waits 500 ms on the fake clock before giving points, so the
        // points time is start + endMs + 500.
        QCOMPARE(f.host.fakeClock.waits(), QList<int>{500});
        QCOMPARE(f.host.pointsGiven, QList<QDateTime>{start.addMSecs(endMs + 500)});
    }
}

void SceneTest::delayedTicksLetTheTrainJump()
{
    SceneFixture f;
    f.scene.Darstellung(SceneFixture::exercise(37, 25, true, false, true));

    // The thread blocks past half the arrival: the next tick finds the train half-way in.
    f.host.fakeClock.wait(1400);
    f.scene.Timer1Timer();
    QCOMPARE(f.o().IZugVorne->x(), 321);
    // Wagons, first-number blocks and clamps are placed from the locomotive's position in the same
    // tick: wagon 0 sits the locomotive's width behind it.
    QCOMPARE(f.wagonLeft(0), 321 + LokGroesse.width());
    QCOMPARE(f.block(Seite::Zug, 36)->x(), f.wagonLeft(3) + KlotzImWaggon);
    QCOMPARE(f.o().Klammern[Seite::Zug][3]->x(), f.wagonLeft(3) + KlammerImWaggon);
    QCOMPARE(f.block(Seite::Zug, 37)->x(), Geparkt + KlotzImWaggon); // not part of the first number: stays
    QVERIFY(f.scene.arriving());

    // A wait far past the end finishes the ride in one tick, and the arrival sound still plays
    // only once.
    f.host.fakeClock.wait(5000);
    f.scene.Timer1Timer();
    QVERIFY(!f.scene.arriving());
    QCOMPARE(f.o().IZugVorne->x(), ZugStehend);
    QCOMPARE(f.host.played.count(QStringLiteral("Lok2.WAV")), 1);
}

void SceneTest::departureCarriesWhatEachWagonHolds()
{
    SceneFixture f;
    // The level-1 loading exercise arrives with an empty train, and the test expects Zahl1 to read
    // 0 afterwards.
    f.scene.Darstellung(SceneFixture::exercise(23, 4, true, true, true));
    f.arrive();
    QCOMPARE(f.scene.exercise().Zahl1, 0);

    // The crane loads four ones onto the empty wagon 7.
    BlockCounts& counts = f.scene.counts();
    // As the crane would: four taken from the wall, recorded on wagon 7 and shown as blocks 70 to
    // 73, wagon 7's slots.
    counts.takeFromWall(4);
    counts.loadOntoWagon(7, 4);
    for (int i = 70; i < 74; ++i)
        f.block(Seite::Zug, i)->show();
    QCOMPARE(f.scene.movedBlocks(), 4);

    const int standing = f.block(Seite::Zug, 0)->x();
    f.scene.departAfterRightResult();
    // Departure hides the wall and its blocks at once.
    QVERIFY(f.o().IMauer->isHidden());
    QCOMPARE(f.visibleBlocks(Seite::Mauer), 0);
    f.departureTick(1700);
    QCOMPARE(f.o().IZugVorne->x(), -99);
    for (int i = 70; i < 74; ++i)
        QCOMPARE(f.block(Seite::Zug, i)->x(), f.wagonLeft(7) + KlotzImWaggon);
    // Block 74 was never loaded and stays where it stood: seven wagon widths plus the chain past
    // block 0, the chain lying between wagons 4 and 5; block 0 of the empty wagon 0 stays too.
    QCOMPARE(f.block(Seite::Zug, 74)->x(), standing + 7 * WaggonGroesse.width() + KettenGroesse.width());
    QCOMPARE(f.block(Seite::Zug, 0)->x(), standing);
}

void SceneTest::wrongCraneResultBringsTheTrainBack()
{
    SceneFixture f;
    f.scene.Darstellung(SceneFixture::exercise(37, 5, true, false, true));
    f.arrive();
    // A distinctive rope position and twelve blocks off the wall, so the return can show what it
    // resets and what it keeps.
    f.o().SSeil->move(400, -100);
    f.scene.counts().takeFromWall(12);

    // As the crane reports too many blocks: the train leaves and comes back.
    f.scene.VorbereitungAbfahrt();
    f.scene.setNachAbfahrtWiederholen(true);
    f.scene.hideCrane();
    f.scene.startDeparture();
    f.depart();

    // Instead of ending, the scene starts a fresh arrival: no departureEnded, the first sound
    // again, the exercise's block counts restored, the moved count back to 0 and the return flag
    // cleared.
    QVERIFY(f.scene.isShown());
    QVERIFY(f.scene.arriving());
    QVERIFY(!f.scene.NachAbfahrtWiederholen());
    QVERIFY(!f.host.calls.contains(QStringLiteral("departureEnded")));
    QCOMPARE(f.host.played.count(QStringLiteral("Lok1.WAV")), 2);
    QCOMPARE(f.visibleBlocks(Seite::Mauer), 100);
    QCOMPARE(f.visibleBlocks(Seite::Zug), 37);
    QCOMPARE(f.scene.movedBlocks(), 0);
    QCOMPARE(f.o().SSeil->pos(), QPoint(400, -100)); // where the pupil left it
    QCOMPARE(f.o().IZugVorne->x(), Geparkt);
}

void SceneTest::answerCheckClosesTheSceneWithoutDeparture()
{
    SceneFixture f;
    f.scene.Darstellung(SceneFixture::exercise(37, 25, true, false, true));
    f.arrive();
    f.scene.setCaption(QStringLiteral("RICHTIG! Du hast 25 Klötze aufgeladen!"), QColor(128, 0, 0));
    QCOMPARE(f.o().LDarstellung->text(), QStringLiteral("RICHTIG! Du hast 25 Klötze aufgeladen!"));
    QCOMPARE(f.o().LDarstellung->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    // Closing without departure hides frames, wall and rope at once and starts no ride.
    f.scene.closeWithoutDeparture();
    QVERIFY(!f.scene.isShown());
    QCOMPARE(f.shownFrames(), 0);
    QVERIFY(f.o().IMauer->isHidden());
    QVERIFY(f.o().SSeil->isHidden());
    QVERIFY(!f.scene.departing());
}

void SceneTest::answerCheckStopsATrainThatWouldComeBack()
{
    SceneFixture f;
    f.scene.Darstellung(SceneFixture::exercise(37, 5, false, false, true));
    f.arrive();
    f.scene.counts().putOntoWall(6);
    // A wrong result sends the train out.
    f.scene.DarstellungFalsch();
    QVERIFY(f.scene.departing());
    f.departureTick(1000);

    // A second wrong answer while the train is on its way does not start the ride again.
    f.scene.DarstellungFalsch();
    f.departureTick(1000);
    // Departure follows x = 132 - (1 - cos(t / 3400 ms * pi / 2)) * 790 px, which gives -99 at
    // 1700 ms; at 2000 ms the train is where an uninterrupted ride puts it, so the second wrong
    // answer did not restart it.
    QCOMPARE(f.o().IZugVorne->x(), 132 - qRound((1 - std::cos(2.0 / 3.4 * M_PI / 2)) * 790));

    // The right result closes the scene: the train stays away and the exercise is not shown again.
    f.scene.closeWithoutDeparture();
    QVERIFY(!f.scene.departing());
    QVERIFY(!f.scene.NachAbfahrtWiederholen());
    QVERIFY(!f.scene.isShown());
}

void SceneTest::framesOutlineTheFirstNumbersStacks_data()
{
    QTest::addColumn<int>("zahl1");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    // Rows of the last, partly filled stack; the three-pixel gap counts only above five blocks.
    QTest::newRow("1 block") << 11 << 343 << 27;
    QTest::newRow("5 blocks") << 15 << 243 << 127;
    QTest::newRow("6 blocks") << 16 << 215 << 155;
    QTest::newRow("9 blocks") << 19 << 140 << 230;
    QTest::newRow("full stack") << 20 << 115 << 255;
}

void SceneTest::framesOutlineTheFirstNumbersStacks()
{
    QFETCH(int, zahl1);
    QFETCH(int, top);
    QFETCH(int, height);
    SceneFixture f;
    f.scene.Darstellung(SceneFixture::exercise(zahl1, 3, true, false, true));
    f.arrive();

    QCOMPARE(f.shownFrames(), 2);
    const ShapeWidget* fullStack = f.o().Rahmen[0];
    // Both rects use width 0 so only x, top and height are compared; frames sit 9 px in from their
    // wagon's left edge.
    QCOMPARE(QRect(fullStack->x(), fullStack->y(), 0, fullStack->height()), QRect(f.wagonLeft(0) + 9, 115, 0, 255));
    const ShapeWidget* last = f.o().Rahmen[1];
    QCOMPARE(QRect(last->x(), last->y(), 0, last->height()), QRect(f.wagonLeft(1) + 9, top, 0, height));
}

void SceneTest::quitButtonReachesTheHost()
{
    SceneFixture f;
    // Works even before any exercise is shown; the host gets its quit handler call and nothing
    // else.
    f.o().BitBtn4->click();
    QCOMPARE(f.host.calls, QStringList{QStringLiteral("BitBtnBeendenClick")});
}

void SceneTest::mouseEventsGoToTheObjectsCurrentHandler()
{
    SceneFixture f;
    RecordingReceiver receiver;
    f.scene.mouse().connectReceiver(&receiver);
    f.scene.Darstellung(SceneFixture::exercise(37, 12, false, false, true));

    send(f.block(Seite::Zug, 5), QEvent::MouseMove, {3, 4});
    send(f.block(Seite::Mauer, 5), QEvent::MouseMove, {6, 7});
    send(f.o().PDarstellung, QEvent::MouseMove, {100, 50});
    send(f.o().SPunkt, QEvent::MouseButtonPress, {12, 12});
    send(f.o().SPunkt, QEvent::MouseMove, {13, 12}); // no drag handler before the first grab
    send(f.o().SPunkt, QEvent::MouseButtonRelease, {13, 12});
    send(f.o().Waggons[2], QEvent::MouseButtonPress, {1, 1}); // no press handler at all
    // Each delivery carries the handler assigned to the object at that moment, its object name and
    // the position in the widget's own coordinates; the two events without a handler are dropped.
    QCOMPARE(receiver.deliveries, (QList<Delivery>{
                                      {MouseHandler::OnKlotzMouseMove, QStringLiteral("Kloetze[0][5]"), {3, 4}},
                                      {MouseHandler::OhneMouseMove, QStringLiteral("Kloetze[1][5]"), {6, 7}},
                                      {MouseHandler::PDarstellungMouseMove, QStringLiteral("PDarstellung"), {100, 50}},
                                      {MouseHandler::PunktMouseDown, QStringLiteral("SPunkt"), {12, 12}},
                                      {MouseHandler::PunktMouseUp, QStringLiteral("SPunkt"), {13, 12}},
                                  }));

    // Disconnecting with nullptr drops later events instead of delivering them.
    f.scene.mouse().connectReceiver(nullptr);
    send(f.block(Seite::Zug, 5), QEvent::MouseMove, {3, 4});
    QCOMPARE(receiver.deliveries.size(), 5);
}

void SceneTest::greenFrogsEventsGoToTheirOwnReceiver()
{
    SceneFixture f;
    RecordingReceiver crane;
    RecordingReceiver goal;
    f.scene.mouse().connectReceiver(&crane);
    // Only these three handlers go to goal; every other handler, the yellow frog's and the panel's
    // included, still reaches the general receiver.
    f.scene.mouse().connectReceiver({MouseHandler::IFroschSchlussGruenMouseDown, MouseHandler::IFroschSchlussGruenMouseMove,
                                     MouseHandler::IFroschSchlussGruenMouseUp},
                                    &goal);
    PictureWidget* frosch = f.o().IFroschSchlussGruen;
    send(frosch, QEvent::MouseButtonPress, {40, 27});
    send(frosch, QEvent::MouseMove, {41, 28});
    send(frosch, QEvent::MouseButtonRelease, {42, 29});
    send(f.o().IFroschSchlussGelb, QEvent::MouseMove, {5, 6});
    send(f.o().PDarstellung, QEvent::MouseMove, {100, 50});
    QCOMPARE(goal.deliveries, (QList<Delivery>{
                                  {MouseHandler::IFroschSchlussGruenMouseDown, QStringLiteral("IFroschSchlussGruen"), {40, 27}},
                                  {MouseHandler::IFroschSchlussGruenMouseMove, QStringLiteral("IFroschSchlussGruen"), {41, 28}},
                                  {MouseHandler::IFroschSchlussGruenMouseUp, QStringLiteral("IFroschSchlussGruen"), {42, 29}},
                              }));
    QCOMPARE(crane.deliveries, (QList<Delivery>{
                                   {MouseHandler::OhneMouseMove, QStringLiteral("IFroschSchlussGelb"), {5, 6}},
                                   {MouseHandler::PDarstellungMouseMove, QStringLiteral("PDarstellung"), {100, 50}},
                               }));
}

void SceneTest::goalArrivalCarriesTheYellowFrog()
{
    SceneFixture f;
    PictureWidget* gelb = f.o().IFroschSchlussGelb;
    PictureWidget* gruen = f.o().IFroschSchlussGruen;
    // As the goal sequence sets the arrival up: the green frog cannot be grabbed yet.
    f.scene.mouse().setDown(*gruen, MouseHandler::Keiner);
    f.scene.exercise().KranErlaubt = true;
    f.scene.setSchlussmodus(true);
    // In goal mode the arrival carries the yellow frog on wagon 0 instead of blocks.
    f.scene.startArrival();

    // Half way the frog rides FroschAufWaggon px into wagon 0 and the green frog still cannot be
    // grabbed; arrival gives it its press handler and shows the rope.
    f.arrivalTick(1400);
    QCOMPARE(gelb->x(), f.wagonLeft(0) + FroschAufWaggon);
    QCOMPARE(f.scene.mouse().handlers(*gruen).down, MouseHandler::Keiner);
    f.arrive();
    QCOMPARE(gelb->x(), ZugStehend + LokGroesse.width() + FroschAufWaggon);
    QCOMPARE(f.scene.mouse().handlers(*gruen).down, MouseHandler::IFroschSchlussGruenMouseDown);
    QVERIFY(!f.o().SSeil->isHidden());
    // startArrival plays no departure sound of its own, so only the arrival sound is logged.
    QCOMPARE(f.host.played, QStringList{QStringLiteral("Lok2.WAV")});
    QCOMPARE(f.block(Seite::Zug, 0)->x(), Geparkt); // no blocks on this train
    QCOMPARE(f.o().Klammern[Seite::Zug][0]->x(), Geparkt);
}

void SceneTest::movedBlocksTextSaysHowManyAndWhichWay_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("text");

    // One block takes the singular "Klotz", every other count "Klötze"; the verb follows the
    // direction.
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

// Runs every private slot; QTest::qExec returns 0 only when all of them pass.
int runSceneTest(int argc, char** argv)
{
    SceneTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SceneTest.moc"
