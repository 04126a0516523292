// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/SceneObjects.h"

#include "assets/PictureNames.h"
#include "scene/MouseWiring.h"
#include "scene/SceneLayout.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/PictureWidget.h"
#include "widgets/ShapeWidget.h"
#include "widgets/Widgets.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace SceneLayout;

namespace {

// Builds the hidden scene panel and every widget in it. Most movable widgets start at x Parked,
// and the green frog starts on the wall. Each widget is registered with MouseWiring under the
// handler for its move, press or release. The constructor makes fixed components, goal components,
// then the train and wall objects; because later siblings stack above earlier ones, the blocks and
// bases end up above the frogs and crane. bringToFront then raises the frogs, three hearts, frog
// children, rope, handle and controls back over them. The traffic light and quit button end on
// top.
constexpr QRgb Black = qRgb(0, 0, 0);

// Heart 1 (the largest) to heart 6, as HeartPlaces places them.
constexpr std::array<const char*, 6> heartPictures{Pictures::Heart1, Pictures::Heart2, Pictures::Heart3,
                                                Pictures::Heart4, Pictures::Heart5, Pictures::Heart6};

// Object names with one index, such as "railDots[3]".
QString indexed(const char* name, std::size_t i)
{
    return QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i);
}

// Object names with the side as its integer value and then the index, such as "clamps[<side>][4]".
QString indexed(const char* name, Side s, std::size_t i)
{
    return QStringLiteral("%1[%2][%3]").arg(QLatin1String(name)).arg(static_cast<int>(s)).arg(i);
}

// The widget takes the picture's device-independent size, so a picture rendered at a device pixel
// ratio of 2 still covers its logical size on the panel.
PictureWidget* placePicture(QWidget* parent, const QString& name, const QImage& picture, QPoint position)
{
    auto* image = new PictureWidget(parent);
    image->setObjectName(name);
    image->setPicture(picture);
    image->setGeometry(QRect(position, picture.deviceIndependentSize().toSize()));
    return image;
}

// Renders the picture file at the geometry's size and the parent's device pixel ratio, then places
// it at the geometry's top-left corner.
PictureWidget* makePicture(QWidget* parent, const QString& name, const char* path, QRect geometry)
{
    return placePicture(parent, name, PictureWidget::renderPicture(QString::fromLatin1(path), geometry.size(), parent->devicePixelRatioF()),
                       geometry.topLeft());
}

// Unless given, the outline is black and one pixel wide.
ShapeWidget* makeShape(QWidget* parent, const QString& name, ShapeWidget::Kind kind, QRect geometry, QRgb fill,
                  QRgb pen = Black, int penWidth = 1)
{
    auto* shape = new ShapeWidget(parent, kind);
    shape->setObjectName(name);
    shape->setGeometry(geometry);
    shape->setBrushColor(QColor(fill));
    shape->setPenColor(QColor(pen));
    shape->setPenWidth(penWidth);
    return shape;
}

// The brush is set to the pen colour but then cleared, so only the border is painted.
ShapeWidget* makeOutline(QWidget* parent, const QString& name, QRect geometry, QRgb pen, int penWidth)
{
    ShapeWidget* shape = makeShape(parent, name, ShapeWidget::Kind::Rectangle, geometry, pen, pen, penWidth);
    shape->setBrushClear(true);
    return shape;
}

} // namespace

SceneObjects::SceneObjects(QWidget& window, MouseWiring& mouse)
{
    // The panel stays hidden until the scene shows it; over bare panel the mouse handler is
    // PanelHover.
    panel = new QFrame(&window);
    panel->setObjectName(QStringLiteral("scenePanel"));
    panel->setGeometry(PanelGeometry);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    setBackground(panel, QColor(Sky));
    panel->hide();
    mouse.watch(*panel);
    mouse.setMove(*panel, MouseHandler::PanelHover);

    makeFixedComponents(mouse);
    makeGoalComponents(mouse);
    makeObjects(mouse);
    bringToFront();
}

