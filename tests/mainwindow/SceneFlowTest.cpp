// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"
#include "Pupil.h"

#include "scene/Crane.h"
#include "scene/CraneRule.h"
#include "scene/Scene.h"
#include "scene/SceneLayout.h"
#include "widgets/PictureWidget.h"
#include "widgets/ShapeWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <cmath>

namespace {

// Only the given level at every point, with sound and all aids but perhaps the crane.
std::function<void(SettingsModel&)> onlyLevel(int level, bool add, bool sub, bool crane = true)
{
    // The lambda captures by value, so the returned function still holds level, add, sub and crane
    // when Program calls it after applying the preset. Every row is cleared first; then only the
    // level's row and the blocks-on-train aid are filled, so coloured digits stay off, and the
    // crane row follows the argument. Sound is switched on so that tests can compare sound.played.
    return [=](SettingsModel& model) {
        for (PointRow& row : model.bars)
            row.points.fill(false);
        model.levelRow(level).points.fill(true);
        model.bars[static_cast<std::size_t>(Aid::BlocksOnTrain)].points.fill(true);
        model.bars[static_cast<std::size_t>(Aid::Crane)].points.fill(crane);
        model.allowAddition[level] = add;
        model.allowSubtraction[level] = sub;
        model.sound = true;
    };
}

void createSoundFiles()
{
    for (const char* name : {"F1.WAV", "R1.WAV", "Lok1.WAV", "Lok2.WAV", "Lok3.WAV"})
        QFile(QString::fromLatin1(name)).open(QIODevice::WriteOnly);
}

void type(Program& program, const QString& text)
{
    // The keys go to the answer field itself rather than to the window, so this works whether or
    // not the window is shown or active, unlike Pupil::type.
    auto* answer = program.find<QLineEdit>(QStringLiteral("answerField"));
    QTest::keyClicks(answer, text);
    QTest::keyClick(answer, Qt::Key_Return);
}

// Lets the train finish its arrival.
void arrive(Program& program)
{
    // The clock moves one tick past the arrival time, and then the tick is called directly instead
    // of waiting for the scene's timer, so the train stands still when this returns.
    program.clock.advance(Scene::ArrivalMs + Scene::TickMs);
    program.window->scene().arrivalTick();
}

// Puts the blocks where a pupil with the crane would have put them.
void moveBlocks(Program& program, int moved)
{
    // The wall's count is set directly, as if the crane had moved the blocks but without any crane
    // events. In addition the moved blocks left the wall, so it keeps BlocksPerSide minus moved (3
    // moved leaves BlocksPerSide - 3). In subtraction they arrived on it, so it holds moved.
    BlockCounts& counts = program.window->scene().counts();
    counts.fill(Side::Wall, program.window->exercise().addition ? BlocksPerSide - moved : moved);
}

// The pupil's hand on the crane: lifts the top block of the source side, one at a time, and
// puts it where the traffic light allows: on the wagon that may take it, or on the wall.
void moveWithTheCrane(Program& program, int blocks)
{
    Scene& scene = program.window->scene();
    Crane& crane = scene.crane();
    constexpr QPoint middle{SceneLayout::GripCentre, SceneLayout::GripCentre};
    constexpr int overWall = 150;
    constexpr int dropY = 250;
    // One block per pass; counts is a reference to the scene's own counts, so each pass sees the
    // blocks that the last release moved.
    for (int n = 0; n < blocks; ++n) {
        const BlockCounts& counts = scene.counts();
        const Side source = counts.sourceSide();
        // The top block is the last one of the source side, at index blockCount - 1.
        ShapeWidget* top = scene.objects().blocks[source][static_cast<std::size_t>(counts.blockCount(source) - 1)];
        // The block is hovered before the handle is pressed, and the press must leave exactly one
        // block held.
        crane.hoverBlock(*top, middle);
        crane.pressHandle(*scene.objects().handle, middle);
        QCOMPARE(crane.grabbedCount(), 1);

        // Blocks taken from the train are dropped over the wall at x 150.
        int x = overWall;
        if (source == Side::Wall) {
            // Loading looks for the first wagon, counting from 0, that CraneRule lets take one
            // more block, and aims at the block's place inside that wagon plus the grip centre.
            int wagon = 0;
            while (!CraneRule::mayLoad(counts, wagon, 1))
                ++wagon;
            x = scene.wagonLefts()[static_cast<std::size_t>(wagon)] + SceneLayout::BlockInWagon + SceneLayout::GripCentre;
        }
        // The handle's position is read once, so the drag and the release get the same offset from
        // the handle to the drop point at height 250.
        const ShapeWidget* handle = scene.objects().handle;
        crane.dragHandle({x - handle->x(), dropY - handle->y()});
        crane.releaseHandle({x - handle->x(), dropY - handle->y()});
    }
}

// Takes the top block of the train and puts it down on the wall.
void unloadOneBlock(const Pupil& pupil)
{
    // This goes through real mouse events at the window, not through the crane's methods.
    Scene& scene = pupil.program.window->scene();
    const ShapeWidget* top = scene.objects().blocks[Side::Train][static_cast<std::size_t>(scene.counts().blockCount(Side::Train) - 1)];
    const QPoint grip = top->pos() + QPoint(SceneLayout::GripCentre, SceneLayout::GripCentre);
    const QPoint wall(150, 250);
    // The pointer starts far off at 500, 100 and comes in a few pixels from the grip, so it is
    // already moving over the block before the press at its grip centre.
    QTest::mouseMove(pupil.window(), pupil.inScene({500, 100}));
    QTest::mouseMove(pupil.window(), pupil.inScene(grip + QPoint(3, -4)));
    QTest::mousePress(pupil.window(), Qt::LeftButton, {}, pupil.inScene(grip));
    // The pointer passes through the middle to the wall point 150, 250, the same drop place that
    // moveWithTheCrane uses for the wall.
    QTest::mouseMove(pupil.window(), pupil.inScene((grip + wall) / 2));
    QTest::mouseMove(pupil.window(), pupil.inScene(wall));
    QTest::mouseRelease(pupil.window(), Qt::LeftButton, {}, pupil.inScene(wall));
}

} // namespace

