#include "app/scene/Crane.h"

#include "app/scene/Scene.h"
#include "app/scene/SceneLayout.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/TImage.h"
#include "platform/TShape.h"

#include <QFrame>

using namespace SceneLayout;

namespace {

constexpr auto Lok4 = "Lok4.WAV"; // the train leaves after too many blocks
constexpr auto Lok5 = "Lok5.WAV"; // and as it rolls off
const QString FehlerTitel = QStringLiteral("Fehler!!!");

std::size_t index(int i)
{
    return static_cast<std::size_t>(i);
}

void moveLeft(QWidget* object, int left)
{
    object->move(left, object->y());
}

QString fehlerText(int n, bool laden)
{
    const QString richtung = laden ? QStringLiteral("aufgeladen") : QStringLiteral("abgeladen");
    if (n == 1)
        return QStringLiteral("FEHLER! Du hast 1 Klotz %1!").arg(richtung);
    return QStringLiteral("FEHLER! Du hast %1 Klötze %2!").arg(n).arg(richtung);
}

} // namespace

void Crane::handle(MouseHandler handler, QWidget& sender, QPoint pos)
{
    switch (handler) {
    case MouseHandler::PDarstellungMouseMove: PDarstellungMouseMove(pos); break;
    case MouseHandler::OhneMouseMove: OhneMouseMove(sender, pos); break;
    case MouseHandler::SSeilMouseMove: SSeilMouseMove(pos); break;
    case MouseHandler::OnKlotzMouseMove: OnKlotzMouseMove(sender, pos); break;
    case MouseHandler::PunktMouseDown: PunktMouseDown(sender, pos); break;
    case MouseHandler::NewPunktMouseMove: NewPunktMouseMove(pos); break;
    case MouseHandler::PunktMouseUp: PunktMouseUp(pos); break;
    default: break;
    }
}

TShape* Crane::klotz(Seite s, int i) const
{
    return m_scene.objects().Kloetze[s][index(i)];
}

bool Crane::kranBenutzbar() const
{
    return m_scene.exercise().KranErlaubt;
}

void Crane::MoveSeil(int x, int y)
{
    SceneObjects& o = m_scene.objects();
    moveLeft(o.SKreis1, x - Rad1VorEnde);
    moveLeft(o.SKreis2, x + Rad2NachEnde);
    o.SSeil->move(x - SeilVorEnde, y - SeilGroesse.height());
}

void Crane::MoveKlotz2(int x, int y)
{
    const Seite quelle = m_scene.counts().QuellSeite();
    for (int j = 0; j < m_griffAnzahl; ++j)
        klotz(quelle, m_griffKlotz + j)->move(x - GriffMitte, y - GriffMitte - KlotzSeite * j);
}

void Crane::PDarstellungMouseMove(QPoint pos)
{
    if (!kranBenutzbar())
        return;
    m_letzterCursor = m_scene.objects().PDarstellung->cursor();
    MoveSeil(pos.x(), pos.y());
    m_scene.objects().SPunkt->hide();
    if (m_griffKlotz >= 0)
        MoveKlotz2(pos.x(), pos.y());
}

void Crane::OhneMouseMove(QWidget& sender, QPoint pos)
{
    if (!kranBenutzbar())
        return;
    const QPoint ende = sender.pos() + pos;
    MoveSeil(ende.x(), ende.y());
    m_scene.objects().SPunkt->hide();
    m_letzterCursor = sender.cursor();
}

void Crane::SSeilMouseMove(QPoint pos)
{
    TShape* seil = m_scene.objects().SSeil;
    const QPoint ende = seil->pos() + pos;
    MoveSeil(ende.x(), ende.y());
    // The rope's end just above the pointer, so that the next move reaches the object below;
    // the pointer looks as it does over that object.
    seil->move(seil->x(), seil->y() - SeilAusweichen);
    seil->setCursor(m_letzterCursor);
}

void Crane::OnKlotzMouseMove(QWidget& sender, QPoint pos)
{
    SceneObjects& o = m_scene.objects();
    if (!kranBenutzbar() || o.SSeil->isHidden())
        return;
    m_letzterCursor = sender.cursor();

    const BlockCounts& counts = m_scene.counts();
    QWidget* griff = &sender;
    if (counts.Teilstapel(counts.QuellSeite()) >= 0) {
        const int i = sender.property(SceneObjects::TagProperty).toInt() - SceneObjects::TagBase;
        if (i < 0 || i >= KloetzeProSeite || klotz(counts.QuellSeite(), i) != &sender) {
            fehler(QStringLiteral("OnKlotzMouseMove(): Klotz konnte nicht identifiziert werden!"));
            return;
        }
        // A full ten can only be lifted whole, by its bottom block.
        griff = klotz(counts.QuellSeite(), CraneRule::griffKlotz(counts, i));
    }

    o.SPunkt->move(griff->pos());
    if (griff == &sender)
        MoveSeil(sender.x() + GriffMitte, sender.y() + GriffMitte);
    else
        MoveSeil(sender.x() + pos.x(), sender.y() + pos.y()); // the handle waits on the bottom block
    o.SPunkt->show();
}

