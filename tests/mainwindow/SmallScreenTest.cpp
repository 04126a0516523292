// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whiteboard start on an old projector's 640 × 480 screen, smaller than the main window.
// Qt draws nothing smaller than its own size, so the start scales nothing; the full screen
// shows the whole face smaller, and the pupil works in it where it is drawn.

#include "Program.h"
#include "Pupil.h"

#include "infowindow/InfoWindow.h"
#include "introwindow/IntroWindow.h"
#include "mainwindow/FullScreen.h"
#include "settingsdialog/SettingsDialog.h"
#include "startup/Whiteboard.h"
#include "tests/support/OffscreenScreen.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

// Also given to useOffscreenScreen in main, so the tests run on a screen of this size.
constexpr QSize Screen{640, 480};

// All point rows are cleared, then level 2 allows only addition. Any exercise can then be answered
// by typing its solution's digits.
void onlyLevelTwo(SettingsModel& model)
{
    for (PointRow& row : model.bars)
        row.points.fill(false);
    model.levelRow(2).points.fill(true);
    model.allowAddition[2] = true;
    model.allowSubtraction[2] = false;
}

} // namespace

class SmallScreenTest : public QObject
{
    Q_OBJECT

public:
    explicit SmallScreenTest(qreal scale) : m_scale(scale) {}

private slots:
    // On this screen the start leaves both the computed factor and the device pixel ratio at 1.
    void theStartScalesNothingBelowQtsOwnSize()
    {
        QCOMPARE(m_scale, 1.0);
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    }

