// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/scene/Scene.h"

#include "app/scene/SceneGeometry.h"
#include "app/scene/SceneLayout.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/PictureWidget.h"
#include "platform/ShapeWidget.h"
#include "sound/SoundFiles.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

using namespace SceneGeometry;
using namespace SceneLayout;

namespace {

// Pause after the departed scene is hidden and the ladders are shown, before departureEnded is
// reported to the host; Timer2Timer blocks on it through the host clock.
constexpr int PauseVorPunktMs = 500;

// Darstellung picks Laden for addition and Abladen otherwise, replaces either with OhneKran when
// the crane is not allowed, and clears the caption for Stufe1.
const QString Laden = QStringLiteral("Lade mit dem Kran Klötze auf den Zug!");
const QString Abladen = QStringLiteral("Nimm mit dem Kran Klötze vom Zug!");
const QString OhneKran = QStringLiteral("Der Kran steht jetzt nicht zur Verfügung!");

// Only Hand gives the pointing hand; every other value maps to the forbidden cursor, so
// KloetzeSetzeCursor filters out Unveraendert before calling this.
Qt::CursorShape shapeOf(KlotzCursor cursor)
{
    return cursor == KlotzCursor::Hand ? Qt::PointingHandCursor : Qt::ForbiddenCursor;
}

} // namespace

// Singular wording only for exactly one block; for example n = 3 with loaded true gives "Du hast 3
// Klötze aufgeladen!". DarstellungFalsch prefixes the result with "FEHLER! ".
QString movedBlocksText(int n, bool loaded)
{
    const QString richtung = loaded ? QStringLiteral("aufgeladen") : QStringLiteral("abgeladen");
    if (n == 1)
        return QStringLiteral("Du hast 1 Klotz %1!").arg(richtung);
    return QStringLiteral("Du hast %1 Klötze %2!").arg(n).arg(richtung);
}

// Both train timers tick every TickMs. The crane receives the mouse handlers by default, while the
// goal parade receives only the green frog's three handlers.
Scene::Scene(SceneHost& host, QWidget& window)
    : m_host(host), m_window(window), m_objects(window, m_mouse), m_animation(host.clock())
{
    for (QTimer* timer : {&Timer1, &Timer2})
        timer->setInterval(TickMs);
    QObject::connect(&Timer1, &QTimer::timeout, &Timer1, [this] { Timer1Timer(); });
    QObject::connect(&Timer2, &QTimer::timeout, &Timer2, [this] { Timer2Timer(); });
    // The quit button's click is handed straight to the host.
    QObject::connect(m_objects.BitBtn4, &QPushButton::clicked, m_objects.BitBtn4, [this] { m_host.BitBtnBeendenClick(); });
    m_mouse.connectReceiver(&m_crane);
    m_mouse.connectReceiver({MouseHandler::IFroschSchlussGruenMouseDown, MouseHandler::IFroschSchlussGruenMouseMove,
                             MouseHandler::IFroschSchlussGruenMouseUp},
                            &m_goal);
}

// Reads the wagon widget's live x, so during an animation the value follows the train's current
// position.
int Scene::wagonLeft(std::size_t wagon) const
{
    return m_objects.Waggons[wagon]->x();
}

std::array<int, StapelAnzahl> Scene::waggonLinks() const
{
    std::array<int, StapelAnzahl> links{};
    for (std::size_t t = 0; t < links.size(); ++t)
        links[t] = wagonLeft(t);
    return links;
}

