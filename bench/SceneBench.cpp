// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints median timings of the train-and-crane scene: one arrival tick with a full train,
// painted at scale 1 and, in a second process, at the whiteboard start's scale on a 1920 × 1080
// screen; one tick of the goal parade with all six frog children and a heart, painted; and the
// making of the scene with its 458 objects.
#include "mainwindow/MainWindow.h"
#include "platform/Clock.h"
#include "scene/GoalParade.h"
#include "scene/Scene.h"
#include "startup/Whiteboard.h"
#include "widgets/QtDialogs.h"

#include "Timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int TickRuns = 2000;
constexpr int MakeRuns = 40;
constexpr int AllChildrenPhase = 7;
constexpr int ParadePassMs = 6000;
constexpr QSize Whiteboard1080{1920, 1080};

// Time stands where the bench puts it, so that every tick finds the train somewhere else.
class BenchClock final : public Clock
{
public:
    QDateTime now() const override { return m_now; }
    int msecsOfUtcDay() const override { return m_now.time().msecsSinceStartOfDay(); }
    void wait(int ms) override { m_now = m_now.addMSecs(ms); }
    void set(const QDateTime& now) { m_now = now; }

private:
    QDateTime m_now = QDateTime::currentDateTime();
};

class SilentHost final : public SceneHost
{
public:
    Clock& clock() override { return benchClock; }
    Dialogs& dialogs() override { return boxes; } // the bench never reaches a box
    bool playSound(const QString&) override { return false; }
    void hideSymbolicButton() override {}
    void focusAnswer(bool) override {}
    void showLadders(bool) override {}
    void showSmallMenu(bool) override {}
    void departureEnded() override {}
    void quitProgram() override {}

    BenchClock benchClock;
    QtDialogs boxes;
};

void benchArrivalTick()
{
    SilentHost host;
    QWidget window;
    window.resize(792, 573);
    Scene scene(host, window);
    window.show(); // so that every move marks the panel for repainting, as on screen
    QFrame* panel = scene.objects().panel;
    // As the screen gets it: at its pixels, whatever the scale.
    const qreal scale = panel->devicePixelRatioF();
    QImage image(panel->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);

    const QDateTime start = host.benchClock.now();
    scene.showExercise(SceneExercise{100, 40, false, false, true});
    // Ticks spread over the arrival, never past its end.
    const int ticksPerArrival = Scene::ArrivalMs / Scene::TickMs;
    const auto atTick = [&](int i) { host.benchClock.set(start.addMSecs((i % ticksPerArrival) * Scene::TickMs)); };

    report(QStringLiteral("arrival tick, 100 blocks on the train, scene painted at scale %1 (%2 ticks)")
               .arg(scale, 0, 'f', 3)
               .arg(TickRuns),
           medianMilliseconds(TickRuns, atTick, [&] {
               scene.arrivalTick();
               QPainter painter(&image);
               panel->render(&painter);
           }));
    report(QStringLiteral("arrival tick alone, without painting (%1 ticks)").arg(TickRuns),
           medianMilliseconds(TickRuns, atTick, [&] { scene.arrivalTick(); }));
}

void benchParadeTick()
{
    SilentHost host;
    QWidget window;
    window.resize(792, 573);
    Scene scene(host, window);
    window.show();
    QFrame* panel = scene.objects().panel;
    QImage image(panel->size(), QImage::Format_ARGB32_Premultiplied);
    GoalParade& goal = scene.goal();

    // The train brings the yellow frog, the green one is loaded, and the passes run until all
    // six children ride.
    goal.goalReached();
    const auto advance = [&](int ms) { host.benchClock.set(host.benchClock.now().addMSecs(ms)); };
    while (scene.arriving()) {
        advance(Scene::TickMs);
        scene.arrivalTick();
    }
    const QPoint grip(40, 27);
    goal.pressGreenFrog(grip);
    goal.dragGreenFrog(grip + QPoint(400, -40));
    goal.releaseGreenFrog();
    while (goal.phase() < AllChildrenPhase || goal.tick() == 0) {
        advance(Scene::TickMs);
        goal.paradeTick();
    }

    // Ticks spread over the pass, never past its end; the hearts go round meanwhile.
    const QDateTime passStart = host.benchClock.now();
    const int ticksPerPass = ParadePassMs / GoalParade::TickMs - 1;
    const auto atTick = [&](int i) { host.benchClock.set(passStart.addMSecs((i % ticksPerPass + 1) * GoalParade::TickMs)); };
    report(QStringLiteral("parade tick, six children and a heart, scene painted (%1 ticks)").arg(TickRuns),
           medianMilliseconds(TickRuns, atTick, [&] {
               goal.paradeTick();
               QPainter painter(&image);
               panel->render(&painter);
           }));
    report(QStringLiteral("parade tick alone, without painting (%1 ticks)").arg(TickRuns),
           medianMilliseconds(TickRuns, atTick, [&] { goal.paradeTick(); }));
}

void benchMakingTheScene()
{
    SilentHost host;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<Scene> scene;
    report(QStringLiteral("scene made: panel, fixed components and %1 objects (%2 runs)")
               .arg(SceneObjects::MadeObjects)
               .arg(MakeRuns),
           medianMilliseconds(
               MakeRuns,
               [&](int) {
                   scene.reset();
                   window = std::make_unique<QWidget>();
               },
               [&] { scene = std::make_unique<Scene>(host, *window); }));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its scale once, as the application is made: the whiteboard's needs a process.
    const bool whiteboard = Whiteboard::requested(argc, argv);
    if (whiteboard)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(Whiteboard::fittingScale(Whiteboard1080, MainWindow::ClientSize)));
    QApplication app(argc, argv);
    if (whiteboard) {
        benchArrivalTick();
        return 0;
    }
    benchMakingTheScene();
    benchArrivalTick();
    QProcess whiteboardRun;
    whiteboardRun.setProcessChannelMode(QProcess::ForwardedChannels);
    whiteboardRun.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(Whiteboard::Option)});
    whiteboardRun.waitForFinished(-1);
    benchParadeTick();
    return 0;
}