void SceneObjects::makeFixedComponents(MouseWiring& mouse)
{
    wall = makePicture(panel, QStringLiteral("wall"), Pictures::Wall, WallGeometry);
    // Hidden and never placed on the panel: it only holds the wagon picture that each wagon copies
    // in makeObjects, so it must exist before that runs.
    wagonTemplate = makePicture(panel, QStringLiteral("wagonTemplate"), Pictures::Wagon, {QPoint(Parked, WagonTop), WagonSize});
    wagonTemplate->hide();
    locomotive = makePicture(panel, QStringLiteral("locomotive"), Pictures::Locomotive, {QPoint(Parked, LocomotiveTop), LocomotiveSize});
    coupling = makePicture(panel, QStringLiteral("coupling"), Pictures::Coupling, {QPoint(Parked, CouplingTop), CouplingSize});

    craneBeam = makeShape(panel, QStringLiteral("craneBeam"), ShapeWidget::Kind::Rectangle, CraneGeometry, CraneColour);
    // Both wheels start parked at the top of the panel and share one size.
    const QRect wheel(Parked, 0, CraneWheelSize, CraneWheelSize);
    leftWheel = makeShape(panel, QStringLiteral("leftWheel"), ShapeWidget::Kind::Circle, wheel, CraneColour);
    rightWheel = makeShape(panel, QStringLiteral("rightWheel"), ShapeWidget::Kind::Circle, wheel, CraneColour);
    rope = makeShape(panel, QStringLiteral("rope"), ShapeWidget::Kind::Rectangle, {QPoint(Parked, 0), RopeSize}, RopeColour);
    handle = makeShape(panel, QStringLiteral("handle"), ShapeWidget::Kind::Circle,
                       {Parked, 0, HandleSize, HandleSize}, CraneColour);
    // The handle is hidden and, while shown, points with a hand cursor.
    handle->setCursor(Qt::PointingHandCursor);
    handle->hide();

    caption = new QLabel(panel);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setGeometry(CaptionGeometry);
    caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont font = uiFont(FontSize::Pt10, true);
    // The pixel size replaces the point size of the UI font, so the caption text is CaptionFont
    // pixels high on every screen.
    font.setPixelSize(CaptionFont);
    caption->setFont(font);
    setTextColor(caption, QColor(InstructionColour));

    trafficLight = new QFrame(panel);
    trafficLight->setObjectName(QStringLiteral("trafficLight"));
    trafficLight->setGeometry({QPoint(Parked, 0), TrafficLightSize});
    trafficLight->hide();
    // The traffic light's face has no border (pen width 0) and the button colour of the palette.
    // It is made first so the three lamps drawn after it lie above it.
    makeShape(trafficLight, QStringLiteral("trafficLightFrame"), ShapeWidget::Kind::Rectangle, {QPoint(0, 0), TrafficLightSize},
              trafficLight->palette().color(QPalette::Button).rgb(), 0, 0);
    // The lamps sit side by side at x 3, 33 and 63 inside the traffic light, all starting in the
    // off colour.
    const auto lampShape = [this](const char* name, std::size_t i) {
        return makeShape(trafficLight, QLatin1String(name), ShapeWidget::Kind::Circle,
                         {LampLefts[i], LampTop, LampSize, LampSize}, LampOffColour);
    };
    redLamp = lampShape("redLamp", 0);
    yellowLamp = lampShape("yellowLamp", 1);
    greenLamp = lampShape("greenLamp", 2);

    // Scenery swallows pointer moves, so moving over it does not trigger the panel or rope hover.
    for (QWidget* scenery : std::initializer_list<QWidget*>{locomotive, wall, leftWheel, rightWheel, craneBeam, caption, coupling}) {
        mouse.watch(*scenery);
        mouse.setMove(*scenery, MouseHandler::IgnoreMove);
    }
    mouse.watch(*rope);
    mouse.setMove(*rope, MouseHandler::RopeHover);
    mouse.watch(*handle);
    // Only the handle takes presses and releases of the crane.
    mouse.setDown(*handle, MouseHandler::HandlePress);
    mouse.setUp(*handle, MouseHandler::HandleRelease);
}

