// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsdialog/FlatButton.h"

#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

namespace {

// These are the colours expected in the grabbed image: the face, the light bevel, black for the
// frame and dark bevel, and white for the caption.
constexpr QColor Face{52, 105, 165};
constexpr QColor Bevel{138, 162, 215};
constexpr QColor Black{0, 0, 0};
constexpr QColor White{255, 255, 255};

// The preset button of the settings dialog, on a shown window, pressed through the window as
// the platform delivers the mouse.
struct PresetButton
{
    PresetButton()
    {
        // The button is 169 by 25 at (20, 30). The pixel rows below rely on this size.
        window.resize(300, 100);
        button->setGeometry(20, 30, 169, 25);
        button->setCaption(QStringLiteral("erstes Kennen lernen"));
        window.show();
        // Mouse events sent to the window only reach the button once the window is exposed. In a
        // constructor, a failing QVERIFY only returns from it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Events go to the window, so button coordinates are shifted by the button's position. (84,
    // 12) becomes (104, 42).
    QPoint at(QPoint inButton) const { return button->pos() + inButton; }
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(window.windowHandle(), b, {}, at(p)); }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(window.windowHandle(), b, {}, at(p)); }
    void move(QPoint p) { QTest::mouseMove(window.windowHandle(), at(p)); }
    // grab() renders the widget into an image, so the checks test painted pixels rather than
    // state.
    QImage look() const { return button->grab().toImage(); }

    QWidget window;
    // The window is the parent, so it owns and deletes the button.
    FlatButton* button = new FlatButton(QStringLiteral("firstPreset"), &window);
};