// Each slot builds its own Program from a preset and onlyLevel. Most slots drive the scene by
// moving the fake clock and calling its tick methods, while
// rightResultWhileTheTrainLeavesEndsTheExercise goes through Pupil and the real event loop.
class SceneFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void symbolicCalculationOpensTheSceneAndTheTrainComesIn()
    {
        // At level 4 with addition, the symbolic button opens the scene, which swaps the frog
        // ladders for the small menu and brings the train with the first number's blocks; the
        // opening plays Lok1, and the finished arrival adds Lok2.
        Program program(Preset::SimpleExercises, onlyLevel(4, true, false));
        createSoundFiles();
        program.startGame();
        program.window->nextExercise();
        program.find<QPushButton>(QStringLiteral("symbolicButton"))->click();

        QVERIFY(program.shown(QStringLiteral("scenePanel")));
        QVERIFY(!program.shown(QStringLiteral("frogLadders")));
        QVERIFY(program.shown(QStringLiteral("smallMenu")));
        QVERIFY(!program.shown(QStringLiteral("symbolicButton")));
        QCOMPARE(program.window->scene().counts().blockCount(Side::Train), program.window->exercise().first);
        QCOMPARE(program.find<QLabel>(QStringLiteral("caption"))->text(), QStringLiteral("Lade mit dem Kran Klötze auf den Zug!"));
        QCOMPARE(program.sound.played, QStringList{"./Lok1.WAV"});

        arrive(program);
        QVERIFY(!program.window->scene().arriving());
        QCOMPARE(program.sound.played, (QStringList{"./Lok1.WAV", "./Lok2.WAV"}));
    }

    void rightResultWithTheRightTrainDepartsBeforeThePoint_data()
    {
        QTest::addColumn<bool>("addition");
        QTest::addColumn<bool>("oneBlock");
        QTest::addColumn<QString>("caption");
        // The singular row has no %1, so the check below uses its text as it is; the plural rows
        // get the second number filled in.
        QTest::newRow("loaded") << true << false << "RICHTIG! Du hast %1 Klötze aufgeladen!";
        QTest::newRow("unloaded") << false << false << "RICHTIG! Du hast %1 Klötze abgeladen!";
        QTest::newRow("one block unloaded") << false << true << "RICHTIG! Du hast 1 Klotz abgeladen!";
    }

    void rightResultWithTheRightTrainDepartsBeforeThePoint()
    {
        QFETCH(bool, addition);
        QFETCH(bool, oneBlock);
        QFETCH(QString, caption);
        Program program(Preset::SimpleExercises, onlyLevel(2, addition, !addition));
        createSoundFiles();
        program.startGame();
        program.window->nextExercise();
        // Exercises are redrawn until "the second number is 1" matches the row; the limit of 500
        // draws fails the test instead of looping forever.
        for (int i = 0; (program.window->exercise().second == 1) != oneBlock; ++i) {
            QVERIFY(i < 500);
            program.window->nextExercise();
        }
        // The scene is opened directly instead of through the symbolic button.
        program.window->showScene();
        arrive(program);
        const int second = program.window->exercise().second;
        moveBlocks(program, second);
        // The list is cleared after the scene's own sounds, so only the answer's sound is
        // compared.
        program.sound.played.clear();
        type(program, QString::number(program.window->exercise().solution.value()));

        auto* line = program.find<QLabel>(QStringLiteral("caption"));
        QCOMPARE(line->text(), caption.contains(QLatin1String("%1")) ? caption.arg(second) : caption);
        // The right answer's caption is drawn in dark red, RGB 128, 0, 0.
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        QVERIFY(program.window->scene().departing());
        QCOMPARE(program.sound.played, QStringList{"./Lok3.WAV"});
        QCOMPARE(program.window->score().value(), 0); // the point comes with the end of the ride
        QVERIFY(program.shown(QStringLiteral("tick")));

        // Once the departure time has passed, the departure tick closes the scene, gives the point
        // and counts it as right first time, and the ladders and the next button come back.
        program.clock.advance(Scene::DepartureMs + Scene::TickMs);
        program.window->scene().departureTick();
        QVERIFY(!program.shown(QStringLiteral("scenePanel")));
        QVERIFY(program.shown(QStringLiteral("frogLadders")));
        QVERIFY(!program.shown(QStringLiteral("smallMenu")));
        QCOMPARE(program.window->score().value(), 1);
        QCOMPARE(program.window->counters().rightFirstTime, 1);
        QVERIFY(program.shown(QStringLiteral("nextButton")));
    }

    void rightResultWithAWrongTrainClosesTheSceneAtOnce()
    {
        Program program(Preset::SimpleExercises, onlyLevel(3, true, false));
        program.startGame();
        program.window->nextExercise();
        program.window->showScene();
        arrive(program);
        // One block more than needed is set directly, so no crane move starts a departure; a right
        // typed result then closes the scene without a ride, and the point is still given.
        moveBlocks(program, program.window->exercise().second + 1);
        type(program, QString::number(program.window->exercise().solution.value()));

        QVERIFY(!program.shown(QStringLiteral("scenePanel")));
        QVERIFY(!program.window->scene().departing());
        QVERIFY(program.shown(QStringLiteral("frogLadders")));
        QCOMPARE(program.window->score().value(), 1);
        QCOMPARE(program.clock.waits(), (QList<int>{500, 500})); // before the point, and the jump
    }

    void wrongResultWithTheRightTrainIsReported()
    {
        Program program(Preset::SimpleExercises, onlyLevel(4, false, true));
        createSoundFiles();
        program.startGame();
        // With a score of 12 and point deduction on, one wrong answer should bring the score to
        // 11.
        program.window->setScore({1, 2});
        program.settings.pointDeduction = true;
        program.window->nextExercise();
        program.window->showScene();
        arrive(program);
        moveBlocks(program, program.window->exercise().second);
        program.sound.played.clear();
        // Right train, wrong number: one plain box says which half was wrong, F1 plays, a point is
        // taken, and the scene stays open with the cross.
        type(program, QString::number(program.window->exercise().solution.value() + 1));

        QCOMPARE(program.dialogs.boxes.size(), 1);
        QCOMPARE(program.dialogs.boxes.constFirst().kind, MessageKind::Plain);
        QCOMPARE(program.dialogs.boxes.constFirst().title, QStringLiteral("Falsche Eingabe !!!"));
        QCOMPARE(program.dialogs.boxes.constFirst().text,
                 QStringLiteral("Der Zug ist richtig beladen aber das eingegebene Ergebnis ist falsch."));
        QCOMPARE(program.sound.played, QStringList{"./F1.WAV"});
        QCOMPARE(program.window->score().value(), 11);
        QVERIFY(program.shown(QStringLiteral("scenePanel")));
        QVERIFY(program.shown(QStringLiteral("cross")));
    }

    void wrongResultWithoutTheCraneOnlyCostsTheError()
    {
        Program program(Preset::SimpleExercises, onlyLevel(4, true, false, false));
        createSoundFiles();
        program.startGame();
        program.window->nextExercise();
        program.window->showScene();
        // With the crane off, the caption says so as soon as the scene opens.
        QCOMPARE(program.find<QLabel>(QStringLiteral("caption"))->text(), QStringLiteral("Der Kran steht jetzt nicht zur Verfügung!"));
        arrive(program);
        program.sound.played.clear();
        // Here a wrong answer costs only the error sound and the cross; unlike the case with a
        // correctly loaded train, no box appears and the train does not leave.
        type(program, QString::number(program.window->exercise().solution.value() + 1));

        QCOMPARE(program.sound.played, QStringList{"./F1.WAV"});
        QVERIFY(program.shown(QStringLiteral("cross")));
        QVERIFY(program.shown(QStringLiteral("scenePanel")));
        QVERIFY(!program.window->scene().departing());
        QVERIFY(program.dialogs.boxes.isEmpty());
    }

    void levelOneCountingIsPlayedInTheScene()
    {
        // At level 1 with subtraction only, the first exercise opens the scene by itself, with no
        // symbolic button and an empty caption, and the train carries the first number's blocks.
        Program program(Preset::FirstAcquaintance, onlyLevel(1, false, true));
        createSoundFiles();
        program.startGame();
        program.window->nextExercise();

        QVERIFY(program.shown(QStringLiteral("scenePanel")));
        QVERIFY(!program.shown(QStringLiteral("symbolicButton")));
        const int blocks = program.window->exercise().first;
        QCOMPARE(program.window->scene().counts().blockCount(Side::Train), blocks);
        QCOMPARE(program.find<QLabel>(QStringLiteral("caption"))->text(), QString());
        arrive(program);

        type(program, QString::number(blocks + 1));
        QVERIFY(program.shown(QStringLiteral("cross")));
        QVERIFY(program.shown(QStringLiteral("scenePanel")));
        QVERIFY(program.sound.played.contains(QStringLiteral("./F1.WAV")));

        type(program, QString::number(blocks)); // the wrong answer is selected, so typing replaces it
        QVERIFY(!program.shown(QStringLiteral("scenePanel")));
        // The second attempt gives the point, but it is not counted as right first time.
        QCOMPARE(program.window->score().value(), 1);
        QCOMPARE(program.window->counters().rightFirstTime, 0);
    }

    void pupilCalculatesWithTheCrane_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("addition");
        QTest::addColumn<QString>("verb");
        // The level-1 row ends with the done button and the others with typing the result; all
        // three must give the same caption.
        QTest::newRow("addition") << 5 << true << "aufgeladen";
        QTest::newRow("subtraction") << 5 << false << "abgeladen";
        QTest::newRow("level-1 loading") << 1 << true << "aufgeladen";
    }

    void pupilCalculatesWithTheCrane()
    {
        QFETCH(int, level);
        QFETCH(bool, addition);
        QFETCH(QString, verb);
        Program program(Preset::SimpleExercises, onlyLevel(level, addition, !addition));
        createSoundFiles();
        program.startGame();
        program.window->nextExercise();
        while (program.window->exercise().first > 100 || program.window->exercise().second < 2)
            program.window->nextExercise(); // a first number the train can carry
        // At level 1 the scene opens by itself, as levelOneCountingIsPlayedInTheScene shows, so
        // only the other levels need the symbolic button.
        if (level != 1)
            program.find<QPushButton>(QStringLiteral("symbolicButton"))->click();
        arrive(program);

        const int second = program.window->exercise().second;
        // Exactly second blocks are moved by crane, one at a time, so movedBlocks must equal
        // second before the result is given.
        moveWithTheCrane(program, second);
        QCOMPARE(program.window->scene().movedBlocks(), second);
        if (level == 1)
            program.find<QPushButton>(QStringLiteral("doneButton"))->click();
        else
            type(program, QString::number(program.window->exercise().solution.value()));

        QCOMPARE(program.find<QLabel>(QStringLiteral("caption"))->text(),
                 QStringLiteral("RICHTIG! Du hast %1 Klötze %2!").arg(second).arg(verb));
        QVERIFY(program.window->scene().departing());
        // The point comes only once the departure tick has run.
        program.clock.advance(Scene::DepartureMs + Scene::TickMs);
        program.window->scene().departureTick();
        QCOMPARE(program.window->score().value(), 1);
        QVERIFY(program.shown(QStringLiteral("frogLadders")));
        QVERIFY(program.dialogs.boxes.isEmpty()); // no "Fehler!!!" on the way
    }

    void oneBlockTooManySendsTheTrainAwayAndBack()
    {
        Program program(Preset::SimpleExercises, onlyLevel(2, false, true));
        createSoundFiles();
        program.startGame();
        program.window->nextExercise();
        program.window->showScene();
        arrive(program);
        const int first = program.window->exercise().first;
        // This is one block more than the subtraction asks for: the crane moves alone send the
        // train off, and after the departure tick it arrives again with the first number's blocks
        // and no point.
        moveWithTheCrane(program, program.window->exercise().second + 1);

        QVERIFY(program.window->scene().departing()); // the train leaves with the blocks it has
        program.clock.advance(Scene::DepartureMs + Scene::TickMs);
        program.window->scene().departureTick();
        QVERIFY(program.window->scene().arriving()); // and brings the same exercise again
        QCOMPARE(program.window->scene().counts().blockCount(Side::Train), first);
        QCOMPARE(program.window->score().value(), 0);
    }

    // The train leaves after too many blocks, and the pupil types the right result before it is
    // back: the point is given once, and the solved exercise does not come back.
    void rightResultWhileTheTrainLeavesEndsTheExercise()
    {
        Program program(Preset::SimpleExercises, onlyLevel(2, false, true));
        createSoundFiles();
        // These are two more sounds this ride uses; only Lok5 is counted below.
        for (const char* name : {"Lok4.WAV", "Lok5.WAV"})
            QFile(QString::fromLatin1(name)).open(QIODevice::WriteOnly);
        program.startGame();
        program.window->show();
        QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
        Pupil pupil(program);
        Scene& scene = program.window->scene();

        // Return presses the focused start button through the window.
        QTest::keyClick(pupil.window(), Qt::Key_Return); // "S T A R T"
        while (program.window->exercise().first % 10 <= program.window->exercise().second)
            program.window->nextExercise(); // every block to unload stands on the ones' wagon
        pupil.click(QStringLiteral("symbolicButton"));
        pupil.waitFor(Scene::ArrivalMs + Scene::TickMs);
        QVERIFY(!scene.arriving());
        // The loop runs second + 1 times, one unload too many, which starts the departure and
        // marks the exercise to come back after it.
        for (int n = 0; n <= program.window->exercise().second; ++n)
            unloadOneBlock(pupil);
        QVERIFY(scene.departing());
        QVERIFY(scene.repeatAfterDeparture());

        // A wrong result on the way does not start the ride again.
        pupil.waitFor(1000);
        pupil.type(QString::number(program.window->exercise().solution.value() + 1));
        pupil.waitFor(1000);
        // The locomotive stands where this same departure puts it after two seconds of waiting,
        // one before the wrong answer and one after it. With 2.0/3.4 of the quarter cosine gone, 1
        // - cos(0.924) is about 0.397; times 790 gives 314, so x is 132 - 314 = -182. Lok5 has
        // been counted only once.
        QCOMPARE(scene.objects().locomotive->x(), 132 - qRound((1 - std::cos(2.0 / 3.4 * M_PI / 2)) * 790));
        QCOMPARE(program.sound.played.count(QStringLiteral("./Lok5.WAV")), 1);

        // The right result, typed while the train is still leaving, gives the point at once,
        // before the departure ends.
        pupil.type(QString::number(program.window->exercise().solution.value()));
        QCOMPARE(program.window->score().value(), 1);
        // When the departure ends, the scene closes instead of bringing the exercise back, the
        // tick stays shown and the focus is on the next button.
        pupil.waitFor(Scene::DepartureMs + Scene::TickMs);
        QVERIFY(!program.shown(QStringLiteral("scenePanel")));
        QVERIFY(!scene.arriving() && !scene.departing());
        QVERIFY(program.shown(QStringLiteral("frogLadders")));
        QVERIFY(program.shown(QStringLiteral("tick")));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("nextButton"));

        // The next exercise's scene is its own, and brings no second point.
        QTest::keyClick(pupil.window(), Qt::Key_Return);
        // Return has drawn the next exercise through the focused next button, and the symbolic
        // button opens its scene.
        pupil.click(QStringLiteral("symbolicButton"));
        pupil.waitFor(Scene::ArrivalMs + Scene::TickMs);
        // A fresh train carries the new first number, no moved blocks are carried over, and the
        // score stays at 1.
        QCOMPARE(scene.counts().blockCount(Side::Train), program.window->exercise().first);
        QCOMPARE(scene.movedBlocks(), 0);
        QCOMPARE(program.window->score().value(), 1);
    }

    void levelOneLoadingArrivesEmpty()
    {
        // At level 1 with addition only, the train comes in empty and the wall holds all 100
        // blocks.
        Program program(Preset::FirstAcquaintance, onlyLevel(1, true, false));
        program.startGame();
        program.window->nextExercise();
        QVERIFY(program.shown(QStringLiteral("scenePanel")));
        QCOMPARE(program.window->scene().counts().blockCount(Side::Train), 0);
        QCOMPARE(program.window->scene().counts().blockCount(Side::Wall), 100);
        QVERIFY(program.window->exercise().first >= 10); // the drawn number stays the main window's
    }
};

QTEST_MAIN(SceneFlowTest)

#include "SceneFlowTest.moc"
