// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SceneTests.h"

#include "SceneFixture.h"

#include <QFrame>
#include <QtTest>

using namespace SceneLayout;

namespace {

// The names of the made objects, in the order they are made.
QStringList madeObjectNames()
{
    // Builds each name as "base[index]", so the clamp and block groups, whose bases already carry
    // the side index, come out as e.g. "Kloetze[1][5]"; the counts add up to 7 + 201 + 10 + 10 +
    // 10 + 100 + 10 + 100 + 10 = 458, which the test checks against SceneObjects::MadeObjects.
    QStringList names;
    const auto add = [&names](const QString& name, int count) {
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("%1[%2]").arg(name).arg(i);
    };
    add(QStringLiteral("Bodenstreifen"), 7);
    add(QStringLiteral("Schienenpunkte"), 201);
    add(QStringLiteral("Waggons"), 10);
    add(QStringLiteral("Rahmen"), 10);
    add(QStringLiteral("Klammern[0]"), 10);
    add(QStringLiteral("Kloetze[0]"), 100);
    add(QStringLiteral("Klammern[1]"), 10);
    add(QStringLiteral("Kloetze[1]"), 100);
    add(QStringLiteral("Sockel"), 10);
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
    void zugpositionPlacesTheWholeTrain();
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
    const QSet<QString> wanted(expected.begin(), expected.end());
    // Only children with a made name are kept, so the panel's fixed widgets don't disturb the
    // comparison; the made objects must keep exactly the listed relative order.
    for (QObject* child : f.o().PDarstellung->children()) {
        if (wanted.contains(child->objectName()))
            made << child->objectName();
    }
    QCOMPARE(made, expected);

    // Every block on both sides starts with tag 1000 plus its index, the forbidden cursor, the
    // block move handler and a square KlotzSeite size, whatever the exercise.
    for (Seite s : {Seite::Zug, Seite::Mauer}) {
        for (int i = 0; i < KloetzeProSeite; ++i) {
            ShapeWidget* klotz = f.block(s, i);
            QCOMPARE(klotz->property(SceneObjects::TagProperty).toInt(), 1000 + i);
            QCOMPARE(klotz->cursor().shape(), Qt::ForbiddenCursor);
            QCOMPARE(f.scene.mouse().handlers(*klotz).move, MouseHandler::OnKlotzMouseMove);
            QCOMPARE(klotz->size(), QSize(KlotzSeite, KlotzSeite));
        }
    }
    // Made objects other than blocks get OhneMouseMove, sampled at the last strip, the last rail
    // point, a frame, the last base and a wall clamp.
    for (ShapeWidget* other : {f.o().Bodenstreifen[6], f.o().Schienenpunkte[200], f.o().Rahmen[0], f.o().Sockel[9],
                          f.o().Klammern[Seite::Mauer][4]})
        QCOMPARE(f.scene.mouse().handlers(*other).move, MouseHandler::OhneMouseMove);

    // Sample geometries at the first and last strip, the last rail point and the far end of the
    // wall side's clamps, blocks and bases.
    QCOMPARE(f.o().Bodenstreifen[0]->geometry(), QRect(0, 389, 777, 4));
    QCOMPARE(f.o().Bodenstreifen[6]->geometry(), QRect(0, 403, 777, 2));
    QCOMPARE(f.o().Schienenpunkte[200]->geometry(), QRect(801, 389, 2, 2));
    QCOMPARE(f.o().Klammern[Seite::Mauer][9]->pos(), QPoint(283, 168));
    QCOMPARE(f.block(Seite::Mauer, 95)->pos(), QPoint(280, 147));
    QCOMPARE(f.o().Sockel[9]->pos(), QPoint(279, 299));
    // Each wagon draws on its own picture, not on the template's.
    QVERIFY(f.o().Waggons[0]->picture().constBits() != f.o().Waggons[1]->picture().constBits());
    // A wagon must not share its pixels with the hidden template picture Image8 either.
    QVERIFY(f.o().Waggons[0]->picture().constBits() != f.o().Image8->picture().constBits());
}

void SceneDrawingTest::fixedComponentsLieWhereTheyBelong()
{
    SceneFixture f;
    QFrame* panel = f.o().PDarstellung;
    QCOMPARE(panel->parentWidget(), &f.window);
    QCOMPARE(panel->geometry(), QRect(8, 162, 777, 407));
    QVERIFY(panel->isHidden());
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(0x6B, 0xAA, 0xFF));
    QCOMPARE(f.scene.mouse().handlers(*panel).move, MouseHandler::PDarstellungMouseMove);
    QCOMPARE(f.scene.mouse().handlers(*f.o().SSeil).move, MouseHandler::SSeilMouseMove);
    QCOMPARE(f.scene.mouse().handlers(*f.o().SPunkt).down, MouseHandler::PunktMouseDown);
    QCOMPARE(f.scene.mouse().handlers(*f.o().SPunkt).up, MouseHandler::PunktMouseUp);
    QCOMPARE(f.scene.mouse().handlers(*f.o().SPunkt).move, MouseHandler::Keiner);
    QVERIFY(f.o().Image8->isHidden());

