// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SceneFixture.h"

#include <QFrame>
#include <QtTest>

using namespace SceneLayout;

namespace {

// The names of the made objects, in the order they are made.
QStringList madeObjectNames()
{
    QStringList names;
    // Appends count names of the form name[i]; for "clamps[0]" this gives "clamps[0][0]" to
    // "clamps[0][9]", so the side index comes before the element index.
    const auto add = [&names](const QString& name, int count) {
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("%1[%2]").arg(name).arg(i);
    };
    // The counts add up to 458, the total the test compares with SceneObjects::MadeObjects; every
    // clamp and block of side 0 comes before those of side 1.
    add(QStringLiteral("groundStripes"), 7);
    add(QStringLiteral("railDots"), 201);
    add(QStringLiteral("wagons"), 10);
    add(QStringLiteral("frames"), 10);
    add(QStringLiteral("clamps[0]"), 10);
    add(QStringLiteral("blocks[0]"), 100);
    add(QStringLiteral("clamps[1]"), 10);
    add(QStringLiteral("blocks[1]"), 100);
    add(QStringLiteral("bases"), 10);
    return names;
}

QColor pixel(const QImage& image, QPoint at)
{
    return image.pixelColor(at);
}

} // namespace

class SceneDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void madeObjectsLieInCreationOrder();
    void fixedComponentsLieWhereTheyBelong();
    void placeTrainPlacesTheWholeTrain();
    void renderedSceneShowsBlocksClampsAndFrames_data();
    void renderedSceneShowsBlocksClampsAndFrames();
    void departurePaintsTheUOverOnEachWagon();
};

void SceneDrawingTest::madeObjectsLieInCreationOrder()
{
    SceneFixture f;
    const QStringList expected = madeObjectNames();
    QCOMPARE(expected.size(), SceneObjects::MadeObjects);

    QStringList made;
    // Only children whose names are in the list are kept, so other widgets lying among them don't
    // matter; what is checked is the relative order of the made objects.
    const QSet<QString> wanted(expected.begin(), expected.end());
    for (QObject* child : f.o().panel->children()) {
        if (wanted.contains(child->objectName()))
            made << child->objectName();
    }
    QCOMPARE(made, expected);

    for (Side s : {Side::Train, Side::Wall}) {
        for (int i = 0; i < BlocksPerSide; ++i) {
            ShapeWidget* block = f.block(s, i);
            // Blocks on both sides get the same tag 1000 + index, so a tag gives a block's place
            // within its side but not the side.
            QCOMPARE(block->property(SceneObjects::TagProperty).toInt(), 1000 + i);
            QCOMPARE(block->cursor().shape(), Qt::ForbiddenCursor);
            QCOMPARE(f.scene.mouse().handlers(*block).move, MouseHandler::BlockHover);
            QCOMPARE(block->size(), QSize(BlockSide, BlockSide));
        }
    }
    // One sample each of stripes, dots, frames, bases and clamps: unlike blocks, these ignore
    // mouse movement.
    for (ShapeWidget* other : {f.o().groundStripes[6], f.o().railDots[200], f.o().frames[0], f.o().bases[9],
                          f.o().clamps[Side::Wall][4]})
        QCOMPARE(f.scene.mouse().handlers(*other).move, MouseHandler::IgnoreMove);

    QCOMPARE(f.o().groundStripes[0]->geometry(), QRect(0, 389, 777, 4));
    QCOMPARE(f.o().groundStripes[6]->geometry(), QRect(0, 403, 777, 2));
    QCOMPARE(f.o().railDots[200]->geometry(), QRect(801, 389, 2, 2));
    QCOMPARE(f.o().clamps[Side::Wall][9]->pos(), QPoint(283, 168));
    QCOMPARE(f.block(Side::Wall, 95)->pos(), QPoint(280, 147));
    QCOMPARE(f.o().bases[9]->pos(), QPoint(279, 299));
    // Each wagon draws on its own picture, not on the template's.
    QVERIFY(f.o().wagons[0]->picture().constBits() != f.o().wagons[1]->picture().constBits());
    // Comparing constBits pointers shows the images share no data; implicitly shared QImage copies
    // would point at the same bytes until one of them is written to.
    QVERIFY(f.o().wagons[0]->picture().constBits() != f.o().wagonTemplate->picture().constBits());
}

