// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whiteboard start on a classroom's 1920 × 1080 screen: every window drawn larger by the
// factor that fits the main window to the screen, and the pupil's mouse and keys acting where
// the enlarged controls are drawn. The program is started as main() starts it.

#include "Program.h"
#include "Pupil.h"

#include "mainwindow/FullScreen.h"
#include "scene/CraneRule.h"
#include "scene/SceneLayout.h"
#include "settingsdialog/SettingsDialog.h"
#include "startup/Whiteboard.h"
#include "tests/support/OffscreenScreen.h"
#include "widgets/ShapeWidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr QSize Screen{1920, 1080};
// What the desktop asked for before the start, as QT_SCALE_FACTOR.
constexpr qreal AskedFactor = 1.25;

std::function<void(SettingsModel&)> only(int level, bool addition)
{
    return [=](SettingsModel& model) {
        for (PointRow& row : model.bars)
            row.points.fill(false);
        model.levelRow(level).points.fill(true);
        model.allowAddition[level] = addition;
        model.allowSubtraction[level] = !addition;
    };
}

// The program filling the screen, as a whiteboard start shows it.
struct OnTheWhiteboard
{
    explicit OnTheWhiteboard(const std::function<void(SettingsModel&)>& settings)
        : program(Preset::SimpleExercises, settings), pupil(program)
    {
        program.startGame();
        program.window->fullScreen().enter();
        QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
    }

    qreal scale() const { return program.window->devicePixelRatioF(); }
    // Where the screen shows a point of a widget, in the screen's own pixels.
    QPoint onScreen(const QWidget* widget, QPoint at) const
    {
        return (QPointF(widget->mapTo(program.window.get(), at)) * scale()).toPoint();
    }
    // The pupil's hand on the screen's pixel, as Qt hands it to the window.
    QPoint fromScreen(QPoint pixel) const { return (QPointF(pixel) / scale()).toPoint(); }
    void click(QPoint pixel) const { QTest::mouseClick(pupil.window(), Qt::LeftButton, {}, fromScreen(pixel)); }

    Program program;
    Pupil pupil;
};

} // namespace

