// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/scene/SceneObjects.h"

#include "app/scene/MouseWiring.h"
#include "app/scene/SceneLayout.h"
#include "assets/PictureNames.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/PictureWidget.h"
#include "platform/ShapeWidget.h"
#include "platform/Widgets.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace SceneLayout;

namespace {

// Default pen colour for shapes, and the outline colour of the clamps.
constexpr QRgb Schwarz = qRgb(0, 0, 0);

// IHerz1 .. IHerz6, as HerzLagen places them.
constexpr std::array<const char*, 6> heartPictures{Pictures::Heart1, Pictures::Heart2, Pictures::Heart3,
                                                Pictures::Heart4, Pictures::Heart5, Pictures::Heart6};

// Builds object names such as "Waggons[3]", or "Kloetze[1][4]" with the side written as its
// integer value.
QString indexed(const char* name, std::size_t i)
{
    return QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i);
}

QString indexed(const char* name, Seite s, std::size_t i)
{
    return QStringLiteral("%1[%2][%3]").arg(QLatin1String(name)).arg(static_cast<int>(s)).arg(i);
}

PictureWidget* placePicture(QWidget* parent, const QString& name, const QImage& picture, QPoint position)
{
    // The widget's size comes from the picture's device-independent size, so a picture rendered at
    // a higher pixel ratio still occupies its logical size.
    auto* image = new PictureWidget(parent);
    image->setObjectName(name);
    image->setPicture(picture);
    image->setGeometry(QRect(position, picture.deviceIndependentSize().toSize()));
    return image;
}

PictureWidget* makePicture(QWidget* parent, const QString& name, const char* path, QRect geometry)
{
    // The picture is rendered at the geometry's size scaled by the parent's device pixel ratio,
    // then placed at the geometry's top-left corner.
    return placePicture(parent, name, PictureWidget::renderPicture(QString::fromLatin1(path), geometry.size(), parent->devicePixelRatioF()),
                       geometry.topLeft());
}

ShapeWidget* makeShape(QWidget* parent, const QString& name, ShapeWidget::Kind kind, QRect geometry, QRgb fill,
                  QRgb pen = Schwarz, int penWidth = 1)
{
    // Unless given, the pen is black and one pixel wide.
    auto* shape = new ShapeWidget(parent, kind);
    shape->setObjectName(name);
    shape->setGeometry(geometry);
    shape->setBrushColor(QColor(fill));
    shape->setPenColor(QColor(pen));
    shape->setPenWidth(penWidth);
    return shape;
}

ShapeWidget* makeOutline(QWidget* parent, const QString& name, QRect geometry, QRgb pen, int penWidth)
{
    // The fill is set to the pen colour but then cleared, so only the outline is drawn.
    ShapeWidget* shape = makeShape(parent, name, ShapeWidget::Kind::Rectangle, geometry, pen, pen, penWidth);
    shape->setBrushClear(true);
    return shape;
}

} // namespace

SceneObjects::SceneObjects(QWidget& window, MouseWiring& mouse)
{
    // The panel is made first because every other object is its child; it stays hidden until
    // Darstellung shows it.
    PDarstellung = new QFrame(&window);
    PDarstellung->setObjectName(QStringLiteral("PDarstellung"));
    PDarstellung->setGeometry(PanelGeometry);
    PDarstellung->setFrameStyle(QFrame::Box | QFrame::Plain);
    PDarstellung->setLineWidth(1);
    setBackground(PDarstellung, QColor(Himmel));
    PDarstellung->hide();
    mouse.watch(*PDarstellung);
    mouse.setMove(*PDarstellung, MouseHandler::PDarstellungMouseMove);

    // Later siblings stack above earlier ones, so the creation order sets the base stacking, which
    // bringToFront then adjusts.
    makeFixedComponents(mouse);
    makeGoalComponents(mouse);
    makeObjects(mouse);
    bringToFront();
}