void SceneDrawingTest::fixedComponentsLieWhereTheyBelong()
{
    SceneFixture f;
    QFrame* panel = f.o().panel;
    // The panel is a direct child of the fixture's window, and it starts hidden.
    QCOMPARE(panel->parentWidget(), &f.window);
    QCOMPARE(panel->geometry(), QRect(8, 162, 777, 407));
    QVERIFY(panel->isHidden());
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(0x6B, 0xAA, 0xFF));
    QCOMPARE(f.scene.mouse().handlers(*panel).move, MouseHandler::PanelHover);
    QCOMPARE(f.scene.mouse().handlers(*f.o().rope).move, MouseHandler::RopeHover);
    // The handle reacts to press and release but has no move handler at this point.
    QCOMPARE(f.scene.mouse().handlers(*f.o().handle).down, MouseHandler::HandlePress);
    QCOMPARE(f.scene.mouse().handlers(*f.o().handle).up, MouseHandler::HandleRelease);
    QCOMPARE(f.scene.mouse().handlers(*f.o().handle).move, MouseHandler::None);
    QVERIFY(f.o().wagonTemplate->isHidden());

    // Above every made object, in this order; the window controls on top.
    const QObjectList& children = panel->children();
    QStringList front;
    // The last 15 children are the front-most widgets; the loop assumes the panel has at least 15
    // children.
    for (qsizetype i = children.size() - 15; i < children.size(); ++i)
        front << children.at(i)->objectName();
    QCOMPARE(front, (QStringList{"yellowFrog", "greenFrog", "heart6", "heart5", "heart4",
                                 "frogChild1", "frogChild2", "frogChild3", "frogChild4", "frogChild5",
                                 "frogChild6", "rope", "handle", "trafficLight", "sceneQuitButton"}));
    // findChild searches by object name through all descendants, and QVERIFY2 reports the missing
    // name on failure; these widgets only have to exist, wherever they lie in the stacking order.
    for (const char* name : {"locomotive", "wagonTemplate", "wall", "craneBeam", "leftWheel", "rightWheel", "caption", "coupling",
                             "redLamp", "yellowLamp", "greenLamp", "heart1", "heart2", "heart3"})
        QVERIFY2(panel->findChild<QWidget*>(QLatin1String(name)), name);
}

void SceneDrawingTest::placeTrainPlacesTheWholeTrain()
{
    SceneFixture f;
    f.scene.placeTrain(TrainStanding);
    QList<int> lefts;
    for (PictureWidget* wagon : f.o().wagons)
        lefts << wagon->x();
    // Wagons step by 44 pixels, with an extra 10 between wagons 4 and 5 where the coupling sits:
    // 499 + 44 = 543 for the coupling, 543 + 10 = 553 for wagon 5.
    QCOMPARE(lefts, (QList<int>{323, 367, 411, 455, 499, 553, 597, 641, 685, 729}));
    QCOMPARE(f.o().coupling->x(), 543);
    QCOMPARE(f.o().wagons[9]->geometry().right(), 772);
    // From the last wagon's right edge at 772, the train spans 641 pixels back to the locomotive's
    // left edge, which puts the locomotive at 132.
    QCOMPARE(f.o().wagons[9]->geometry().right() - f.o().locomotive->x() + 1, 641);
}

void SceneDrawingTest::renderedSceneShowsBlocksClampsAndFrames_data()
{
    QTest::addColumn<bool>("addition");
    QTest::newRow("loading: frames above") << true;
    QTest::newRow("unloading: frames behind") << false;
}