class WhiteboardTest : public QObject
{
    Q_OBJECT

public:
    explicit WhiteboardTest(qreal scale) : m_scale(scale) {}

private slots:
    void theFactorIsTheLargestThatFitsTheMainWindow_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1920 x 1080, by its height") << QSize(1920, 1080) << 1080.0 / 573;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << 768.0 / 573;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 2160.0 / 573;
        QTest::newRow("1024 x 768, by its width") << QSize(1024, 768) << 1024.0 / 792;
    }

    void theFactorIsTheLargestThatFitsTheMainWindow()
    {
        QFETCH(QSize, screen);
        QFETCH(qreal, scale);
        QCOMPARE(Whiteboard::fittingScale(screen, MainWindow::ClientSize), scale);
    }

    // The settings dialog, the largest window, with a title bar of the height seen on these
    // screens, stays on the screen, and the windows are not drawn much smaller for it.
    void everyWindowFitsWithItsTitleBar_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1366 x 768") << QSize(1366, 768);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
        QTest::newRow("3840 x 2160") << QSize(3840, 2160);
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        QTest::newRow("1920 x 1040 beside a panel") << QSize(1920, 1040);
    }

    void everyWindowFitsWithItsTitleBar()
    {
        QFETCH(QSize, screen);
        constexpr QSize titleAndBorders{8, 32};
        const qreal scale = Whiteboard::scaleForScreen(screen, SettingsDialog::ClientSize);
        const QSizeF framed = QSizeF(SettingsDialog::ClientSize) * scale + QSizeF(titleAndBorders);
        QVERIFY2(framed.width() <= screen.width() && framed.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(framed.width()).arg(framed.height())));
        QVERIFY(scale >= 0.9 * Whiteboard::fittingScale(screen, MainWindow::ClientSize));
    }

    // On top of a factor the desktop asked for, as on a screen it draws larger.
    void theStartScaledEveryWindowForThisScreen()
    {
        QCOMPARE(m_scale, Whiteboard::scaleForScreen(Screen / AskedFactor, SettingsDialog::ClientSize));
        QVERIFY(qAbs(QGuiApplication::primaryScreen()->devicePixelRatio() - AskedFactor * m_scale) < 1e-4);
    }

    void theMainWindowCoversTheScreenWithTheFaceCentredAndCrisp()
    {
        OnTheWhiteboard board(only(2, true));
        MainWindow& mainWindow = *board.program.window;
        QVERIFY(board.program.window->fullScreen().isOn());
        QCOMPARE(mainWindow.geometry(), QGuiApplication::primaryScreen()->geometry());

        const QImage shown = mainWindow.grab().toImage();
        // Drawn at the screen's pixels, not a stretched picture; a logical size in whole pixels
        // may miss the edge by one screen pixel.
        QVERIFY2(qAbs(shown.width() - Screen.width()) <= 1, qPrintable(QString::number(shown.width())));
        QVERIFY2(qAbs(shown.height() - Screen.height()) <= 1, qPrintable(QString::number(shown.height())));
        const QWidget* face = mainWindow.findChild<QWidget*>(QStringLiteral("face"));
        const QRect faceOnScreen(board.onScreen(face, {0, 0}), board.onScreen(face, {792, 573}));
        QVERIFY(qAbs(faceOnScreen.center().x() - Screen.width() / 2) <= 2);
        QVERIFY(qAbs(faceOnScreen.center().y() - Screen.height() / 2) <= 2);
        QVERIFY(faceOnScreen.height() >= 0.9 * Screen.height());
        // A calm background beside the face; the face as in the window.
        QCOMPARE(shown.pixelColor(10, 540), shown.pixelColor(Screen.width() - 10, 540));
        QVERIFY(shown.pixelColor(10, 540) != face->palette().color(QPalette::Window));
        QCOMPARE(shown.pixelColor(faceOnScreen.center().x(), 300), face->palette().color(QPalette::Window));
    }

    // The framed window comes back whole on the screen, title bar and all, and in its own
    // colours: boxes opened over it take them over.
    void f11LeavesAndEntersTheFullScreen()
    {
        Program program(Preset::SimpleExercises, only(2, true));
        program.startGame();
        const QColor framed = program.window->palette().color(QPalette::Window);
        program.window->fullScreen().enter();
        QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
        QWindow* window = program.window->windowHandle();

        QTest::keyClick(window, Qt::Key_F11);
        QTRY_VERIFY(!program.window->fullScreen().isOn());
        QCOMPARE(program.window->size(), MainWindow::ClientSize);
        QCOMPARE(program.window->palette().color(QPalette::Window), framed);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(program.window->pos(), available.topLeft());
        QVERIFY(program.window->height() + 32 / window->devicePixelRatio() <= available.height());

        QTest::keyClick(window, Qt::Key_F11);
        QTRY_VERIFY(program.window->fullScreen().isOn());
        QCOMPARE(program.window->geometry(), QGuiApplication::primaryScreen()->geometry());
    }

    void aPupilStartsAndScoresWhereTheControlsAreDrawn()
    {
        OnTheWhiteboard board(only(2, true));
        auto* next = board.program.find<QPushButton>(QStringLiteral("nextButton"));
        const QPoint start = board.onScreen(next, next->rect().center());
        const QImage shown = board.program.window->grab().toImage();
        QVERIFY(shown.pixelColor(start) != shown.pixelColor(10, 540)); // "S T A R T" is drawn there
        board.click(start);
        QCOMPARE(board.program.window->counters().exercisesWorked, 1);

        auto* answer = board.program.find<QLineEdit>(QStringLiteral("answerField"));
        board.click(board.onScreen(answer, answer->rect().center()));
        QCOMPARE(QApplication::focusWidget(), answer);
        board.pupil.type(QString::number(board.program.window->exercise().solution.value()));
        QCOMPARE(board.program.window->score().value(), 1);
    }

    void aBlockDraggedOnTheScreenIsLoaded()
    {
        OnTheWhiteboard board(only(1, true)); // loading: the scene opens with the exercise
        board.click(board.onScreen(board.program.find<QWidget>(QStringLiteral("nextButton")), {20, 20}));
        board.pupil.waitFor(Scene::ArrivalMs + Scene::TickMs);
        Scene& scene = board.program.window->scene();
        QVERIFY(scene.craneReady());

        const QWidget* panel = scene.objects().panel;
        const ShapeWidget* top = scene.objects().blocks[Side::Wall][99];
        const QPoint grip = top->pos() + QPoint(SceneLayout::GripCentre, SceneLayout::GripCentre);
        const QPoint wagon(scene.wagonLefts()[0] + SceneLayout::BlockInWagon + SceneLayout::GripCentre, 250);
        QWindow* window = board.pupil.window();
        QTest::mouseMove(window, board.fromScreen(board.onScreen(panel, {500, 100})));
        QTest::mouseMove(window, board.fromScreen(board.onScreen(panel, grip + QPoint(3, -4))));
        QTest::mousePress(window, Qt::LeftButton, {}, board.fromScreen(board.onScreen(panel, grip)));
        QTest::mouseMove(window, board.fromScreen(board.onScreen(panel, (grip + wagon) / 2)));
        QTest::mouseMove(window, board.fromScreen(board.onScreen(panel, wagon)));
        QTest::mouseRelease(window, Qt::LeftButton, {}, board.fromScreen(board.onScreen(panel, wagon)));
        QCOMPARE(scene.movedBlocks(), 1);
        QCOMPARE(scene.counts().stackHeights(Side::Train)[0], 1);
    }

private:
    qreal m_scale;
};

int main(int argc, char** argv)
{
    const QTemporaryDir folder;
    if (!useOffscreenScreen(Screen, folder))
        return 1;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(AskedFactor));

    const qreal scale = Whiteboard::scaleEveryWindowToFit(argc, argv, MainWindow::ClientSize.expandedTo(SettingsDialog::ClientSize));
    QApplication app(argc, argv);
    WhiteboardTest test(scale);
    return QTest::qExec(&test, argc, argv);
}

#include "WhiteboardTest.moc"