void SceneObjects::makeFixedComponents(MouseWiring& mouse)
{
    QWidget* panel = PDarstellung;
    // Every moving part starts at Geparkt (x 800), beyond the panel's width of 777.
    IMauer = makePicture(panel, QStringLiteral("IMauer"), Pictures::Wall, MauerGeometrie);
    // Image8 is a hidden template; makeObjects copies its picture for each wagon, so it must exist
    // before makeObjects runs.
    Image8 = makePicture(panel, QStringLiteral("Image8"), Pictures::Wagon, {QPoint(Geparkt, WaggonTop), WaggonGroesse});
    Image8->hide();
    IZugVorne = makePicture(panel, QStringLiteral("IZugVorne"), Pictures::Locomotive, {QPoint(Geparkt, LokTop), LokGroesse});
    IKette = makePicture(panel, QStringLiteral("IKette"), Pictures::Coupling, {QPoint(Geparkt, KettenTop), KettenGroesse});

    SKran = makeShape(panel, QStringLiteral("SKran"), ShapeWidget::Kind::Rectangle, KranGeometrie, KranFarbe);
    // Both wheels share one rectangle and get their position later from Scene::MoveSeil.
    const QRect rad(Geparkt, 0, KranRadGroesse, KranRadGroesse);
    SKreis1 = makeShape(panel, QStringLiteral("SKreis1"), ShapeWidget::Kind::Circle, rad, KranFarbe);
    SKreis2 = makeShape(panel, QStringLiteral("SKreis2"), ShapeWidget::Kind::Circle, rad, KranFarbe);
    SSeil = makeShape(panel, QStringLiteral("SSeil"), ShapeWidget::Kind::Rectangle, {QPoint(Geparkt, 0), SeilGroesse}, SeilFarbe);
    SPunkt = makeShape(panel, QStringLiteral("SPunkt"), ShapeWidget::Kind::Circle,
                       {Geparkt, 0, PunktGroesse, PunktGroesse}, KranFarbe);
    SPunkt->setCursor(Qt::PointingHandCursor);
    SPunkt->hide();

    LDarstellung = new QLabel(panel);
    LDarstellung->setObjectName(QStringLiteral("LDarstellung"));
    LDarstellung->setGeometry(LDarstellungGeometrie);
    LDarstellung->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont font = uiFont(FontSize::Pt10, true);
    // The pixel size replaces the font's point size.
    font.setPixelSize(LDarstellungSchrift);
    LDarstellung->setFont(font);
    setTextColor(LDarstellung, QColor(AnweisungFarbe));

    PAmpel = new QFrame(panel);
    PAmpel->setObjectName(QStringLiteral("PAmpel"));
    PAmpel->setGeometry({QPoint(Geparkt, 0), AmpelGroesse});
    PAmpel->hide();
    // A borderless rectangle in the button colour forms the traffic light's body; the three lamps
    // are created after it, so they lie on top.
    makeShape(PAmpel, QStringLiteral("Shape1"), ShapeWidget::Kind::Rectangle, {QPoint(0, 0), AmpelGroesse},
              PAmpel->palette().color(QPalette::Button).rgb(), 0, 0);
    const auto lampe = [this](const char* name, std::size_t i) {
        return makeShape(PAmpel, QLatin1String(name), ShapeWidget::Kind::Circle,
                         {LampenLinks[i], LampenTop, LampenGroesse, LampenGroesse}, LampeAusFarbe);
    };
    SAmpelRot = lampe("SAmpelRot", 0);
    SAmpelGelb = lampe("SAmpelGelb", 1);
    SAmpelGruen = lampe("SAmpelGruen", 2);

    // Scenery is watched only so its moves reach the no-op handler.
    for (QWidget* scenery : std::initializer_list<QWidget*>{IZugVorne, IMauer, SKreis1, SKreis2, SKran, LDarstellung, IKette}) {
        mouse.watch(*scenery);
        mouse.setMove(*scenery, MouseHandler::OhneMouseMove);
    }
    // The rope reacts to moves, and the pointer SPunkt reacts to press and release.
    mouse.watch(*SSeil);
    mouse.setMove(*SSeil, MouseHandler::SSeilMouseMove);
    mouse.watch(*SPunkt);
    mouse.setDown(*SPunkt, MouseHandler::PunktMouseDown);
    mouse.setUp(*SPunkt, MouseHandler::PunktMouseUp);
}

