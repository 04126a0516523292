#pragma once

#include <QWidget>

#include <array>

class Clock;
class Dialogs;
class QFrame;
class QLabel;
class QPushButton;
class TFormEinstellungen;
class TImage;
struct SettingsModel;

// What the main window is given: the settings, the settings dialog that keeps their file,
// and the platform services.
struct TForm1Services
{
    SettingsModel& settings;
    TFormEinstellungen& einstellungen;
    Dialogs& dialogs;
    Clock& clock;
};

// The score as two digits: score = 10 x PunkteZehner + PunkteEiner, 0..100.
struct Score
{
    unsigned char PunkteZehner = 0;
    unsigned char PunkteEiner = 0;

    int value() const { return 10 * PunkteZehner + PunkteEiner; }
};

struct Counters
{
    int BearbeiteteAufgaben = 0;
    int AufAnhiebRichtig = 0;
};

// The pupil's main window: exercise panel, frog ladders, status line and menus.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(const TForm1Services& services, QWidget* parent = nullptr);

    void FormActivate();
    void NeuesSpiel();
    void AufgabeFertig();
    void BitBtnBeendenClick();
    void FormCloseQuery(bool& CanClose);

    const Score& score() const { return m_score; }
    // As loading a score file does.
    void setScore(const Score& score) { m_score = score; }
    const Counters& counters() const { return m_counters; }
    int AnzahlR() const { return m_anzahlR; }
    int AnzahlF() const { return m_anzahlF; }

    // The 13-letter key of the stored window title.
    static constexpr auto TitleKey = "FROSCHLEITERN";

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void buildStatus();
    void buildExercisePanel();
    void buildButtons();
    void buildMenus();
    void drawOperatorPictures();

    SettingsModel& m_settings;
    TFormEinstellungen& m_einstellungen;
    Dialogs& m_dialogs;
    Clock& m_clock;

    Score m_score;
    Counters m_counters;
    int m_vorigeZahl1 = -1;
    int m_vorigeZahl2 = -1;
    int m_anzahlR = 0;
    int m_anzahlF = 0;
    bool m_ersteAktivierung = false;

    QFrame* PFrosch = nullptr;
    QFrame* PStatus = nullptr;
    QFrame* PAufgabe = nullptr;
    QFrame* PMenu = nullptr;
    QFrame* PMenuKlein = nullptr;
    QFrame* PZiel = nullptr;
    QLabel* LSchwierigkeitsgrad = nullptr;
    QLabel* LBearbeiteteAufgaben = nullptr;
    QLabel* LAufAnhiebRichtig = nullptr;
    QLabel* LKopfrechnen = nullptr;
    QLabel* LKommentar = nullptr;
    QPushButton* BitBtnDarstellung = nullptr;
    QPushButton* BitBtnNeueAufgabe = nullptr;
    TImage* IPlus = nullptr;
    TImage* IMinus = nullptr;
    std::array<std::array<QLabel*, 3>, 3> Ziffern{};
};
