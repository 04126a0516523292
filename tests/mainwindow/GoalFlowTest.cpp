// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"
#include "Pupil.h"

#include "scene/GoalParade.h"
#include "scene/Scene.h"
#include "widgets/PictureWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace {

// Level 2 addition at every point, worked in the head: the hundredth point comes from the
// answer field.
std::function<void(SettingsModel&)> headArithmetic(bool sound)
{
    // Like the level 2 setup in the focus tests, every bar is cleared and only the level 2 row is
    // filled. Here the sound flag is set too, and the password and point deduction are left as
    // they are.
    return [=](SettingsModel& model) {
        for (PointRow& row : model.bars)
            row.points.fill(false);
        model.levelRow(2).points.fill(true);
        model.allowAddition[2] = true;
        model.allowSubtraction[2] = false;
        model.sound = sound;
    };
}

void createSoundFiles()
{
    // Empty files in the working directory are enough. The expected paths below are relative to
    // it, and each temporary QFile closes at the end of its statement.
    for (const char* name : {"R1.WAV", "F1.WAV", "Fanfare.WAV", "Lok1.WAV", "Lok2.WAV", "Lok3.WAV", "Lok4.WAV",
                             "Lok5.WAV", "Lok6.WAV"})
        QFile(QString::fromLatin1(name)).open(QIODevice::WriteOnly);
}

// At 99 points the pupil answers one exercise right.
void gainTheHundredthPoint(Program& program)
{
    // Setting 99 and drawing a fresh exercise means one right answer, typed and confirmed with
    // Return, brings the score to 100.
    program.window->setScore(Score::fromValue(99));
    program.window->nextExercise();
    auto* answer = program.find<QLineEdit>(QStringLiteral("answerField"));
    QTest::keyClicks(answer, QString::number(program.window->exercise().solution.value()));
    QTest::keyClick(answer, Qt::Key_Return);
}

} // namespace

class GoalFlowTest : public QObject
{
    Q_OBJECT

private slots:
    // All sound files lie beside the program. With Sound off only the fanfare of the hundredth
    // point plays; the goal train and the parade stay silent.
    void soundOffLeavesOnlyTheFanfareOfTheHundredthPoint_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QStringList>("played");

