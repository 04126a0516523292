#include "app/Unit1.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "platform/TImage.h"
#include "settings/SettingsModel.h"
#include "settings/UEinstellungen.h"
#include "storage/Entwuerfeln.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr QSize ClientSize{792, 573};
constexpr auto StoredTitle = "Ukreeuboh - Disuvozbdpfhh fyf 100";

const QColor ExercisePanelColor(255, 255, 200);
const QColor CommentColor(255, 0, 0);
const QColor HeadMathsColor(128, 128, 128);

constexpr int OperatorPictureSize = 19;
constexpr int OperatorPenWidth = 3;
constexpr QSize DigitStartSize{20, 37};

enum class Bevel { None, Raised, Sunken, Border };

QFrame* makePanel(QWidget* parent, const QString& name, const QRect& bounds, Bevel bevel)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(bounds);
    switch (bevel) {
    case Bevel::None: break;
    case Bevel::Raised: panel->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case Bevel::Sunken: panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken); break;
    case Bevel::Border: panel->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    }
    panel->hide();
    return panel;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& bounds, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(bounds);
    return label;
}

QLabel* makeStatusBox(QWidget* parent, const QString& name, const QRect& bounds, const QString& text = {})
{
    QLabel* label = makeLabel(parent, name, bounds, text);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A button with its picture to the right of the caption.
QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(bounds);
    button->setFont(uiFont(FontSize::Pt10, true));
    button->setLayoutDirection(Qt::RightToLeft);
    return button;
}

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace

TForm1::TForm1(const TForm1Services& services, QWidget* parent)
    : QWidget(parent),
      m_settings(services.settings),
      m_einstellungen(services.einstellungen),
      m_dialogs(services.dialogs),
      m_clock(services.clock)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(ClientSize);
    setFont(uiFont(FontSize::Pt8));

    PFrosch = makePanel(this, QStringLiteral("PFrosch"), {8, 8, 273, 561}, Bevel::Border);
    buildStatus();
    buildExercisePanel();
    buildButtons();
    buildMenus();
    PZiel = makePanel(this, QStringLiteral("PZiel"), {8, 8, 777, 145}, Bevel::None);

    FormCreate();
}

void TForm1::buildStatus()
{
    PStatus = makePanel(this, QStringLiteral("PStatus"), {296, 8, 489, 28}, Bevel::Raised);
    LSchwierigkeitsgrad = makeStatusBox(PStatus, QStringLiteral("LSchwierigkeitsgrad"), {4, 4, 163, 20});
    LBearbeiteteAufgaben = makeStatusBox(PStatus, QStringLiteral("LBearbeiteteAufgaben"), {171, 4, 152, 20},
                                         QStringLiteral("bearbeitete Aufgaben: 0"));
    LAufAnhiebRichtig = makeStatusBox(PStatus, QStringLiteral("LAufAnhiebRichtig"), {327, 4, 158, 20},
                                      QStringLiteral("auf Anhieb richtig gelöst: 0"));
}

void TForm1::buildExercisePanel()
{
    PAufgabe = makePanel(this, QStringLiteral("PAufgabe"), {296, 50, 489, 97}, Bevel::None);
    QPalette palette = PAufgabe->palette();
    palette.setColor(QPalette::Window, ExercisePanelColor);
    PAufgabe->setPalette(palette);
    PAufgabe->setAutoFillBackground(true);

    IPlus = new TImage(PAufgabe);
    IPlus->setObjectName(QStringLiteral("IPlus"));
    IMinus = new TImage(PAufgabe);
    IMinus->setObjectName(QStringLiteral("IMinus"));
    for (TImage* picture : {IPlus, IMinus}) {
        picture->resize(OperatorPictureSize, OperatorPictureSize);
        picture->hide();
    }
}

void TForm1::buildButtons()
{
    BitBtnDarstellung = makeButton(this, QStringLiteral("BitBtnDarstellung"), {528, 168, 257, 60},
                                   QStringLiteral("Symbolisch Rechnen"));
    BitBtnNeueAufgabe = makeButton(this, QStringLiteral("BitBtnNeueAufgabe"), {416, 266, 249, 60},
                                   QStringLiteral("Nächste Aufgabe"));
    BitBtnDarstellung->hide();
    BitBtnNeueAufgabe->hide();

    LKopfrechnen = makeLabel(this, QStringLiteral("LKopfrechnen"), {528, 240, 257, 25},
                             QStringLiteral("Jetzt musst Du im Kopf rechnen!"));
    LKopfrechnen->setAlignment(Qt::AlignRight | Qt::AlignTop);
    LKopfrechnen->setFont(uiFont(FontSize::Pt10, true));
    setTextColor(LKopfrechnen, HeadMathsColor);
    LKopfrechnen->hide();

    LKommentar = makeLabel(this, QStringLiteral("LKommentar"), {296, 416, 489, 16});
    LKommentar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LKommentar->setFont(uiFont(FontSize::Pt10, true));
    setTextColor(LKommentar, CommentColor);
}