void SceneObjects::makeGoalComponents(MouseWiring& mouse)
{
    QWidget* panel = PDarstellung;
    // The yellow frog waits off screen at riding height, and the green frog sits on the wall; both
    // stay hidden until the goal.
    IFroschSchlussGelb = makePicture(panel, QStringLiteral("IFroschSchlussGelb"), Pictures::YellowFrogSitting,
                                     {QPoint(Geparkt, FroschSchlussTop), FroschGroesse});
    IFroschSchlussGruen = makePicture(panel, QStringLiteral("IFroschSchlussGruen"), Pictures::GreenFrogSitting,
                                      {FroschGruenAufMauer, FroschGroesse});
    IFroschSchlussGruen->setCursor(Qt::PointingHandCursor);
    for (std::size_t i = 0; i < HerzLagen.size(); ++i) {
        // Hearts start off screen but already at their final top and size, so only their x changes
        // later.
        IHerz[i] = makePicture(panel, QStringLiteral("IHerz%1").arg(i + 1), heartPictures[i],
                               {QPoint(Geparkt, HerzLagen[i].top), HerzLagen[i].groesse});
        IHerz[i]->hide();
    }
    for (std::size_t i = 0; i < IFroschKind.size(); ++i) {
        // Children alternate starting with green: even indices are green and odd ones are yellow.
        const char* bild = i % 2 == 0 ? Pictures::GreenFrogChild : Pictures::YellowFrogChild;
        IFroschKind[i] = makePicture(panel, QStringLiteral("IFroschKind%1").arg(i + 1), bild,
                                     {QPoint(Geparkt, FroschKindTop), FroschKindGroesse});
        IFroschKind[i]->hide();
        mouse.watch(*IFroschKind[i]);
        mouse.setMove(*IFroschKind[i], MouseHandler::OhneMouseMove);
    }
    IFroschSchlussGelb->hide();
    IFroschSchlussGruen->hide();
    mouse.watch(*IFroschSchlussGelb);
    mouse.setMove(*IFroschSchlussGelb, MouseHandler::OhneMouseMove);
    mouse.watch(*IFroschSchlussGruen);
    // These are the three handlers that Scene routes to the goal parade rather than to the crane.
    mouse.setDown(*IFroschSchlussGruen, MouseHandler::IFroschSchlussGruenMouseDown);
    mouse.setMove(*IFroschSchlussGruen, MouseHandler::IFroschSchlussGruenMouseMove);
    mouse.setUp(*IFroschSchlussGruen, MouseHandler::IFroschSchlussGruenMouseUp);

    BitBtn4 = makeButton(panel, QStringLiteral("BitBtn4"), BitBtn4Geometrie, QStringLiteral("Programm Beenden"),
                         Pictures::QuitButton);
    BitBtn4->hide();
}