void Scene::Darstellung(const SceneExercise& exercise)
{
    m_exercise = exercise;
    m_crane.reset();
    SceneObjects& o = m_objects;
    // laden means loading at Stufe1; zaehlen means unloading at Stufe1, where blocks are only
    // counted and the wall is not shown.
    const bool laden = m_exercise.Stufe1 && m_exercise.Addition;
    const bool zaehlen = m_exercise.Stufe1 && !m_exercise.Addition;

    m_host.hideSymbolicButton();
    m_host.focusAnswer(laden);

    // This changes only the stored copy of the exercise, so later checks such as the crane's
    // visibility in Timer1Timer see the crane as forbidden.
    if (zaehlen)
        m_exercise.KranErlaubt = false;
    o.IMauer->setVisible(!zaehlen);

    // The direction must be set before the fills and the handler loop below, because it decides
    // which side QuellSeite and AblageSeite name.
    m_counts.setDirection(m_exercise.Addition);
    if (m_exercise.Addition && m_exercise.Stufe1)
        m_exercise.Zahl1 = 0; // the train comes in empty
    // The wall is filled only for loading with the crane; otherwise it starts empty.
    m_counts.fill(Seite::Mauer, m_exercise.Addition && m_exercise.KranErlaubt ? KloetzeProSeite : 0);

    // Train blocks are hidden and parked out of sight so none show before ZeichneKloetze places
    // the right number on the wagons.
    for (ShapeWidget* klotz : o.Kloetze[Seite::Zug]) {
        klotz->hide();
        park(klotz);
    }
    for (std::size_t t = 0; t < StapelAnzahl; ++t) {
        o.Klammern[Seite::Mauer][t]->hide();
        o.Rahmen[t]->hide();
        // Plates follow the wall's visibility set above, so counting exercises show neither.
        o.Sockel[t]->setVisible(!o.IMauer->isHidden());
        park(o.Waggons[t]);
    }
    parkTrain();

    m_host.showLadders(false);
    m_host.showSmallMenu(true);
    for (QWidget* kran : std::initializer_list<QWidget*>{o.PAmpel, o.SSeil, o.SKreis1, o.SKreis2, o.SKran})
        kran->hide();

    QString anweisung = m_exercise.Addition ? Laden : Abladen;
    if (!m_exercise.KranErlaubt)
        anweisung = OhneKran;
    if (m_exercise.Stufe1)
        anweisung.clear(); // the exercise panel already says what to do
    setCaption(anweisung, QColor(AnweisungFarbe));

    // Darstellung is never given more than the train can carry; stay within its blocks anyway.
    m_counts.fill(Seite::Zug, std::clamp(m_exercise.Zahl1, 0, KloetzeProSeite));
    // Both sides are drawn from the counts filled above; drawing the train first matters only in
    // that each call sets its own side's cursors.
    ZeichneKloetze(Seite::Zug);
    ZeichneKloetze(Seite::Mauer);

    // The arrival starts once the blocks are placed; Timer1Timer moves them with their wagons on
    // each tick.
    startArrival();

    // After a wrong crane result the rope stays where the pupil left it.
    if (!m_nachAbfahrtWiederholen) {
        for (ShapeWidget* kran : {o.SKreis1, o.SKreis2, o.SSeil})
            park(kran);
    }
    // The flag is consumed here, so only one repetition follows each wrong result.
    m_nachAbfahrtWiederholen = false;

    // Blocks on the source side receive the drag-move handler and blocks on the other side receive
    // the no-op handler, which replaces the handlers set when the objects were created.
    for (std::size_t i = 0; i < KloetzeProSeite; ++i) {
        m_mouse.setMove(*o.Kloetze[m_counts.QuellSeite()][i], MouseHandler::OnKlotzMouseMove);
        m_mouse.setMove(*o.Kloetze[m_counts.AblageSeite()][i], MouseHandler::OhneMouseMove);
    }

    // Loading: the frames lie above everything, so the pupil sees the first number outlined
    // over the loaded blocks. Unloading: behind everything, even the wagons.
    for (ShapeWidget* rahmen : o.Rahmen) {
        if (m_exercise.Addition) {
            rahmen->raise();
            rahmen->setCursor(Qt::ForbiddenCursor);
        } else {
            rahmen->lower();
            rahmen->setCursor(Qt::ArrowCursor);
        }
    }
    // Run after the frames are raised, so the traffic light and quit button stay above them.
    o.keepControlsOnTop();

    o.PDarstellung->show();
    m_host.playSound(SoundFile::trainComesIn);
    // Cleared so Timer1Timer carries blocks rather than the yellow frog.
    m_schlussmodus = false;
}

void Scene::parkTrain()
{
    park(m_objects.IZugVorne);
    park(m_objects.IKette);
}

