// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A child who never touches the mouse calculates with the crane: the arrow keys, Space and
// Escape through Qt's whole input path, with the rules, lamps and captions of the mouse.

#include "Program.h"
#include "Pupil.h"

#include "exercise/Game.h"
#include "platform/Random.h"
#include "scene/CraneRule.h"
#include "scene/SceneLayout.h"
#include "widgets/ShapeWidget.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

std::function<void(SettingsModel&)> anyExercise(bool addition)
{
    return [=](SettingsModel& model) {
        for (PointRow& row : model.bars)
            row.points.fill(false);
        model.levelRow(6).points.fill(true);
        model.bars[static_cast<std::size_t>(Aid::BlocksOnTrain)].points.fill(true);
        model.bars[static_cast<std::size_t>(Aid::Crane)].points.fill(true);
        model.allowAddition[6] = addition;
        model.allowSubtraction[6] = !addition;
    };
}

// The keyboard-only child at the shown main window, with its scene.
struct KeyboardChild
{
    explicit KeyboardChild(bool addition) : program(Preset::SimpleExercises, anyExercise(addition)), pupil(program)
    {
        program.startGame();
        program.window->show();
        QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
    }

    // Seeds the program's random numbers so that "S T A R T" draws first ± second.
    bool startWith(int first, int second)
    {
        for (std::uint32_t seed = 0; seed < 2'000'000; ++seed) {
            RandomGenerator random(seed);
            Game game(program.settings, random);
            if (game.drawNext() && game.exercise().first == first && game.exercise().second == second) {
                processRandom().setSeed(seed);
                key(Qt::Key_Return);
                return program.window->exercise().first == first && program.window->exercise().second == second;
            }
        }
        return false;
    }

    // Tabs to "Symbolisch Rechnen", presses Enter and waits for the train.
    bool openTheScene()
    {
        for (int tabs = 0; tabs < 20 && QApplication::focusWidget()->objectName() != QLatin1String("symbolicButton"); ++tabs)
            key(Qt::Key_Tab);
        key(Qt::Key_Return);
        pupil.waitFor(Scene::ArrivalMs + Scene::TickMs);
        return scene().craneReady();
    }

    void key(int k, int times = 1) const
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(pupil.window(), Qt::Key(k));
    }

    Scene& scene() const { return program.window->scene(); }
    const BlockCounts& counts() const { return scene().counts(); }
    const ShapeWidget* handle() const { return scene().objects().handle; }
    int ropeX() const { return handle()->x() + SceneLayout::GripCentre; }
    int wagonUnderRope() const { return CraneRule::wagonUnder(ropeX(), scene().wagonLefts()); }
    // The block the handle is on: stack and height.
    QPoint handleOn() const
    {
        const Side source = counts().sourceSide();
        for (int i = 0; i < BlocksPerSide; ++i) {
            const ShapeWidget* block = scene().objects().blocks[source][static_cast<std::size_t>(i)];
            if (!handle()->isHidden() && !block->isHidden() && block->pos() == handle()->pos())
                return {i / StackSize, i % StackSize};
        }
        return {-1, -1};
    }
    // Carrying: Right until the rope is over the wagon.
    void carryOverWagon(int wagon)
    {
        for (int steps = 0; steps < StackCount && wagonUnderRope() != wagon; ++steps)
            key(Qt::Key_Right);
    }

    Program program;
    Pupil pupil;
};

} // namespace

class CraneKeysFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void addsWithTheCraneByKeyboardAlone()
    {
        KeyboardChild child(true);
        QVERIFY(child.startWith(48, 25));
        QVERIFY(child.openTheScene());
        QVERIFY(child.handle()->isHidden());

        // Two blocks complete the partly filled wagon: the handle on the wall's first stack,
        // one block down, lifted, carried over wagon 4 and put down.
        child.key(Qt::Key_Right);
        QCOMPARE(child.handleOn(), QPoint(0, 9));
        child.key(Qt::Key_Down);
        QCOMPARE(child.handleOn(), QPoint(0, 8));
        child.key(Qt::Key_Space);
        QCOMPARE(child.scene().crane().grabbedCount(), 2);
        QVERIFY(child.scene().objects().trafficLight->isVisible());
        child.carryOverWagon(3);
        QCOMPARE(child.scene().crane().light(), LampState::Red); // a full wagon
        child.carryOverWagon(4);
        QCOMPARE(child.scene().crane().light(), LampState::Green);
        child.key(Qt::Key_Space);
        QCOMPARE(child.counts().stackHeights(Side::Train)[4], 10);

        // The wall stands in order again, its ones on the last stack: a ten is lifted whole,
        // from its bottom, onto each empty wagon.
        for (const int wagon : {5, 6}) {
            QCOMPARE(child.handleOn(), QPoint(0, 0));
            child.key(Qt::Key_Up);
            QCOMPARE(child.handleOn(), QPoint(0, 0)); // no grip within a full ten
            child.key(Qt::Key_Space);
            QCOMPARE(child.scene().crane().grabbedCount(), 10);
            child.carryOverWagon(wagon);
            child.key(Qt::Key_Space);
            QCOMPARE(child.counts().stackHeights(Side::Train)[std::size_t(wagon)], 10);
        }

        // Three ones from the wall's partly filled stack onto the next empty wagon.
        child.key(Qt::Key_Right, 9); // past the last full ten to the ones
        QCOMPARE(child.handleOn(), QPoint(7, 7));
        child.key(Qt::Key_Down, 2);
        child.key(Qt::Key_Space);
        QCOMPARE(child.scene().crane().grabbedCount(), 3);
        child.carryOverWagon(7);
        QCOMPARE(child.scene().crane().light(), LampState::Green);
        child.key(Qt::Key_Space);
        QCOMPARE(child.scene().movedBlocks(), 25);

        child.pupil.type(QStringLiteral("73"));
        QCOMPARE(child.program.find<QLabel>(QStringLiteral("caption"))->text(),
                 QStringLiteral("RICHTIG! Du hast 25 Klötze aufgeladen!"));
        child.pupil.waitFor(Scene::DepartureMs + Scene::TickMs);
        QCOMPARE(child.program.window->score().value(), 1);
        QVERIFY(child.program.dialogs.boxes.isEmpty());
    }

    void subtractsByUnloadingAndOpensATen()
    {
        KeyboardChild child(false);
        QVERIFY(child.startWith(53, 27));
        QVERIFY(child.openTheScene());

        // The three ones first: while the train has them, a ten goes only whole.
        child.key(Qt::Key_Up);
        QCOMPARE(child.handleOn(), QPoint(0, 0));
        child.key(Qt::Key_Right, 5);
        QCOMPARE(child.handleOn(), QPoint(5, 2));
        child.key(Qt::Key_Down, 2);
        child.key(Qt::Key_Space);
        QCOMPARE(child.scene().crane().grabbedCount(), 3);
        child.key(Qt::Key_Left);
        QCOMPARE(child.scene().crane().light(), LampState::Green); // over the wall
        child.key(Qt::Key_Space);
        QCOMPARE(child.scene().movedBlocks(), 3);

        // Two whole tens, each from its bottom.
        for (const int wagon : {4, 3}) {
            QCOMPARE(child.handleOn(), QPoint(wagon, 9));
            child.key(Qt::Key_Down, 9);
            QCOMPARE(child.handleOn(), QPoint(wagon, 0));
            child.key(Qt::Key_Space);
            QCOMPARE(child.scene().crane().grabbedCount(), 10);
            child.key(Qt::Key_Left);
            child.key(Qt::Key_Space);
        }
        QCOMPARE(child.scene().movedBlocks(), 23);

        // Four from the top of a ten open it.
        QCOMPARE(child.handleOn(), QPoint(2, 9));
        child.key(Qt::Key_Down, 3);
        child.key(Qt::Key_Space);
        QCOMPARE(child.scene().crane().grabbedCount(), 4);
        QVERIFY(child.scene().crane().tenOpened());
        child.key(Qt::Key_Left);
        child.key(Qt::Key_Space);
        QCOMPARE(child.scene().movedBlocks(), 27);
        QCOMPARE(child.counts().blockCount(Side::Train), 26);

        child.pupil.type(QStringLiteral("26"));
        child.pupil.waitFor(Scene::DepartureMs + Scene::TickMs);
        QCOMPARE(child.program.window->score().value(), 1);
        QVERIFY(child.program.dialogs.boxes.isEmpty());
    }

    // Space where the light is not green, or Escape anywhere: the blocks go home, as after a
    // refused mouse drop.
    void refusedDropsReturnTheBlocks_data()
    {
        QTest::addColumn<int>("wagon");
        QTest::addColumn<int>("key");
        QTest::newRow("Space over a full wagon") << 0 << int(Qt::Key_Space);
        QTest::newRow("Escape over the wagon that takes them") << 4 << int(Qt::Key_Escape);
    }

    void refusedDropsReturnTheBlocks()
    {
        QFETCH(int, wagon);
        QFETCH(int, key);
        KeyboardChild child(true);
        QVERIFY(child.startWith(48, 25));
        QVERIFY(child.openTheScene());
        child.key(Qt::Key_Right);
        child.key(Qt::Key_Down);
        const ShapeWidget* lifted = child.scene().objects().blocks[Side::Wall][8];
        const QPoint home = lifted->pos();
        child.key(Qt::Key_Space);
        child.carryOverWagon(wagon);
        QVERIFY(lifted->pos() != home);

        child.key(key);
        QCOMPARE(lifted->pos(), home);
        QCOMPARE(lifted->brushColor(), child.scene().objects().blocks[Side::Wall][0]->brushColor());
        QCOMPARE(child.scene().crane().grabbedBlock(), Crane::NoGrab);
        QVERIFY(!child.scene().objects().trafficLight->isVisible());
        QCOMPARE(child.counts().blockCount(Side::Wall), 100);
        QCOMPARE(child.scene().movedBlocks(), 0);
        QVERIFY(child.program.dialogs.boxes.isEmpty());
    }

    void tooManyBlocksSendTheTrainAwayAsWithTheMouse()
    {
        KeyboardChild child(false);
        QVERIFY(child.startWith(53, 27));
        QVERIFY(child.openTheScene());
        child.key(Qt::Key_Right, 6); // the first shows the handle; the three ones, then three tens: 33 blocks
        child.key(Qt::Key_Down, 2);
        for (int n = 0; n < 4; ++n) {
            child.key(Qt::Key_Space);
            child.key(Qt::Key_Left);
            child.key(Qt::Key_Space);
            if (n < 3)
                child.key(Qt::Key_Down, 9);
        }
        QCOMPARE(child.program.find<QLabel>(QStringLiteral("caption"))->text(),
                 QStringLiteral("FEHLER! Du hast 33 Klötze abgeladen!"));
        QVERIFY(child.scene().departing());
        QVERIFY(!child.scene().craneReady());
        child.key(Qt::Key_Right); // the crane is gone: the keys do nothing
        QVERIFY(child.scene().objects().handle->isHidden());
    }

    // The answer field keeps its own keys while the crane is ready: digits, Backspace, Enter.
    void theAnswerFieldKeepsDigitsBackspaceAndEnter()
    {
        KeyboardChild child(true);
        QVERIFY(child.startWith(48, 25));
        QVERIFY(child.openTheScene());
        auto* answer = child.program.find<QLineEdit>(QStringLiteral("answerField"));
        QCOMPARE(QApplication::focusWidget(), answer);
        child.key(Qt::Key_7);
        child.key(Qt::Key_Left); // the crane's, not the field's cursor
        child.key(Qt::Key_4);
        QCOMPARE(answer->text(), QStringLiteral("74"));
        child.key(Qt::Key_Backspace);
        child.key(Qt::Key_3);
        QCOMPARE(answer->text(), QStringLiteral("73"));
        QVERIFY(!child.scene().objects().handle->isHidden());
    }

    // Left and Right visit every stack that holds blocks, the last one too, and come back.
    void leftAndRightReachEveryStackWithBlocks_data()
    {
        QTest::addColumn<bool>("addition");
        QTest::newRow("loading from the wall") << true;
        QTest::newRow("unloading the train") << false;
    }
    void leftAndRightReachEveryStackWithBlocks()
    {
        QFETCH(bool, addition);
        KeyboardChild child(addition);
        QVERIFY(addition ? child.startWith(48, 25) : child.startWith(73, 25));
        QVERIFY(child.openTheScene());
        QList<int> withBlocks;
        const std::array<int, StackCount>& heights = child.counts().stackHeights(child.counts().sourceSide());
        for (int stack = 0; stack < StackCount; ++stack) {
            if (heights[static_cast<std::size_t>(stack)] > 0)
                withBlocks.append(stack);
        }
        QVERIFY(withBlocks.size() > 2);

        child.key(Qt::Key_Left); // shows the handle
        QList<int> visited{child.handleOn().x()};
        for (int step = 0; step < StackCount; ++step) {
            child.key(Qt::Key_Right);
            if (child.handleOn().x() != visited.last())
                visited.append(child.handleOn().x());
        }
        QCOMPARE(visited, withBlocks);
        for (int step = 0; step < StackCount; ++step)
            child.key(Qt::Key_Left);
        QCOMPARE(child.handleOn().x(), withBlocks.first());
    }

    // A window over the main window has the keys: the crane does not move behind it.
    void theCraneRestsWhileAModalWindowIsOpen()
    {
        KeyboardChild child(true);
        QVERIFY(child.startWith(48, 25));
        QVERIFY(child.openTheScene());
        QDialog box(child.program.window.get());
        box.setModal(true);
        box.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &box);

        // Delivered to the main window itself, as nothing in Qt stops a key sent there.
        for (const int key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Right})
            QTest::keyClick(child.program.window.get(), Qt::Key(key));
        QVERIFY(child.handle()->isHidden());
        QCOMPARE(child.scene().crane().grabbedCount(), 0);

        box.close();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        child.key(Qt::Key_Right);
        QVERIFY(!child.handle()->isHidden());
    }
};

QTEST_MAIN(CraneKeysFlowTest)

#include "CraneKeysFlowTest.moc"