    // Above every made object, in this order; the window controls on top.
    const QObjectList& children = panel->children();
    QStringList front;
    // The last 15 children are the front of the stacking order, since later child widgets are
    // painted above earlier ones.
    for (qsizetype i = children.size() - 15; i < children.size(); ++i)
        front << children.at(i)->objectName();
    QCOMPARE(front, (QStringList{"IFroschSchlussGelb", "IFroschSchlussGruen", "IHerz6", "IHerz5", "IHerz4",
                                 "IFroschKind1", "IFroschKind2", "IFroschKind3", "IFroschKind4", "IFroschKind5",
                                 "IFroschKind6", "SSeil", "SPunkt", "PAmpel", "BitBtn4"}));
    // These fixed widgets only have to exist somewhere under the panel, not at a given stacking
    // position.
    for (const char* name : {"IZugVorne", "Image8", "IMauer", "SKran", "SKreis1", "SKreis2", "LDarstellung", "IKette",
                             "SAmpelRot", "SAmpelGelb", "SAmpelGruen", "IHerz1", "IHerz2", "IHerz3"})
        QVERIFY2(panel->findChild<QWidget*>(QLatin1String(name)), name);
}

void SceneDrawingTest::zugpositionPlacesTheWholeTrain()
{
    SceneFixture f;
    f.scene.Zugposition(ZugStehend);
    QList<int> lefts;
    for (PictureWidget* waggon : f.o().Waggons)
        lefts << waggon->x();
    // Wagons stand 44 px apart, except that the chain IKette at 543 sits after wagon 4 (499 + 44)
    // and pushes wagon 5 on to 553, ten pixels further; wagon 9 then ends at 729 + 44 - 1 = 772.
    QCOMPARE(lefts, (QList<int>{323, 367, 411, 455, 499, 553, 597, 641, 685, 729}));
    QCOMPARE(f.o().IKette->x(), 543);
    QCOMPARE(f.o().Waggons[9]->geometry().right(), 772);
    // The train from the locomotive's front to wagon 9's right edge spans 641 px, which puts
    // IZugVorne at 772 - 641 + 1 = 132, the locomotive 323 - 132 = 191 px wide.
    QCOMPARE(f.o().Waggons[9]->geometry().right() - f.o().IZugVorne->x() + 1, 641);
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
    // The first number, 37, fills stacks 0 to 2 and seven blocks of stack 3, so frames are
    // expected on wagons 0 to 3 only.
    f.scene.Darstellung(SceneFixture::exercise(37, 12, addition, false, true));
    f.arrive();
    const QImage image = f.o().PDarstellung->grab().toImage();

    // Each probe x is a wagon's left edge plus 22: 345 hits wagon 0 at 323, 477 wagon 3 at 455,
    // and 477 + 44 * 2 + 10 = 575 wagon 5 at 553, past the chain.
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
    QCOMPARE(pixel(image, {332, 200}), white); // left line of a full frame
    QCOMPARE(pixel(image, {345, 115}), white); // its top line
    // The row just above each top line must still be sky, which pins the frame tops to the pixel:
    // 115 over a full stack, 190 over a stack of seven.
    QCOMPARE(pixel(image, {345, 114}), sky);
    QCOMPARE(pixel(image, {477, 190}), white); // top line of the frame around seven
    QCOMPARE(pixel(image, {477, 189}), sky);
    QCOMPARE(pixel(image, {345, 369}), white); // the U on the wagon closes the frame
    QCOMPARE(pixel(image, {477 + 44 * 2 + 10, 300}), sky); // no frame over wagon 5
    // Only loading fills the wall with blocks and shows the plate; unloading starts with the wall
    // empty.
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
    f.scene.Darstellung(SceneFixture::exercise(37, 12, false, false, true));
    f.arrive();
    const QColor white(Qt::white);
    const QColor sky(0x6B, 0xAA, 0xFF);
    const QColor floor(0xA5, 0x00, 0x00);
    // Before departure the four framed wagons carry the U in white at the load space's sides and
    // floor row; the other wagons show sky at the sides and the floor colour on the floor row.
    for (std::size_t t = 0; t < StapelAnzahl; ++t) {
        const QImage& canvas = f.o().Waggons[t]->picture();
        const bool framed = t < 4;
        QCOMPARE(canvas.pixelColor(LadeLinks, 0), framed ? white : sky);
        QCOMPARE(canvas.pixelColor(LadeRechts, LadeBoden - 1), framed ? white : sky);
        QCOMPARE(canvas.pixelColor(20, LadeBoden), framed ? white : floor);
        QCOMPARE(canvas.pixelColor(20, 3), sky); // the load space stays open
    }
    // Painting the U on the wagons leaves the template Image8 untouched.
    QCOMPARE(f.o().Image8->picture().pixelColor(LadeLinks, 0), sky);

    // After departure every wagon's picture is back to sky at the sides and floor colour below, no
    // frame is shown, and the grabbed panel shows floor at (345, 369), where the U closed wagon
    // 0's frame before.
    f.scene.departAfterRightResult();
    for (std::size_t t = 0; t < StapelAnzahl; ++t) {
        const QImage& canvas = f.o().Waggons[t]->picture();
        QCOMPARE(canvas.pixelColor(LadeLinks, 0), sky);
        QCOMPARE(canvas.pixelColor(LadeRechts, LadeBoden - 1), sky);
        QCOMPARE(canvas.pixelColor(LadeLinks, LadeBoden), floor);
        QCOMPARE(canvas.pixelColor(20, LadeBoden), floor);
    }
    QCOMPARE(f.shownFrames(), 0);
    const QImage image = f.o().PDarstellung->grab().toImage();
    QCOMPARE(image.pixelColor(345, 369), floor);
}

// Runs every private slot of the test object; QTest::qExec returns 0 only when all of them pass.
int runSceneDrawingTest(int argc, char** argv)
{
    SceneDrawingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SceneDrawingTest.moc"
