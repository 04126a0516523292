// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/UEinstellungen.h"

#include "controls/FlatButton.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "settings/Presets.h"
#include "settings/SettingsFile.h"
#include "settings/TBitBar.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr QSize ClientSize{792, 575};
// The tabs are 2 × 190 = 380 px wide, so this strip at x 400 sits to the right of them. Its height
// of 24 matches the tab height set in the style sheet.
constexpr QRect ClosingPanel{400, 0, 390, 24};

// The page is created without a parent, and addTab takes it into the tab widget. The order of
// calls fixes the order of the tabs.
QWidget* makePage(QTabWidget* pages, const QString& name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    pages->addTab(page, caption);
    return page;
}

QTabWidget* makePageControl(QWidget* dialog)
{
    auto* pages = new QTabWidget(dialog);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->setGeometry(QRect(QPoint(0, 0), ClientSize));
    pages->setFont(uiFont(FontSize::Pt8));
    // The password fields show a star for each character.
    pages->setStyleSheet(QStringLiteral("QTabBar::tab { width: 190px; height: 24px; }"
                                        "QLineEdit { lineedit-password-character: 42; }"));
    return pages;
}

// A label rather than a button. eventFilter turns a mouse press on it into closing the dialog.
QLabel* makeClosingPanel(QWidget* dialog)
{
    auto* panel = new QLabel(QStringLiteral("Einstellungen speichern und beenden"), dialog);
    panel->setObjectName(QStringLiteral("Panel12"));
    panel->setGeometry(ClosingPanel);
    panel->setFont(uiFont(FontSize::Pt8, true));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setCursor(Qt::PointingHandCursor);
    return panel;
}

} // namespace