// Block i stands in stack i / StapelGroesse at height i % StapelGroesse; for example, i =
// StapelGroesse + 2 sits on wagon 1 at height 2. Only the first n blocks of the side are visible.
void Scene::ZeichneKloetze(Seite s)
{
    const int n = m_counts.KlotzAnzahl(s);
    auto& kloetze = m_objects.Kloetze[s];
    for (int i = 0; i < KloetzeProSeite; ++i) {
        ShapeWidget* klotz = kloetze[index(i)];
        const int h = i % StapelGroesse;
        if (s == Seite::Zug) {
            klotz->move(wagonLeft(index(i / StapelGroesse)) + KlotzImWaggon, zugKlotzTop(h));
            // Each block's colour depends on whether it belongs to the tens, as BlockCounts
            // decides from the total n.
            klotz->setBrushColor(QColor(BlockCounts::gehoertZuZehner(n, i) ? ZehnerFarbe : EinerFarbe));
        } else if (m_exercise.Addition) {
            // While unloading the wall blocks are white and at home already.
            klotz->setBrushColor(QColor(MauerKlotzFarbe));
            klotz->move(mauerKlotzLinks(i / StapelGroesse), mauerKlotzTop(h));
        }
        // When unloading, wall blocks keep their position and colour, and only their visibility
        // changes.
        klotz->setVisible(i < n);
    }

    for (int t = 0; t < StapelAnzahl; ++t) {
        ShapeWidget* klammer = m_objects.Klammern[s][index(t)];
        const bool sichtbar = m_counts.klammerSichtbar(s, t);
        klammer->setVisible(sichtbar);
        // Train clamps are moved only when visible; hidden ones keep their old x.
        if (s == Seite::Zug && sichtbar)
            moveLeft(klammer, wagonLeft(index(t)) + KlammerImWaggon);
    }

    // Only the source side gets per-block cursors; every block on the other side shows the
    // forbidden cursor.
    if (s == m_counts.QuellSeite()) {
        KloetzeSetzeCursor(s);
    } else {
        for (ShapeWidget* klotz : kloetze)
            klotz->setCursor(Qt::ForbiddenCursor);
    }
}

void Scene::KloetzeSetzeCursor(Seite s)
{
    for (int i = 0; i < KloetzeProSeite; ++i) {
        const KlotzCursor cursor = m_counts.cursor(s, i);
        // Unveraendert leaves the block's current cursor in place.
        if (cursor != KlotzCursor::Unveraendert)
            m_objects.Kloetze[s][index(i)]->setCursor(shapeOf(cursor));
    }
}

void Scene::Zugposition(int x)
{
    // For example, x = ZugStehend (132) gives the locomotive at 132, wagon 0 at 323, wagon 4 at
    // 499, the coupling at 543 and wagon 5 at 553.
    const Zugteile zug = zugAb(x);
    moveLeft(m_objects.IZugVorne, zug.lok);
    for (std::size_t k = 0; k < zug.waggons.size(); ++k)
        moveLeft(m_objects.Waggons[k], zug.waggons[k]);
    moveLeft(m_objects.IKette, zug.kette);
}

void Scene::startArrival()
{
    // Timer1Timer keeps running until the animation reports that it has finished.
    Timer1.start();
    m_animation.start(ArrivalMs);
}

void Scene::startDeparture()
{
    m_animation.start(DepartureMs);
    Timer2.start();
}

void Scene::hideCrane()
{
    // The crane's loslassen is called before its widgets disappear.
    m_crane.loslassen();
    for (QWidget* kran : std::initializer_list<QWidget*>{m_objects.SSeil, m_objects.SKreis1, m_objects.SKreis2,
                                                         m_objects.SKran, m_objects.SPunkt, m_objects.PAmpel})
        kran->hide();
}

void Scene::DarstellungFalsch()
{
    const int n = movedBlocks();
    // Nothing happens when no blocks were moved or while a departure is already running.
    if (n == 0 || departing())
        return;
    setCaption(QStringLiteral("FEHLER! ") + movedBlocksText(n, m_exercise.Addition), QColor(FehlerFarbe));
    VorbereitungAbfahrt();
    // Makes Timer2Timer show the same exercise again once the train has left.
    m_nachAbfahrtWiederholen = true;
    hideCrane();
    if (m_host.playSound(SoundFile::craneWrong)) {
        // The pause blocks the event loop, so the error is painted first; the pause happens only
        // when the error sound plays.
        m_objects.PDarstellung->repaint(); // the pupil sees the error during the pause
        m_host.clock().wait(Lok4PauseMs);
    }
    startDeparture();
    m_host.playSound(SoundFile::trainLeavesAfterWrong);
}