void TForm1::buildMenus()
{
    PMenu = makePanel(this, QStringLiteral("PMenu"), {296, 440, 489, 129}, Bevel::Sunken);
    makeButton(PMenu, QStringLiteral("BitBtn1"), {16, 16, 153, 41}, QStringLiteral("Einstellungen"));
    makeButton(PMenu, QStringLiteral("BitBtn10"), {184, 16, 73, 41}, QStringLiteral("Info"));
    QPushButton* beenden = makeButton(PMenu, QStringLiteral("BitBtnBeenden"), {272, 16, 201, 41}, QStringLiteral("Programm Beenden"));
    makeButton(PMenu, QStringLiteral("BitBtn2"), {16, 72, 281, 41}, QStringLiteral("Punktestand Speichern"));
    makeButton(PMenu, QStringLiteral("BitBtn3"), {312, 72, 161, 41}, QStringLiteral("Laden"));

    PMenuKlein = makePanel(this, QStringLiteral("PMenuKlein"), {7, 8, 274, 129}, Bevel::Sunken);
    makeButton(PMenuKlein, QStringLiteral("BitBtn5"), {16, 16, 153, 41}, QStringLiteral("Einstellungen"));
    makeButton(PMenuKlein, QStringLiteral("BitBtn8"), {184, 16, 73, 41}, QStringLiteral("Info"));
    QPushButton* beendenKlein = makeButton(PMenuKlein, QStringLiteral("BitBtn7"), {36, 72, 201, 41}, QStringLiteral("Programm Beenden"));

    for (QPushButton* button : {beenden, beendenKlein})
        connect(button, &QPushButton::clicked, this, &TForm1::BitBtnBeendenClick);
}

void TForm1::FormCreate()
{
    Randomize(m_clock);
    setWindowTitle(Entwuerfeln(QString::fromLatin1(StoredTitle), QString::fromLatin1(TitleKey)));
    drawOperatorPictures();
    for (std::size_t row = 0; row < Ziffern.size(); ++row) {
        for (std::size_t place = 0; place < Ziffern[row].size(); ++place) {
            auto* digit = new QLabel(PAufgabe);
            digit->setObjectName(QStringLiteral("Ziffern%1%2").arg(row).arg(place));
            digit->resize(DigitStartSize);
            digit->setAlignment(Qt::AlignCenter);
            digit->setFont(uiFont(FontSize::Pt24, true));
            digit->hide();
            Ziffern[row][place] = digit;
        }
    }
    LKommentar->setText(Entwuerfeln(QString(), QString::fromLatin1(TitleKey)));
    m_ersteAktivierung = true;
}

void TForm1::drawOperatorPictures()
{
    for (TImage* picture : {IPlus, IMinus}) {
        QImage image(OperatorPictureSize, OperatorPictureSize, QImage::Format_RGB32);
        image.fill(ExercisePanelColor);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, OperatorPenWidth, Qt::SolidLine, Qt::FlatCap));
        constexpr int middle = OperatorPictureSize / 2;
        painter.drawLine(0, middle, OperatorPictureSize, middle);
        if (picture == IPlus)
            painter.drawLine(middle, 0, middle, OperatorPictureSize);
        painter.end();
        picture->setPicture(image);
    }
}

void TForm1::FormActivate()
{
    if (!m_ersteAktivierung)
        return;
    m_ersteAktivierung = false;
    ++m_settings.AnzahlProgrammstarts;
    m_einstellungen.SaveSettings();
    PFrosch->show();
    PMenuKlein->hide();
    PStatus->show();
    PMenu->show();
    NeuesSpiel();
}

void TForm1::NeuesSpiel()
{
    m_score = Score{};
    m_vorigeZahl1 = -1;
    m_vorigeZahl2 = -1;
    m_counters = Counters{};
    LSchwierigkeitsgrad->clear();
    BitBtnNeueAufgabe->setText(QStringLiteral("S T A R T"));
    AufgabeFertig();
}

void TForm1::AufgabeFertig()
{
    BitBtnNeueAufgabe->show();
    BitBtnDarstellung->hide();
    LKopfrechnen->hide();
    if (PAufgabe->isVisible())
        BitBtnNeueAufgabe->setFocus();
    LBearbeiteteAufgaben->setText(QStringLiteral("bearbeitete Aufgaben: %1").arg(m_counters.BearbeiteteAufgaben));
    LAufAnhiebRichtig->setText(QStringLiteral("auf Anhieb richtig gelöst: %1").arg(m_counters.AufAnhiebRichtig));
}

void TForm1::BitBtnBeendenClick()
{
    close();
}

void TForm1::FormCloseQuery(bool& CanClose)
{
    constexpr int Goal = 100;
    const int score = m_score.value();
    if (score == 0 || score == Goal)
        return;
    CanClose = m_dialogs.askQuestion(QStringLiteral("Programm beenden?"));
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Without a window manager the window may never become active; the start-up steps guard
    // themselves, so asking twice is harmless.
    QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}