// Each initialiser uses the ones before it: the pages need PageControl1, and the two page structs
// need their pages. Members are initialised in declaration order, so the header must declare them
// in this order.
TFormEinstellungen::TFormEinstellungen(SettingsModel& model, SettingsFile& settingsFile, Dialogs& dialogs,
                                       QWidget* parent)
    : QDialog(parent),
      m_model(model),
      m_settingsFile(settingsFile),
      m_dialogs(dialogs),
      PageControl1(makePageControl(this)),
      TabSheet1(makePage(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Allgemeine Einstellungen"))),
      TabSheet2(makePage(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Schwierigkeitsstufen"))),
      Panel12(makeClosingPanel(this)),
      m_general(TabSheet1),
      m_levels(TabSheet2)
{
    setObjectName(QStringLiteral("FormEinstellungen"));
    setWindowTitle(QStringLiteral("  Einstellungen für das Programm Quendorla"));
    setFixedSize(ClientSize);
    // Bars 0..2 go into the general page's hosts. Bars 3..8 go into the levels page's, so bar 4,
    // for example, goes into levels host 1.
    for (int row = 0; row < BitBarCount; ++row) {
        QWidget* host = row < FirstLevelRow ? m_general.barHosts.at(std::size_t(row))
                                            : m_levels.barHosts.at(std::size_t(row - FirstLevelRow));
        m_bars.at(std::size_t(row)) = new TBitBar(m_model.BitBar.at(std::size_t(row)), host);
    }

    connect(m_general.presets[0], &FlatButton::clicked, this, &TFormEinstellungen::AOLButton1Click);
    connect(m_general.presets[1], &FlatButton::clicked, this, &TFormEinstellungen::AOLButton2Click);
    connect(m_general.presets[2], &FlatButton::clicked, this, &TFormEinstellungen::AOLButton3Click);
    connect(m_general.undo, &FlatButton::clicked, this, &TFormEinstellungen::AOLButton4Click);
    connect(m_general.protection, &QCheckBox::toggled, this, &TFormEinstellungen::CheckBox3Click);
    connect(m_general.password, &QLineEdit::textChanged, this, &TFormEinstellungen::Edit1Change);
    connect(m_general.password, &QLineEdit::returnPressed, this, &TFormEinstellungen::Edit1KeyPress);
    Panel12->installEventFilter(this);
    // Sets the enabled state of the password field for the box's initial state. UpdateBoxes then
    // fills the boxes from the model, and a change of the protection box runs this slot again.
    CheckBox3Click();
    UpdateBoxes();
}

// When loading fails, its message has been shown, and the boxes and bars keep what they showed.
bool TFormEinstellungen::LoadSettings()
{
    if (!m_settingsFile.LoadSettings())
        return false;
    UpdateBoxes();
    for (TBitBar* bar : m_bars)
        bar->Redraw();
    return true;
}

// Runs on each non-spontaneous show, so edits from an earlier opening that were not saved give way
// to the file.
void TFormEinstellungen::FormActivate()
{
    LoadSettings();
}

void TFormEinstellungen::AOLButton1Click()
{
    runPreset(Preset::ErstesKennenLernen);
}

void TFormEinstellungen::AOLButton2Click()
{
    runPreset(Preset::EinfacheRechenuebungen);
}

void TFormEinstellungen::AOLButton3Click()
{
    runPreset(Preset::AllgemeineRechenuebungen);
}

void TFormEinstellungen::AOLButton4Click()
{
    // Undo rereads the file, dropping every edit since the last load.
    LoadSettings();
}

void TFormEinstellungen::CheckBox3Click()
{
    const bool protect = m_general.protection->isChecked();
    m_general.passwordLabel->setEnabled(protect);
    m_general.password->setEnabled(protect);
    // The confirmation row is shown again only by a password edit or a refused close.
    if (!protect)
        showConfirmationRow(false);
}

// Any change to the password empties the confirmation and shows its row, so the new password has
// to be typed twice.
void TFormEinstellungen::Edit1Change()
{
    m_general.confirmation->clear();
    showConfirmationRow(true);
}

void TFormEinstellungen::Edit1KeyPress()
{
    // Enter moves on only while the confirmation row is visible.
    if (m_general.confirmation->isVisible())
        m_general.confirmation->setFocus();
}

void TFormEinstellungen::Panel12MouseDown()
{
    close();
}

// The checks run in order, and the first one to fail shows its message, switches to its page and
// keeps the dialog open. The checkbox states reach the model only after the password and point
// checks pass. The file is written only when every check passes, and its result does not affect
// closing.
void TFormEinstellungen::FormCloseQuery(bool& CanClose)
{
    if (m_general.protection->isChecked()) {
        if (m_general.password->text().isEmpty()) {
            refuse(QStringLiteral("Falsches Kennwort"),
                   QStringLiteral("Die Kennwort-Option ist aktiviert, aber es ist kein Kennwort eingegeben!"), TabSheet1);
            m_general.password->setFocus();
            CanClose = false;
            return;
        }
        if (m_general.password->text() != m_general.confirmation->text()) {
            refuse(QStringLiteral("Tippfehler?"),
                   QStringLiteral("Die Bestätigung des Kennwortes stimmt nicht mit dem Kennwort überein!"), TabSheet1);
            showConfirmationRow(true);
            m_general.confirmation->clear();
            m_general.confirmation->setFocus();
            CanClose = false;
            return;
        }
    }
    // Each point 1..100 needs at least one level switched on. point is 0-based, hence point + 1 in
    // the message.
    for (int point = 0; point < PointCount; ++point) {
        bool anyLevel = false;
        for (int level = 1; level <= LevelCount; ++level)
            anyLevel = anyLevel || m_model.levelActive(level, point);
        if (!anyLevel) {
            refuse(QStringLiteral("Fehler bei den Schwierigkeitsstufen"),
                   QStringLiteral("Für den %1. Punkt ist keine der Schwierigkeitsstufen aktiviert.").arg(point + 1),
                   TabSheet2);
            CanClose = false;
            return;
        }
    }
    m_model.Sound = m_general.sound->isChecked();
    m_model.Punktabzug = m_general.deduction->isChecked();
    m_model.obKennwort = m_general.protection->isChecked();
    for (int level = 1; level <= LevelCount; ++level) {
        m_model.AllowAdd[level] = m_levels.add.at(std::size_t(level - 1))->isChecked();
        m_model.AllowSub[level] = m_levels.sub.at(std::size_t(level - 1))->isChecked();
    }
    // The level flags are already in the model when this check refuses.
    for (int level = 1; level <= LevelCount; ++level) {
        if (!m_model.AllowAdd[level] && !m_model.AllowSub[level]) {
            refuse(QStringLiteral("Fehler bei den Schwierigkeitsstufen"),
                   QStringLiteral("Bei Schwierigkeitsstufe %1 ist keine Rechenoperation aktiviert.").arg(level), TabSheet2);
            CanClose = false;
            return;
        }
    }
    // The password reaches the model only after every check has passed.
    m_model.Kennwort = m_general.password->text();
    showConfirmationRow(false);
    m_settingsFile.SaveSettings();
}

void TFormEinstellungen::UpdateBoxes()
{
    m_general.sound->setChecked(m_model.Sound);
    m_general.deduction->setChecked(m_model.Punktabzug);
    m_general.protection->setChecked(m_model.obKennwort);
    for (int level = 1; level <= LevelCount; ++level) {
        m_levels.add.at(std::size_t(level - 1))->setChecked(m_model.AllowAdd[level]);
        m_levels.sub.at(std::size_t(level - 1))->setChecked(m_model.AllowSub[level]);
    }
    // Setting the password fires Edit1Change, which empties the confirmation and shows its row.
    // The two lines after it therefore have to follow, restoring the confirmation and hiding the
    // row again.
    m_general.password->setText(m_model.Kennwort);
    m_general.confirmation->setText(m_model.Kennwort);
    showConfirmationRow(false);
}

void TFormEinstellungen::showFirstPage()
{
    PageControl1->setCurrentWidget(TabSheet1);
}

// QDialog's close handling calls reject, so the panel's close() and the window's close button both
// pass through FormCloseQuery.
void TFormEinstellungen::reject()
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        QDialog::reject();
}

void TFormEinstellungen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as un-minimising, and do not reload.
    if (!event->spontaneous())
        FormActivate();
}

void TFormEinstellungen::keyPressEvent(QKeyEvent* event)
{
    // Escape is swallowed rather than passed to QDialog, which would reject. The dialog closes
    // only through the panel or the window's close button.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}

bool TFormEinstellungen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel12 && event->type() == QEvent::MouseButtonPress)
        Panel12MouseDown();
    // Returns the base result, so the press still reaches the panel.
    return QDialog::eventFilter(watched, event);
}

// The bars are redrawn because the model changed beneath them. UpdateBoxes then checks every
// operation box and resets both password fields to the model's unchanged password.
void TFormEinstellungen::runPreset(Preset preset)
{
    applyPreset(m_model, preset);
    for (TBitBar* bar : m_bars)
        bar->Redraw();
    UpdateBoxes();
}

void TFormEinstellungen::showConfirmationRow(bool shown)
{
    m_general.confirmation->setVisible(shown);
    m_general.confirmationLabel->setVisible(shown);
    m_general.confirmationHint->setVisible(shown);
}

// The message is shown first, and the page with the fault is brought to the front after it.
void TFormEinstellungen::refuse(const QString& title, const QString& text, QWidget* page)
{
    m_dialogs.showMessage(MessageKind::Plain, title, text);
    PageControl1->setCurrentWidget(page);
}