void Crane::PunktMouseDown(QWidget& sender, QPoint pos)
{
    SceneObjects& o = m_scene.objects();
    // A second button pressed while carrying does not grab again.
    if (&sender != o.SPunkt || m_griffKlotz >= 0)
        return;
    m_zehnerAufgeloest = false;

    const BlockCounts& counts = m_scene.counts();
    const Seite quelle = counts.QuellSeite();
    int gefunden = KeinGriff;
    for (int i = 0; i < KloetzeProSeite && gefunden < 0; ++i) {
        const TShape* kandidat = klotz(quelle, i);
        if (!kandidat->isHidden() && kandidat->pos() == o.SPunkt->pos())
            gefunden = i;
    }
    if (gefunden < 0) {
        fehler(QStringLiteral("PunktMouseDown(): Klotz2 konnte nicht erkannt werden!"));
        return;
    }

    m_griffKlotz = gefunden;
    m_griffStapel = gefunden / StapelGroesse;
    m_griffAnzahl = CraneRule::griffAnzahl(counts, gefunden);
    if (gefunden % StapelGroesse <= KlammerAb)
        o.Klammern[quelle][index(m_griffStapel)]->hide(); // at most five stay behind
    m_griffX = pos.x();
    m_griffY = pos.y();
    if (CraneRule::oeffnetZehner(counts, gefunden)) {
        for (int h = 0; h < StapelGroesse; ++h)
            klotz(quelle, m_griffStapel * StapelGroesse + h)->setBrushColor(QColor(EinerFarbe));
        m_zehnerAufgeloest = true;
    }

    o.PAmpel->show();
    m_scene.mouse().setMove(*o.SPunkt, MouseHandler::NewPunktMouseMove);
    // The light is worked out for where the grab is, never left over from an earlier drag.
    setAmpel(Ampelstand::Aus);
    ziehe(pos);
}

void Crane::NewPunktMouseMove(QPoint pos)
{
    if (m_griffKlotz < 0)
        return;
    ziehe(pos);
}

void Crane::ziehe(QPoint pos)
{
    SceneObjects& o = m_scene.objects();
    const int x = o.SPunkt->x() + pos.x() - m_griffX + GriffMitte;
    const int y = o.SPunkt->y() + pos.y() - m_griffY + GriffMitte;
    MoveSeil(x, y);
    MoveKlotz2(x, y);
    o.SPunkt->move(x - GriffMitte, y - GriffMitte);
    moveLeft(o.PAmpel, x - AmpelVorEnde);

    const BlockCounts& counts = m_scene.counts();
    if (counts.QuellSeite() == Seite::Zug) {
        setAmpel(CraneRule::ampelAbladen(x, o.IMauer->geometry().right() + 1));
        return;
    }
    const bool warGruen = gruenLeuchtet();
    setAmpel(CraneRule::ampelLaden(counts, CraneRule::waggonUnter(x, m_scene.waggonLinks()), m_griffAnzahl));
    if (gruenLeuchtet())
        faerbeGetragene(m_griffAnzahl == StapelGroesse ? ZehnerFarbe : EinerFarbe);
    else if (warGruen)
        faerbeGetragene(MauerKlotzFarbe);
}

void Crane::PunktMouseUp(QPoint pos)
{
    if (m_griffKlotz < 0)
        return;
    SceneObjects& o = m_scene.objects();
    // A release away from the last drag position is one more drag step first, so the drop
    // is judged where it happens.
    if (pos != QPoint(m_griffX, m_griffY))
        ziehe(pos);
    o.SPunkt->hide();

    if (!gruenLeuchtet()) {
        zurueck();
    } else if (m_scene.counts().QuellSeite() == Seite::Zug) {
        abladen();
    } else {
        const int x = o.SPunkt->x() + GriffMitte; // the pointer is where the last drag step left it
        const int waggon = CraneRule::waggonUnter(x, m_scene.waggonLinks());
        if (waggon == CraneRule::KeinWaggon) {
            fehler(QStringLiteral("PunktMouseUp(): Shape konnte nicht erkannt werden!"));
            zurueck(); // the drop is abandoned
        } else {
            aufladen(waggon);
        }
    }

    o.PAmpel->hide();
    m_griffKlotz = KeinGriff;
    if (m_scene.movedBlocks() > m_scene.exercise().Zahl2)
        DarstellungFalsch();
}