void SceneObjects::makeObjects(MouseWiring& mouse)
{
    QWidget* panel = PDarstellung;
    const auto ohne = [&mouse](QWidget* object) {
        mouse.watch(*object);
        mouse.setMove(*object, MouseHandler::OhneMouseMove);
    };

    // With the panel 407 high, the ground starts at 391, and stripe i lies at 391 + 2i, two pixels
    // high.
    const int bodenTop = PanelGeometry.height() - BodenAbstandUnten;
    for (std::size_t i = 0; i < Bodenstreifen.size(); ++i) {
        const QRect streifen(0, bodenTop + BodenstreifenHoehe * static_cast<int>(i), PanelGeometry.width(),
                             BodenstreifenHoehe);
        Bodenstreifen[i] = makeShape(panel, indexed("Bodenstreifen", i), ShapeWidget::Kind::Rectangle, streifen,
                                     BodenFarben[i], BodenFarben[i]);
        ohne(Bodenstreifen[i]);
    }
    // The top line is the rail bed: two pixels higher and twice as thick.
    Bodenstreifen[0]->setGeometry(0, bodenTop - BodenstreifenHoehe, PanelGeometry.width(), ObersterStreifenHoehe);
    Bodenstreifen[0]->setPenWidth(ObersterStreifenStift);

    for (std::size_t i = 0; i < Schienenpunkte.size(); ++i) {
        // Rail dots repeat every 4 px starting at x 1: 1, 5, 9 and so on.
        const QRect punkt(SchienenpunktAbstand * static_cast<int>(i) + 1, SchienenTop, SchienenpunktGroesse,
                          SchienenpunktGroesse);
        Schienenpunkte[i] = makeShape(panel, indexed("Schienenpunkte", i), ShapeWidget::Kind::Rectangle, punkt, SchienenFarbe, SchienenFarbe);
        ohne(Schienenpunkte[i]);
    }

    for (std::size_t t = 0; t < Waggons.size(); ++t) {
        // Each wagon draws on its own copy of the template picture.
        Waggons[t] = placePicture(panel, indexed("Waggons", t), Image8->picture().copy(), {Geparkt, WaggonTop});
        ohne(Waggons[t]);
    }

    for (std::size_t t = 0; t < Rahmen.size(); ++t) {
        // Frames are created at full-stack size; showFrames resizes them to the actual number of
        // blocks.
        Rahmen[t] = makeOutline(panel, indexed("Rahmen", t),
                                {Geparkt, rahmenTop(StapelGroesse), RahmenBreite, rahmenHoehe(StapelGroesse)}, RahmenFarbe, RahmenStift);
        Rahmen[t]->hide();
        ohne(Rahmen[t]);
    }

    const auto makeClamps = [&](Seite s) {
        for (std::size_t t = 0; t < StapelAnzahl; ++t) {
            // Train clamps wait off screen; wall clamps sit at fixed stack positions, for example
            // stack 2 at 30 * 2 + 13 = 73.
            const QPoint ort = s == Seite::Zug ? QPoint(Geparkt, ZugKlammerTop)
                                               : QPoint(mauerKlammerLinks(static_cast<int>(t)), MauerKlammerTop);
            Klammern[s][t] = makeOutline(panel, indexed("Klammern", s, t), {ort, KlammerGroesse}, Schwarz, KlammerStift);
            ohne(Klammern[s][t]);
        }
    };
    const auto makeBlocks = [&](Seite s) {
        for (std::size_t i = 0; i < KloetzeProSeite; ++i) {
            const int stapel = static_cast<int>(i) / StapelGroesse;
            const int h = static_cast<int>(i) % StapelGroesse;
            const QPoint ort = s == Seite::Zug ? QPoint(Geparkt, zugKlotzTop(h)) : QPoint(mauerKlotzLinks(stapel), mauerKlotzTop(h));
            ShapeWidget* klotz = makeShape(panel, indexed("Kloetze", s, i), ShapeWidget::Kind::Rectangle,
                                      {ort, QSize(KlotzSeite, KlotzSeite)}, MauerKlotzFarbe);
            // The tag property stores TagBase plus the block's index within its side.
            klotz->setProperty(TagProperty, TagBase + static_cast<int>(i));
            klotz->setCursor(Qt::ForbiddenCursor);
            mouse.watch(*klotz);
            // Every block starts with the drag-move handler; Darstellung later switches the
            // destination side to the no-op handler.
            mouse.setMove(*klotz, MouseHandler::OnKlotzMouseMove);
            Kloetze[s][i] = klotz;
        }
    };
    // Each side's blocks are created after its clamps, so among siblings the blocks stack above
    // those clamps.
    makeClamps(Seite::Zug);
    makeBlocks(Seite::Zug);
    makeClamps(Seite::Mauer);
    makeBlocks(Seite::Mauer);

    for (std::size_t t = 0; t < Sockel.size(); ++t) {
        Sockel[t] = makeShape(panel, indexed("Sockel", t), ShapeWidget::Kind::Rectangle,
                              {QPoint(sockelLinks(static_cast<int>(t)), SockelTop), SockelGroesse}, SockelFarbe);
        ohne(Sockel[t]);
    }
}

void SceneObjects::bringToFront()
{
    IFroschSchlussGelb->raise();
    IFroschSchlussGruen->raise();
    // Only IHerz6, IHerz5 and IHerz4 are raised, in that order, so IHerz4 ends above the other
    // two; IHerz1 to IHerz3 keep their creation order.
    for (std::size_t herz : {6, 5, 4})
        IHerz[herz - 1]->raise();
    for (PictureWidget* kind : IFroschKind)
        kind->raise();
    SSeil->raise();
    SPunkt->raise();
    // The rope and pointer go above the frogs and hearts, and the controls above everything.
    keepControlsOnTop();
}

void SceneObjects::keepControlsOnTop()
{
    // Scene calls this again after raising the frames, so the traffic light and quit button stay
    // topmost.
    PAmpel->raise();
    BitBtn4->raise();
}