void SceneDrawingTest::renderedSceneShowsBlocksClampsAndFrames()
{
    QFETCH(bool, addition);

    SceneFixture f;
    // 37 blocks fill wagons 0 to 2 and put seven in wagon 3, the stacks the frames outline.
    f.scene.showExercise(SceneFixture::exercise(37, 12, addition, false, true));
    f.arrive();
    const QImage image = f.o().panel->grab().toImage();

    const QColor sky(0x6B, 0xAA, 0xFF);
    const QColor red(Qt::red);
    const QColor blue(Qt::blue);
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    // Wagon 0 stands at 323, wagon 3 at 455.
    QCOMPARE(pixel(image, {345, 356}), red);   // bottom block of the first ten
    QCOMPARE(pixel(image, {345, 200}), red);   // top block of the first ten
    QCOMPARE(pixel(image, {477, 356}), blue);  // bottom one
    QCOMPARE(pixel(image, {477, 203}), blue);  // seventh one, above the gap
    QCOMPARE(pixel(image, {333, 356}), black); // block outline
    QCOMPARE(pixel(image, {337, 242}), black); // clamp end in the five-gap
    QCOMPARE(pixel(image, {345, 242}), sky);   // the gap between the clamp's ends
    // A full stack's frame reaches up to row 115, the one around the seven blocks only to 190, and
    // the pixel just above each must still be sky.
    QCOMPARE(pixel(image, {332, 200}), white); // left line of a full frame
    QCOMPARE(pixel(image, {345, 115}), white); // its top line
    QCOMPARE(pixel(image, {345, 114}), sky);
    QCOMPARE(pixel(image, {477, 190}), white); // top line of the frame around seven
    QCOMPARE(pixel(image, {477, 189}), sky);
    QCOMPARE(pixel(image, {345, 369}), white); // the U on the wagon closes the frame
    // 477 + 88 + 10 = 575 lies in wagon 5, which holds none of the 37 blocks, so no frame is drawn
    // there.
    QCOMPARE(pixel(image, {477 + 44 * 2 + 10, 300}), sky); // no frame over wagon 5
    // Loading starts with a full wall, unloading with an empty one.
    if (addition) {
        QCOMPARE(pixel(image, {22, 263}), white); // wall block
        QCOMPARE(pixel(image, {20, 301}), QColor(0x80, 0x80, 0x80)); // plate
    } else {
        QCOMPARE(pixel(image, {22, 263}), sky); // the wall is empty
    }
}

void SceneDrawingTest::departurePaintsTheUOverOnEachWagon()
{
    SceneFixture f;
    f.scene.showExercise(SceneFixture::exercise(37, 12, false, false, true));
    f.arrive();
    const QColor white(Qt::white);
    const QColor sky(0x6B, 0xAA, 0xFF);
    const QColor floor(0xA5, 0x00, 0x00);
    for (std::size_t t = 0; t < StackCount; ++t) {
        const QImage& canvas = f.o().wagons[t]->picture();
        // 37 fills wagons 0 to 3, so those four carry the white U of a frame on their own picture;
        // the others show the plain load space with its floor.
        const bool framed = t < 4;
        QCOMPARE(canvas.pixelColor(LoadSpaceLeft, 0), framed ? white : sky);
        QCOMPARE(canvas.pixelColor(LoadSpaceRight, LoadSpaceFloor - 1), framed ? white : sky);
        QCOMPARE(canvas.pixelColor(20, LoadSpaceFloor), framed ? white : floor);
        // Row 3 at x 20 lies inside the U, not on it, so only the sides and the floor are painted.
        QCOMPARE(canvas.pixelColor(20, 3), sky); // the load space stays open
    }
    // The template stays unpainted, which shows the U went onto each wagon's own picture.
    QCOMPARE(f.o().wagonTemplate->picture().pixelColor(LoadSpaceLeft, 0), sky);

    // Departure after a right result paints every wagon's load space back, sides in sky and floor
    // in the floor colour, and hides all frames.
    f.scene.departAfterRightResult();
    for (std::size_t t = 0; t < StackCount; ++t) {
        const QImage& canvas = f.o().wagons[t]->picture();
        QCOMPARE(canvas.pixelColor(LoadSpaceLeft, 0), sky);
        QCOMPARE(canvas.pixelColor(LoadSpaceRight, LoadSpaceFloor - 1), sky);
        QCOMPARE(canvas.pixelColor(LoadSpaceLeft, LoadSpaceFloor), floor);
        QCOMPARE(canvas.pixelColor(20, LoadSpaceFloor), floor);
    }
    QCOMPARE(f.shownFrames(), 0);
    const QImage image = f.o().panel->grab().toImage();
    // The panel pixel where the U closed the first frame before now shows the floor colour.
    QCOMPARE(image.pixelColor(345, 369), floor);
}

QTEST_MAIN(SceneDrawingTest)

#include "SceneDrawingTest.moc"