void SceneObjects::makeGoalComponents(MouseWiring& mouse)
{
    yellowFrog = makePicture(panel, QStringLiteral("yellowFrog"), Pictures::YellowFrogSitting,
                                     {QPoint(Parked, FrogTop), FrogSize});
    // Unlike the yellow frog, the green frog starts on the wall, not parked; it is hidden below
    // with the others.
    greenFrog = makePicture(panel, QStringLiteral("greenFrog"), Pictures::GreenFrogSitting,
                                      {GreenFrogOnWall, FrogSize});
    greenFrog->setCursor(Qt::PointingHandCursor);
    for (std::size_t i = 0; i < HeartPlaces.size(); ++i) {
        // Hearts are named heart1 to heart6, each parked at its own height and size from
        // HeartPlaces.
        hearts[i] = makePicture(panel, QStringLiteral("heart%1").arg(i + 1), heartPictures[i],
                               {QPoint(Parked, HeartPlaces[i].top), HeartPlaces[i].size});
        hearts[i]->hide();
    }
    for (std::size_t i = 0; i < frogChildren.size(); ++i) {
        // Alternates from green: children 1, 3 and 5 are green, children 2, 4 and 6 yellow.
        const char* picture = i % 2 == 0 ? Pictures::GreenFrogChild : Pictures::YellowFrogChild;
        frogChildren[i] = makePicture(panel, QStringLiteral("frogChild%1").arg(i + 1), picture,
                                     {QPoint(Parked, FrogChildTop), FrogChildSize});
        frogChildren[i]->hide();
        mouse.watch(*frogChildren[i]);
        mouse.setMove(*frogChildren[i], MouseHandler::IgnoreMove);
    }
    yellowFrog->hide();
    greenFrog->hide();
    mouse.watch(*yellowFrog);
    mouse.setMove(*yellowFrog, MouseHandler::IgnoreMove);
    mouse.watch(*greenFrog);
    mouse.setDown(*greenFrog, MouseHandler::GreenFrogPress);
    mouse.setMove(*greenFrog, MouseHandler::GreenFrogDrag);
    mouse.setUp(*greenFrog, MouseHandler::GreenFrogRelease);

    quitButton = makeButton(panel, QStringLiteral("sceneQuitButton"), QuitButtonGeometry, QStringLiteral("Programm Beenden"),
                         Pictures::QuitButton);
    quitButton->hide();
}