void Scene::carryBlocks(std::size_t wagon, int count)
{
    // Moves the wagon's first count blocks to its x; their heights were already set by
    // ZeichneKloetze.
    const int links = wagonLeft(wagon) + KlotzImWaggon;
    for (int h = 0; h < count; ++h)
        moveLeft(m_objects.Kloetze[Seite::Zug][wagon * StapelGroesse + index(h)], links);
    // The clamp moves only when the stack reaches past KlammerAb, that is when it has blocks above
    // the five-gap.
    if (count > KlammerAb)
        moveLeft(m_objects.Klammern[Seite::Zug][wagon], wagonLeft(wagon) + KlammerImWaggon);
}

void Scene::Timer1Timer()
{
    SceneObjects& o = m_objects;
    // The train decelerates from just outside the right edge to its stopping place.
    Zugposition(m_animation.PositionAbbremsend(ZugEinfahrtStart, ZugStehend));

    if (m_schlussmodus) {
        moveLeft(o.IFroschSchlussGelb, wagonLeft(0) + FroschAufWaggon);
    } else {
        // Stack t carries Zahl1 - StapelGroesse * t blocks, limited to 0..StapelGroesse; for
        // example, Zahl1 = StapelGroesse + 3 gives a full stack 0, three blocks on stack 1 and
        // none after that.
        const int zahl1 = std::clamp(m_exercise.Zahl1, 0, KloetzeProSeite);
        for (std::size_t t = 0; t < StapelAnzahl; ++t)
            carryBlocks(t, std::clamp(zahl1 - StapelGroesse * static_cast<int>(t), 0, StapelGroesse));
    }

    if (!m_animation.AnimFertig())
        return;
    // When the train stops, the crane is shown only if the exercise allows it.
    Timer1.stop();
    for (ShapeWidget* kran : {o.SSeil, o.SKreis1, o.SKreis2, o.SKran})
        kran->setVisible(m_exercise.KranErlaubt);
    m_host.playSound(SoundFile::trainStopped);
    if (m_schlussmodus) {
        // In goal mode the train has brought the yellow frog, and only now can the green frog be
        // picked up.
        m_mouse.setDown(*o.IFroschSchlussGruen, MouseHandler::IFroschSchlussGruenMouseDown);
        return;
    }
    // The hidden blocks too, so that blocks loaded later appear on their wagons.
    for (std::size_t i = 0; i < KloetzeProSeite; ++i)
        moveLeft(o.Kloetze[Seite::Zug][i], wagonLeft(i / StapelGroesse) + KlotzImWaggon);
    // Frames are shown only for crane exercises past Stufe1.
    if (!m_exercise.Stufe1 && m_exercise.KranErlaubt)
        showFrames();
    for (std::size_t t = 0; t < StapelAnzahl; ++t)
        moveLeft(o.Klammern[Seite::Zug][t], wagonLeft(t) + KlammerImWaggon);
}

void Scene::showFrames()
{
    const int zahl1 = std::clamp(m_exercise.Zahl1, 0, KloetzeProSeite);
    // One frame for each stack that holds part of Zahl1; for example, Zahl1 = StapelGroesse + 3
    // gives a full frame on wagon 0 and a three-block frame on wagon 1, and the loop stops at t =
    // 2.
    for (int t = 0; t * StapelGroesse < zahl1; ++t) {
        const int r = std::min(zahl1 - t * StapelGroesse, StapelGroesse);
        m_objects.Rahmen[index(t)]->setGeometry(wagonLeft(index(t)) + RahmenImWaggon, rahmenTop(r), RahmenBreite,
                                                rahmenHoehe(r));
        m_objects.Rahmen[index(t)]->show();
        // When unloading, the frame lies behind the wagon; the U completes its outline there.
        paintLoadSpace(index(t), RahmenFarbe, RahmenFarbe);
    }
}

// Draws on the wagon's own picture: its load space's side lines above the floor, and the floor line.
void Scene::paintLoadSpace(std::size_t wagon, QRgb sides, QRgb floor)
{
    // The painter is destroyed when its braces close, so the drawing is finished before update
    // schedules the repaint.
    PictureWidget* waggon = m_objects.Waggons[wagon];
    {
        QPainter painter(&waggon->canvas());
        painter.fillRect(QRect(LadeLinks, 0, 1, LadeBoden), QColor(sides));
        painter.fillRect(QRect(LadeRechts, 0, 1, LadeBoden), QColor(sides));
        painter.fillRect(QRect(LadeLinks, LadeBoden, LadeRechts - LadeLinks + 1, 1), QColor(floor));
    }
    waggon->update();
}