void Crane::aufladen(int waggon)
{
    BlockCounts& counts = m_scene.counts();
    const int k = m_griffAnzahl;

    counts.takeFromWall(k);
    m_scene.ZeichneKloetze(Seite::Mauer); // also takes the carried blocks home
    if (counts.loadOntoWagon(waggon, k)) {
        m_scene.ZeichneKloetze(Seite::Zug); // the whole train anew, in canonical order
        return;
    }

    const int hoehe = counts.StapelHoehe(Seite::Zug)[index(waggon)];
    for (int h = hoehe - k; h < hoehe; ++h)
        klotz(Seite::Zug, waggon * StapelGroesse + h)->show();
    const bool voll = hoehe >= StapelGroesse;
    for (int h = 0; h < StapelGroesse; ++h)
        klotz(Seite::Zug, waggon * StapelGroesse + h)->setBrushColor(QColor(voll ? ZehnerFarbe : EinerFarbe));
    m_scene.objects().Klammern[Seite::Zug][index(waggon)]->setVisible(counts.klammerSichtbar(Seite::Zug, waggon));
}

void Crane::abladen()
{
    BlockCounts& counts = m_scene.counts();
    const int k = m_griffAnzahl;

    for (int j = 0; j < k; ++j)
        klotz(Seite::Zug, m_griffKlotz + j)->hide();
    counts.putOntoWall(k);
    m_scene.ZeichneKloetze(Seite::Mauer);
    counts.unloadFromWagon(m_griffStapel, k);
    m_scene.KloetzeSetzeCursor(Seite::Zug);
}

void Crane::zurueck()
{
    SceneObjects& o = m_scene.objects();
    const Seite quelle = m_scene.counts().QuellSeite();
    const auto stapel = index(m_griffStapel);
    for (int j = 0; j < m_griffAnzahl; ++j) {
        const int h = m_griffKlotz % StapelGroesse + j;
        const QPoint heim = quelle == Seite::Mauer
                                ? QPoint(mauerKlotzLinks(m_griffStapel), mauerKlotzTop(h))
                                : QPoint(m_scene.waggonLinks()[stapel] + KlotzImWaggon, zugKlotzTop(h));
        klotz(quelle, m_griffKlotz + j)->move(heim);
        if (h >= KlammerAb)
            o.Klammern[quelle][stapel]->show();
    }
    if (quelle == Seite::Mauer)
        faerbeGetragene(MauerKlotzFarbe);
    if (m_zehnerAufgeloest) {
        for (int h = 0; h < StapelGroesse; ++h)
            klotz(quelle, m_griffStapel * StapelGroesse + h)->setBrushColor(QColor(ZehnerFarbe));
    }
}

void Crane::loslassen()
{
    if (m_griffKlotz < 0)
        return;
    zurueck();
    m_scene.objects().PAmpel->hide();
    m_griffKlotz = KeinGriff;
}

void Crane::reset()
{
    m_griffKlotz = KeinGriff;
    m_zehnerAufgeloest = false;
    m_scene.objects().SPunkt->hide();
    setAmpel(Ampelstand::Aus);
}

void Crane::DarstellungFalsch()
{
    const int n = m_scene.movedBlocks();
    if (n == 0 || m_scene.departing())
        return;
    m_scene.setCaption(fehlerText(n, m_scene.exercise().Addition), QColor(FehlerFarbe));
    m_scene.VorbereitungAbfahrt();
    m_scene.setNachAbfahrtWiederholen(true);
    m_scene.hideCrane();
    if (m_host.playSound(QString::fromLatin1(Lok4))) {
        m_scene.objects().PDarstellung->repaint(); // the pupil sees the error during the pause
        m_host.clock().Warte(Lok4PauseMs);
    }
    m_scene.startDeparture();
    m_host.playSound(QString::fromLatin1(Lok5));
}

void Crane::setAmpel(Ampelstand stand)
{
    m_ampel = stand;
    SceneObjects& o = m_scene.objects();
    const auto lampe = [](TShape* shape, bool an, QRgb farbe) { shape->setBrushColor(QColor(an ? farbe : LampeAusFarbe)); };
    lampe(o.SAmpelRot, stand == Ampelstand::Rot, LampeRotFarbe);
    lampe(o.SAmpelGelb, stand == Ampelstand::Gelb, LampeGelbFarbe);
    lampe(o.SAmpelGruen, stand == Ampelstand::Gruen, LampeGruenFarbe);
}

void Crane::faerbeGetragene(QRgb farbe)
{
    const Seite quelle = m_scene.counts().QuellSeite();
    for (int j = 0; j < m_griffAnzahl; ++j)
        klotz(quelle, m_griffKlotz + j)->setBrushColor(QColor(farbe));
}

void Crane::fehler(const QString& text)
{
    m_host.dialogs().showMessage(MessageKind::Plain, FehlerTitel, text);
}