void SceneObjects::makeObjects(MouseWiring& mouse)
{
    const auto without = [&mouse](QWidget* object) {
        mouse.watch(*object);
        mouse.setMove(*object, MouseHandler::IgnoreMove);
    };

    // With a panel 407 high, floorTop is 391, so stripe i starts at 391 + 2i; the seventh stripe
    // covers 403 and 404.
    const int floorTop = PanelGeometry.height() - GroundMarginBottom;
    for (std::size_t i = 0; i < groundStripes.size(); ++i) {
        const QRect stripe(0, floorTop + GroundStripeHeight * static_cast<int>(i), PanelGeometry.width(),
                             GroundStripeHeight);
        groundStripes[i] = makeShape(panel, indexed("groundStripes", i), ShapeWidget::Kind::Rectangle, stripe,
                                     GroundColours[i], GroundColours[i]);
        without(groundStripes[i]);
    }
    // The top line is the rail bed: two pixels higher and twice as thick.
    groundStripes[0]->setGeometry(0, floorTop - GroundStripeHeight, PanelGeometry.width(), TopStripeHeight);
    groundStripes[0]->setPenWidth(TopStripePen);

    for (std::size_t i = 0; i < railDots.size(); ++i) {
        // Dot i starts at x 4i + 1, so the dots sit at 1, 5, 9, and so on.
        const QRect handle(RailDotPitch * static_cast<int>(i) + 1, RailTop, RailDotSize,
                          RailDotSize);
        railDots[i] = makeShape(panel, indexed("railDots", i), ShapeWidget::Kind::Rectangle, handle, RailColour, RailColour);
        without(railDots[i]);
    }

    for (std::size_t t = 0; t < wagons.size(); ++t) {
        // Each wagon draws on its own copy of the template picture.
        wagons[t] = placePicture(panel, indexed("wagons", t), wagonTemplate->picture().copy(), {Parked, WagonTop});
        without(wagons[t]);
    }

    for (std::size_t t = 0; t < frames.size(); ++t) {
        // Frames are made at the size for a full stack; the height of each is set anew when it is
        // shown.
        frames[t] = makeOutline(panel, indexed("frames", t),
                                {Parked, frameTop(StackSize), FrameWidth, frameHeight(StackSize)}, FrameColour, FramePen);
        frames[t]->hide();
        without(frames[t]);
    }

    const auto makeClamps = [&](Side s) {
        for (std::size_t t = 0; t < StackCount; ++t) {
            // Train clamps are parked until the train stands, while wall clamp t is fixed at x 30t
            // + 13.
            const QPoint place = s == Side::Train ? QPoint(Parked, TrainClampTop)
                                               : QPoint(wallClampLeft(static_cast<int>(t)), WallClampTop);
            clamps[s][t] = makeOutline(panel, indexed("clamps", s, t), {place, ClampSize}, Black, ClampPen);
            without(clamps[s][t]);
        }
    };
    const auto makeBlocks = [&](Side s) {
        for (std::size_t i = 0; i < BlocksPerSide; ++i) {
            // Block i belongs to stack i / StackSize at height i % StackSize, so the block numbers
            // fill one stack from the bottom before the next.
            const int stack = static_cast<int>(i) / StackSize;
            const int h = static_cast<int>(i) % StackSize;
            const QPoint place = s == Side::Train ? QPoint(Parked, trainBlockTop(h)) : QPoint(wallBlockLeft(stack), wallBlockTop(h));
            ShapeWidget* block = makeShape(panel, indexed("blocks", s, i), ShapeWidget::Kind::Rectangle,
                                      {place, QSize(BlockSide, BlockSide)}, WallBlockColour);
            // The block's index plus TagBase is stored as a property on the widget.
            block->setProperty(TagProperty, TagBase + static_cast<int>(i));
            // Blocks start with the forbidden cursor; the scene's setBlockCursors gives the
            // liftable ones another.
            block->setCursor(Qt::ForbiddenCursor);
            mouse.watch(*block);
            mouse.setMove(*block, MouseHandler::BlockHover);
            blocks[s][i] = block;
        }
    };
    // The order fixes the default stacking: clamps lie under the blocks of their side, and the
    // wall side lies above the train side.
    makeClamps(Side::Train);
    makeBlocks(Side::Train);
    makeClamps(Side::Wall);
    makeBlocks(Side::Wall);

    // Base plate t lies at x 30t + 9, under wall stack t.
    for (std::size_t t = 0; t < bases.size(); ++t) {
        bases[t] = makeShape(panel, indexed("bases", t), ShapeWidget::Kind::Rectangle,
                              {QPoint(baseLeft(static_cast<int>(t)), BaseTop), BaseSize}, BaseColour);
        without(bases[t]);
    }
}

void SceneObjects::bringToFront()
{
    // Each raise puts its widget above all siblings, so later raises end higher. Heart 4 ends
    // above hearts 5 and 6, and hearts 1 to 3 are not raised and stay under the blocks.
    yellowFrog->raise();
    greenFrog->raise();
    for (std::size_t heart : {6, 5, 4})
        hearts[heart - 1]->raise();
    for (PictureWidget* kind : frogChildren)
        kind->raise();
    rope->raise();
    handle->raise();
    keepControlsOnTop();
}

// Can be called on its own to lift the traffic light and quit button back above widgets raised
// later.
void SceneObjects::keepControlsOnTop()
{
    trafficLight->raise();
    quitButton->raise();
}