    void theWholeMainWindowIsShownSmallerAndWorks()
    {
        Program program(Preset::SimpleExercises, onlyLevelTwo);
        program.startGame();
        auto* next = program.find<QPushButton>(QStringLiteral("nextButton"));
        auto* answer = program.find<QLineEdit>(QStringLiteral("answerField"));
        const QWidget* tensLadder = program.find<QWidget>(QStringLiteral("tensLadder"));
        QVERIFY(next && answer && tensLadder);
        FullScreen& fullScreen = program.window->fullScreen();
        fullScreen.enter();
        QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
        QCOMPARE(program.window->geometry(), QRect(QPoint(0, 0), Screen));

        // All of the face on the screen, as large as fits.
        QCOMPARE(fullScreen.faceScale(), std::min(640.0 / 792, 480.0 / 573));
        const QRect face(fullScreen.mapFromFace({0, 0}), fullScreen.mapFromFace({792, 573}));
        // A QRect built from two corner points includes both of them. The screen rectangle is
        // therefore widened by one so that the far corner may lie on its edge.
        QVERIFY2(QRect(QPoint(0, 0), Screen).adjusted(0, 0, 1, 1).contains(face), qPrintable(QStringLiteral("%1 %2 %3 %4")
                     .arg(face.x()).arg(face.y()).arg(face.width()).arg(face.height())));
        // At least one side of the face must reach across the screen, within a pixel.
        QVERIFY(face.width() >= Screen.width() - 1 || face.height() >= Screen.height() - 1);

        // Drawn: the red ladder and "S T A R T" where they are shown.
        QTest::qWait(50);
        const QImage shown = program.window->grab().toImage();
        const QPoint start = fullScreen.mapFromFace(next->mapTo(next->window(), next->rect().center()));
        const QPoint besideStart = fullScreen.mapFromFace(next->mapTo(next->window(), QPoint(next->width() / 2, -30)));
        // The button's centre and a point 30 face pixels above it must differ in colour, which
        // shows the button is drawn where the mapping puts it.
        QVERIFY(shown.pixelColor(start) != shown.pixelColor(besideStart));
        const QPoint ladder = fullScreen.mapFromFace(tensLadder->mapTo(tensLadder->window(), tensLadder->rect().center()));
        int red = 0;
        // Scans 40 pixels either side of the ladder's centre row for a strongly red pixel.
        for (int x = ladder.x() - 40; x <= ladder.x() + 40; ++x) {
            const QColor pixel = shown.pixelColor(x, ladder.y());
            red += pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
        }
        QVERIFY2(red > 0, "no red ladder beam");

        // Clicked and typed where it is shown.
        QWindow* window = program.window->windowHandle();
        QTest::mouseClick(window, Qt::LeftButton, {}, start);
        QCOMPARE(program.window->counters().exercisesWorked, 1);
        QTest::mouseClick(window, Qt::LeftButton, {}, fullScreen.mapFromFace(answer->mapTo(answer->window(), answer->rect().center())));
        QVERIFY(answer->hasFocus());
        for (const QChar digit : QString::number(program.window->exercise().solution.value()))
            QTest::keyClick(window, digit.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(program.window->score().value(), 1);

        // F11 gives the window its face back, at its own size.
        QTest::keyClick(window, Qt::Key_F11);
        // Leaving full screen does not finish at once, so the check is retried.
        QTRY_VERIFY(!fullScreen.isOn());
        QCOMPARE(fullScreen.faceScale(), 1.0);
        // The same button object comes back, so the face's widgets are kept while switching.
        QCOMPARE(program.window->findChild<QPushButton*>(QStringLiteral("nextButton")), next);
        QCOMPARE(program.window->size(), MainWindow::ClientSize);
        QCOMPARE(fullScreen.mapFromFace({0, 0}), QPoint(0, 0));
    }

    // The settings, the information window and the film are larger than this screen, too.
    void everyWindowIsShownWholeAndWorks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // clicked in its middle, it gives the signal
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("settings") << "settingsDialog" << "soundBox" << QByteArray(SIGNAL(clicked()));
        QTest::newRow("information") << "infoWindow" << "tabs" << QByteArray(SIGNAL(tabBarClicked(int)));
        QTest::newRow("film") << "introWindow" << "endButton" << QByteArray(SIGNAL(clicked()));
    }
    // The three windows are built alone on fakes, with no main window. Each must hold a
    // QGraphicsView named smallerView whose first scene item is a proxy for the real content.
    void everyWindowIsShownWholeAndWorks()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QByteArray, signal);
        FakeClock clock;
        FakeDialogs dialogs;
        SettingsModel model;
        SettingsFile file(model, dialogs, clock);
        IntroWindow intro(clock, 3);
        InfoWindow info(dialogs, intro);
        SettingsDialog settings(model, file, dialogs);
        const std::map<QString, QWidget*> windows{
            {QStringLiteral("settingsDialog"), &settings}, {QStringLiteral("infoWindow"), &info}, {QStringLiteral("introWindow"), &intro}};
        QWidget& shown = *windows.at(window);
        const auto* view = shown.findChild<QGraphicsView*>(QStringLiteral("smallerView"));
        QVERIFY(view);
        const auto* standIn = qgraphicsitem_cast<QGraphicsProxyWidget*>(view->scene()->items().value(0));
        QVERIFY(standIn);
        QWidget* target = standIn->widget()->findChild<QWidget*>(control);
        QVERIFY(target);

        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        const QRect space = QGuiApplication::primaryScreen()->availableGeometry();
        // The 8 and 32 pixels leave room for the borders and the title bar.
        QVERIFY2(shown.width() + 8 <= space.width() && shown.height() + 32 <= space.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
        QVERIFY(space.contains(shown.geometry()));

        // The target's centre in its own top-level widget is taken as a scene point. It is mapped
        // through the view and then into the shown window.
        const QPoint middle = view->mapTo(&shown, view->mapFromScene(target->mapTo(target->window(), target->rect().center())));
        QSignalSpy clicks(target, signal.constData());
        QTest::mouseClick(shown.windowHandle(), Qt::LeftButton, {}, middle);
        QCOMPARE(clicks.size(), 1);
    }

private:
    qreal m_scale;
};

// The offscreen screen is set up before QApplication exists, and the test returns 1 if that fails.
// The factor is computed before QApplication too, for the larger of the main window and the
// settings dialog.
int main(int argc, char** argv)
{
    const QTemporaryDir folder;
    if (!useOffscreenScreen(Screen, folder))
        return 1;

    const qreal scale = Whiteboard::scaleEveryWindowToFit(argc, argv, MainWindow::ClientSize.expandedTo(SettingsDialog::ClientSize));
    QApplication app(argc, argv);
    SmallScreenTest test(scale);
    return QTest::qExec(&test, argc, argv);
}

#include "SmallScreenTest.moc"