        // This is the full expected sequence for the run, in order. With sound on the fanfare is
        // heard twice; with sound off it is the only entry.
        QTest::newRow("Sound on") << true
                                  << QStringList{"./R1.WAV", "./Fanfare.WAV", "./Lok1.WAV", "./Lok2.WAV",
                                                 "./Fanfare.WAV", "./Lok5.WAV", "./Lok6.WAV", "./Lok6.WAV"};
        QTest::newRow("Sound off") << false << QStringList{"./Fanfare.WAV"};
    }

    void soundOffLeavesOnlyTheFanfareOfTheHundredthPoint()
    {
        QFETCH(bool, sound);
        QFETCH(QStringList, played);
        Program program(Preset::GeneralExercises, headArithmetic(sound));
        createSoundFiles();
        program.startGame();
        gainTheHundredthPoint(program);
        QCOMPARE(program.window->score().value(), 100);
        // The pause after the hundredth point is expected to be 3000 ms.
        QCOMPARE(program.clock.waits().constLast(), 3000);
        QVERIFY(program.shown(QStringLiteral("goalPanel")));
        QVERIFY(program.shown(QStringLiteral("scenePanel")));

        Scene& scene = program.window->scene();
        GoalParade& goal = scene.goal();
        // The test drives the scene by hand: the clock moves past the arrival by one tick, and the
        // arrival tick is called directly.
        program.clock.advance(Scene::ArrivalMs + Scene::TickMs);
        scene.arrivalTick();
        // The grip lies inside the frog. The drag moves it 400 right and 40 up from there, and the
        // release is expected to start the parade.
        const QPoint grip(40, 27);
        goal.pressGreenFrog(grip);
        goal.dragGreenFrog(grip + QPoint(400, -40));
        goal.releaseGreenFrog();
        QVERIFY(goal.parading());
        // The loop ticks the parade until it reaches phase 3 and that phase has ticked at least
        // once. It has no limit of its own.
        while (goal.phase() < 3 || goal.tick() == 0) {
            program.clock.advance(Scene::TickMs);
            goal.paradeTick();
        }
        QCOMPARE(program.sound.played, played);
    }

    // The goal panel as the pupil sees it: every label's ink navy, the first-attempt count red
    // and bold. The ink is the pixel that stands out most from the label's background.
    void goalPanelWritesNavyWithTheCountInRed()
    {
        Program program(Preset::GeneralExercises, headArithmetic(false));
        program.startGame();
        program.window->show();
        gainTheHundredthPoint(program);
        auto* panel = program.find<QWidget>(QStringLiteral("goalPanel"));
        QVERIFY(!panel->isHidden());
        const QImage seen = panel->grab().toImage();
        // Logical coordinates are scaled to image pixels: at ratio 2, the logical point (10, 5)
        // reads pixel (20, 10).
        const qreal ratio = seen.devicePixelRatio();

        const QColor navy(0, 0, 128);
        const QColor red(255, 0, 0);
        for (int n = 1; n <= 8; ++n) {
            const QString name = QStringLiteral("resultLine%1").arg(n);
            const auto* label = panel->findChild<QLabel*>(name);
            const QRect area(label->mapTo(panel, QPoint(0, 0)), label->size());
            // The label's top-left pixel is taken as its background.
            const QColor background = seen.pixelColor(QPoint(area.left(), area.top()) * ratio);
            QColor ink = background;
            int inkDistance = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor pixel = seen.pixelColor(QPoint(x, y) * ratio);
                    // The distance is summed over the colour channels. A white background against
                    // navy gives 255 + 255 + 127 = 637. Because the comparison is strict, the
                    // first pixel at the greatest distance is kept.
                    const int distance = std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green())
                                         + std::abs(pixel.blue() - background.blue());
                    if (distance > inkDistance) {
                        ink = pixel;
                        inkDistance = distance;
                    }
                }
            }
            // The colour is compared exactly, so the most distant pixel must be the pure ink: red
            // for the fifth line and navy for all others.
            QVERIFY2(ink == (n == 5 ? red : navy), qPrintable(name + QStringLiteral(" is written in ") + ink.name()));
        }
        QVERIFY(panel->findChild<QLabel*>(QStringLiteral("resultLine5"))->font().bold());
    }

    // The pupil gains the hundredth point, loads the green frog with the mouse, watches the
    // parade begin and ends the program with "Programm Beenden", which asks nothing.
    void pupilLoadsTheFrogAndEndsTheProgram()
    {
        // Sound is on, and the window is shown and active so the pupil's mouse input reaches it.
        Program program(Preset::GeneralExercises, headArithmetic(true));
        program.startGame();
        program.window->show();
        QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
        Pupil pupil(program);

        gainTheHundredthPoint(program);
        QVERIFY(program.shown(QStringLiteral("goalPanel")));
        QVERIFY(!program.shown(QStringLiteral("frogLadders")));
        Scene& scene = program.window->scene();
        PictureWidget* frog = scene.objects().greenFrog;
        QVERIFY(scene.arriving());
        QVERIFY(!frog->isHidden());
        // The grip is taken from the frog's starting place. It is reused for the second drag
        // because the failed first drag leaves the frog there.
        const QPoint grip = frog->pos() + QPoint(40, 27);
        const QPoint overWagon2(460, 227);

        pupil.drag(grip, overWagon2); // too early: the train is still coming
        // A drag during the arrival leaves the frog at its starting position.
        QCOMPARE(frog->pos(), QPoint(10, 250));
        pupil.waitFor(Scene::ArrivalMs + Scene::TickMs);
        QVERIFY(!scene.arriving());

        pupil.drag(grip, overWagon2);
        // Once the train has arrived, the same drag drops the frog on the wagon, and the parade
        // and the scene's quit button appear.
        QCOMPARE(frog->pos(), QPoint(416, 315));
        QVERIFY(program.shown(QStringLiteral("sceneQuitButton")));
        QVERIFY(scene.goal().parading());
        pupil.waitFor(Scene::TickMs);
        QVERIFY(scene.goal().tick() > 0);
        // After one tick exactly one heart is visible.
        int hearts = 0;
        for (const PictureWidget* heart : scene.objects().hearts)
            hearts += heart->isHidden() ? 0 : 1;
        QCOMPARE(hearts, 1);

        pupil.click(QStringLiteral("sceneQuitButton"));
        QVERIFY(!program.window->isVisible());
        // Ending the program from the scene asks no question and shows no message box.
        QVERIFY(program.dialogs.questions.isEmpty());
        QVERIFY(program.dialogs.boxes.isEmpty());
    }
};

QTEST_MAIN(GoalFlowTest)

#include "GoalFlowTest.moc"