void Scene::VorbereitungAbfahrt()
{
    SceneObjects& o = m_objects;
    // Removes the wall and its blocks, clamps and plates, then repaints each wagon's load space
    // with sky-coloured sides and a red floor, which undoes the white U drawn by showFrames.
    o.IMauer->hide();
    for (ShapeWidget* klotz : o.Kloetze[Seite::Mauer])
        klotz->hide();
    for (std::size_t t = 0; t < StapelAnzahl; ++t) {
        o.Klammern[Seite::Mauer][t]->hide();
        o.Sockel[t]->hide();
        o.Rahmen[t]->hide();
        paintLoadSpace(t, Himmel, WaggonRot);
    }
    o.SSeil->hide();
    // Repainted at once so the cleared scene shows before any blocking pause.
    o.PDarstellung->repaint();
}

void Scene::Timer2Timer()
{
    // The train speeds up from its stopping place until the last wagon has left on the left.
    Zugposition(m_animation.PositionBeschleunigt(ZugStehend, ZugAbfahrtEnde));
    // Each wagon carries what it holds: the train may be out of canonical order after loading.
    for (std::size_t t = 0; t < StapelAnzahl; ++t)
        carryBlocks(t, m_counts.StapelHoehe(Seite::Zug)[t]);

    if (!m_animation.AnimFertig())
        return;
    Timer2.stop();
    if (m_nachAbfahrtWiederholen) {
        Darstellung(m_exercise); // the same exercise again
        return;
    }
    m_objects.PDarstellung->hide();
    m_host.showLadders(true);
    m_host.showSmallMenu(false);
    m_window.repaint();
    // The host's wait blocks, so the repaint above is forced first.
    m_host.clock().wait(PauseVorPunktMs);
    m_host.departureEnded();
}

void Scene::departAfterRightResult()
{
    VorbereitungAbfahrt();
    // Clearing the flag ensures that a correct result never brings the exercise back.
    m_nachAbfahrtWiederholen = false;
    startDeparture();
    hideCrane();
    m_host.playSound(SoundFile::trainLeavesAfterRight);
}

void Scene::closeWithoutDeparture()
{
    // A train leaving after too many blocks must not bring the solved exercise back.
    Timer2.stop();
    m_nachAbfahrtWiederholen = false;
    hideCrane();
    VorbereitungAbfahrt();
    m_objects.PDarstellung->hide();
}

bool Scene::isShown() const
{
    return !m_objects.PDarstellung->isHidden();
}

int Scene::movedBlocks() const
{
    return m_counts.bewegt(m_exercise.Addition, m_exercise.KranErlaubt);
}

ShapeWidget* Scene::block(Seite s, int i) const
{
    return m_objects.Kloetze[s][index(i)];
}

ShapeWidget* Scene::clamp(Seite s, int stapel) const
{
    return m_objects.Klammern[s][index(stapel)];
}

void Scene::MoveSeil(int x, int y)
{
    // Only the wheels' x follows the rope end; for example, x = 200 puts SKreis1 at 183, SKreis2
    // at 202 and the rope's left edge at 199, with the rope ending just above y.
    moveLeft(m_objects.SKreis1, x - Rad1VorEnde);
    moveLeft(m_objects.SKreis2, x + Rad2NachEnde);
    m_objects.SSeil->move(x - SeilVorEnde, y - SeilGroesse.height());
}

void Scene::lightLamps(Ampelstand stand)
{
    // Each lamp is lit only when the stand equals its own colour; all others show LampeAusFarbe.
    const auto lampe = [](ShapeWidget* shape, bool an, QRgb farbe) { shape->setBrushColor(QColor(an ? farbe : LampeAusFarbe)); };
    lampe(m_objects.SAmpelRot, stand == Ampelstand::Rot, LampeRotFarbe);
    lampe(m_objects.SAmpelGelb, stand == Ampelstand::Gelb, LampeGelbFarbe);
    lampe(m_objects.SAmpelGruen, stand == Ampelstand::Gruen, LampeGruenFarbe);
}

int Scene::wallRight() const
{
    // QRect::right() is x + width - 1, so adding 1 gives the first pixel past the wall; at
    // MauerGeometrie this is 325.
    return m_objects.IMauer->geometry().right() + 1;
}

QCursor Scene::panelCursor() const
{
    return m_objects.PDarstellung->cursor();
}

void Scene::setCaption(const QString& text, const QColor& color)
{
    QLabel* label = m_objects.LDarstellung;
    label->setText(text);
    setTextColor(label, color);
}