// The bounding box of the caption's white pixels.
QRect captionBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == White)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class FlatButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void raisedLookHasLightAndDarkBevelsInsideABlackFrame_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        // 169 x 25: w - 1 = 168, h - 1 = 24.
        QTest::newRow("frame top left") << QPoint(0, 0) << Black;
        // The frame is the outermost pixel ring, at column 0 and 168 and at row 0 and 24.
        QTest::newRow("frame bottom right") << QPoint(168, 24) << Black;
        QTest::newRow("frame left") << QPoint(0, 12) << Black;
        // The light bevel is two pixels wide: columns 1 and 2 on the left, rows 1 and 2 at the
        // top.
        QTest::newRow("light bevel, left, column 1") << QPoint(1, 12) << Bevel;
        QTest::newRow("light bevel, left, column 2") << QPoint(2, 20) << Bevel;
        QTest::newRow("light bevel, top, row 1") << QPoint(84, 1) << Bevel;
        QTest::newRow("light bevel, top, row 2") << QPoint(160, 2) << Bevel;
        QTest::newRow("face below the top bevel") << QPoint(84, 3) << Face;
        QTest::newRow("face right of the left bevel") << QPoint(3, 12) << Face;
        // At (167, 1) and (2, 23) the dark bevel wins over the light one, so the light bevel stops
        // one pixel short of each dark edge.
        QTest::newRow("dark bevel, column w - 2") << QPoint(167, 1) << Black;
        QTest::newRow("dark bevel, row h - 2") << QPoint(2, 23) << Black;
        QTest::newRow("face left of the dark bevel") << QPoint(166, 12) << Face;
        QTest::newRow("face above the dark bevel") << QPoint(84, 22) << Face;
    }
    void raisedLookHasLightAndDarkBevelsInsideABlackFrame()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        PresetButton b;
        QCOMPARE(b.look().pixelColor(pixel), colour);
    }

    void pressedLookIsSunkWithADarkLineUnderTheTop_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("frame top left") << QPoint(0, 0) << Black;
        QTest::newRow("frame bottom right") << QPoint(168, 24) << Black;
        // When pressed, row 1 is one dark line from column 1 across, and neither bevel is drawn.
        QTest::newRow("dark line, row 1") << QPoint(84, 1) << Black;
        QTest::newRow("dark line, left end") << QPoint(1, 1) << Black;
        QTest::newRow("no light bevel at the left") << QPoint(1, 12) << Face;
        QTest::newRow("no light bevel at row 2") << QPoint(84, 2) << Face;
        QTest::newRow("no dark bevel at the right") << QPoint(167, 12) << Face;
        QTest::newRow("no dark bevel at the bottom") << QPoint(84, 23) << Face;
    }
    void pressedLookIsSunkWithADarkLineUnderTheTop()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        PresetButton b;
        // The button is pressed without being released, so it is grabbed in its pressed state.
        b.press({80, 12});
        QVERIFY(b.button->isPressed());
        QCOMPARE(b.look().pixelColor(pixel), colour);
    }

    void captionIsCentredAndShiftsTwoPixelsWhenPressed()
    {
        PresetButton b;
        const QRect raised = captionBox(b.look());
        QVERIFY(!raised.isEmpty());
        // w div 2 - text width div 2: the caption's ink lies within a pixel or two of the middle.
        QVERIFY2(qAbs(raised.center().x() - 169 / 2) <= 2, qPrintable(QString::number(raised.center().x())));
        QVERIFY2(qAbs(raised.center().y() - 25 / 2) <= 2, qPrintable(QString::number(raised.center().y())));

        b.press({80, 12});
        // Pressing moves the whole caption by exactly 2 pixels right and down, and releasing puts
        // it back exactly.
        QCOMPARE(captionBox(b.look()), raised.translated(2, 2));
        b.release({80, 12});
        QCOMPARE(captionBox(b.look()), raised);
    }

    void clickOnlyWhenReleasedOverTheButton_data()
    {
        QTest::addColumn<QPoint>("releasedAt");
        QTest::addColumn<int>("clicks");
        QTest::newRow("in the middle") << QPoint(84, 12) << 1;
        // Every pixel of the button, from (0, 0) to (168, 24), counts as over it. One pixel past
        // the right or the bottom edge does not.
        QTest::newRow("top left pixel") << QPoint(0, 0) << 1;
        QTest::newRow("bottom right pixel") << QPoint(168, 24) << 1;
        QTest::newRow("one right of it") << QPoint(169, 12) << 0;
        QTest::newRow("one below it") << QPoint(84, 25) << 0;
        QTest::newRow("far left") << QPoint(-15, 12) << 0;
    }
    void clickOnlyWhenReleasedOverTheButton()
    {
        QFETCH(QPoint, releasedAt);
        QFETCH(int, clicks);
        PresetButton b;
        QSignalSpy down(b.button, &FlatButton::mouseDown);
        QSignalSpy up(b.button, &FlatButton::mouseUp);
        QSignalSpy clicked(b.button, &FlatButton::clicked);
        b.press({84, 12});
        // The pointer is moved before the release, so the button sees where it was dropped.
        b.move(releasedAt);
        b.release(releasedAt);
        // mouseDown and mouseUp come once each wherever the release happens. Only clicked depends
        // on the place.
        QCOMPARE(down.count(), 1);
        QCOMPARE(up.count(), 1);
        QCOMPARE(clicked.count(), clicks);
        // The pressed state ends with the release, whether or not it gave a click.
        QVERIFY(!b.button->isPressed());
    }

    void draggedOffTheButtonItIsRaisedAgain()
    {
        PresetButton b;
        b.press({84, 12});
        QVERIFY(b.button->isPressed());
        // Moving 28 pixels below the top, off the button, ends the pressed state, and the light
        // bevel is drawn again.
        b.move({84, 40});
        QVERIFY(!b.button->isPressed());
        QCOMPARE(b.look().pixelColor(1, 12), Bevel);
    }

    void onlyTheLeftButtonPresses_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    void onlyTheLeftButtonPresses()
    {
        QFETCH(int, button);
        PresetButton b;
        QSignalSpy down(b.button, &FlatButton::mouseDown);
        QSignalSpy clicked(b.button, &FlatButton::clicked);
        b.press({84, 12}, Qt::MouseButton(button));
        // A right or middle press sends no mouseDown and leaves the raised look, so the release
        // gives no click either.
        QCOMPARE(down.count(), 0);
        QCOMPARE(b.look().pixelColor(1, 12), Bevel);
        b.release({84, 12}, Qt::MouseButton(button));
        QCOMPARE(clicked.count(), 0);
    }

    void switchedOffItLooksTheSameButTakesNoPress()
    {
        PresetButton b;
        const QImage raised = b.look();
        // When switched off, the button looks exactly as before, with the same image, yet ignores
        // presses. It also stays enabled in Qt's sense.
        b.button->setSwitchedOn(false);
        QSignalSpy down(b.button, &FlatButton::mouseDown);
        QSignalSpy clicked(b.button, &FlatButton::clicked);
        b.press({84, 12});
        QCOMPARE(b.look(), raised);
        b.release({84, 12});
        QCOMPARE(down.count(), 0);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(b.button->isEnabled());
    }

    void newColoursPaintTheFaceAndTheBevel()
    {
        PresetButton b;
        // setColor paints the face, checked at (84, 22), and setRaiseColor paints the light bevel,
        // checked at (1, 12).
        b.button->setColor(QColor(200, 0, 0));
        b.button->setRaiseColor(QColor(0, 200, 0));
        QCOMPARE(b.look().pixelColor(84, 22), QColor(200, 0, 0));
        QCOMPARE(b.look().pixelColor(1, 12), QColor(0, 200, 0));
    }

    void takesNoKeyboardFocusAndStartsWithItsName()
    {
        QWidget parent;
        FlatButton button(QStringLiteral("undoChanges"), &parent);
        // The caption starts as the name given to the constructor, and the size starts at 89 by
        // 23.
        QCOMPARE(button.caption(), QStringLiteral("undoChanges"));
        QCOMPARE(button.size(), QSize(89, 23));
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    }
};

int main(int argc, char** argv)
{
    // A QApplication must exist before any widget is made, so this test has its own main.
    QApplication app(argc, argv);
    FlatButtonTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FlatButtonTest.moc"
