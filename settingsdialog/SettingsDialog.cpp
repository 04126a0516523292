// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsdialog/SettingsDialog.h"

#include "platform/Dialogs.h"
#include "settings/Presets.h"
#include "settings/SettingsFile.h"
#include "settingsdialog/FlatButton.h"
#include "settingsdialog/PointBar.h"
#include "widgets/Accessibility.h"
#include "widgets/Fonts.h"
#include "widgets/SmallerView.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The closing panel sits in the tab row at x 400, to the right of the two 190-pixel tabs, which
// together take 380 pixels.
constexpr QRect ClosingPanel{400, 0, 390, 24};

// The page is created without a parent; addTab gives it the tab widget as its parent.
QWidget* makePage(QTabWidget* pages, const QString& name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    pages->addTab(page, caption);
    return page;
}

// The tab widget covers the whole fixed client area of the dialog.
QTabWidget* makePageControl(QWidget* dialog)
{
    auto* pages = new QTabWidget(dialog);
    pages->setObjectName(QStringLiteral("pages"));
    pages->setGeometry(QRect(QPoint(0, 0), SettingsDialog::ClientSize));
    pages->setFont(uiFont(FontSize::Pt8));
    // The password fields show a star for each character.
    pages->setStyleSheet(QStringLiteral("QTabBar::tab { width: 190px; height: 24px; }"
                                        "QLineEdit { lineedit-password-character: 42; }"));
    return pages;
}

// What a bar's points switch on, as its name for screen readers says it.
QString barSubject(int row)
{
    // The table names only the rows before FirstLevelRow. Level rows count from 1, so row
    // FirstLevelRow reads "Stufe 1".
    static const char* const aids[] = {"farbige Ziffern", "Klötze auf dem Zug", "den Kran"};
    if (row < FirstLevelRow)
        return QString::fromUtf8(aids[row]);
    return QStringLiteral("Stufe %1").arg(row - FirstLevelRow + 1);
}

// The panel is a QLabel, not a button. Its clicks are caught by the dialog's event filter, and
// presentAsButton makes screen readers treat it as a button.
QLabel* makeClosingPanel(QWidget* dialog)
{
    auto* panel = new QLabel(QStringLiteral("Einstellungen speichern und beenden"), dialog);
    panel->setObjectName(QStringLiteral("saveAndCloseButton"));
    panel->setGeometry(ClosingPanel);
    panel->setFont(uiFont(FontSize::Pt8, true));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setCursor(Qt::PointingHandCursor);
    presentAsButton(*panel, panel->text());
    return panel;
}

} // namespace

// Each initializer uses the member set before it: the pages need the tab widget, and the page
// helpers need the pages. This works only because members are initialized in the order the class
// declares them.
SettingsDialog::SettingsDialog(SettingsModel& model, SettingsFile& settingsFile, Dialogs& dialogs,
                                       QWidget* parent)
    : QDialog(parent),
      m_model(model),
      m_settingsFile(settingsFile),
      m_dialogs(dialogs),
      m_pages(makePageControl(this)),
      m_generalPage(makePage(m_pages, QStringLiteral("generalPage"), QStringLiteral("Allgemeine Einstellungen"))),
      m_levelsPage(makePage(m_pages, QStringLiteral("levelsPage"), QStringLiteral("Schwierigkeitsstufen"))),
      m_saveAndClose(makeClosingPanel(this)),
      m_general(m_generalPage),
      m_levels(m_levelsPage)
{
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(QStringLiteral("  Einstellungen für das Programm Quendorla"));
    setFixedSize(ClientSize);
    // Rows before FirstLevelRow go onto the general page, and the rest go onto the levels page,
    // offset by FirstLevelRow. Each bar edits its model row directly.
    for (int row = 0; row < BarCount; ++row) {
        QWidget* host = row < FirstLevelRow ? m_general.barHosts.at(std::size_t(row))
                                            : m_levels.barHosts.at(std::size_t(row - FirstLevelRow));
        m_bars.at(std::size_t(row)) = new PointBar(m_model.bars.at(std::size_t(row)), host);
        m_bars.at(std::size_t(row))->setAccessibleName(QStringLiteral("Punkte für %1").arg(barSubject(row)));
    }

    connect(m_general.presets[0], &FlatButton::clicked, this, &SettingsDialog::applyFirstAcquaintance);
    connect(m_general.presets[1], &FlatButton::clicked, this, &SettingsDialog::applySimpleExercises);
    connect(m_general.presets[2], &FlatButton::clicked, this, &SettingsDialog::applyGeneralExercises);
    connect(m_general.undo, &FlatButton::clicked, this, &SettingsDialog::undoChanges);
    connect(m_general.protection, &QCheckBox::toggled, this, &SettingsDialog::protectionToggled);
    connect(m_general.password, &QLineEdit::textChanged, this, &SettingsDialog::passwordEdited);
    connect(m_general.password, &QLineEdit::returnPressed, this, &SettingsDialog::passwordEntered);
    m_saveAndClose->installEventFilter(this);
    // Runs once so that the password field's enabled state matches the check box before any toggle
    // happens.
    protectionToggled();
    showCheckBoxes();
    fitWindowToScreen(*this);
}

// If loading fails, false is returned and the controls keep showing what they showed before.
bool SettingsDialog::loadSettings()
{
    if (!m_settingsFile.loadSettings())
        return false;
    showCheckBoxes();
    for (PointBar* bar : m_bars)
        bar->redraw();
    return true;
}

void SettingsDialog::applyFirstAcquaintance()
{
    runPreset(Preset::FirstAcquaintance);
}

void SettingsDialog::applySimpleExercises()
{
    runPreset(Preset::SimpleExercises);
}

void SettingsDialog::applyGeneralExercises()
{
    runPreset(Preset::GeneralExercises);
}

// Reloading the file discards both the bar edits, which already changed the model, and the check
// boxes that have not been taken over.
void SettingsDialog::undoChanges()
{
    loadSettings();
}

// Unchecking disables the password field and hides the confirmation row, but keeps the text in the
// field.
void SettingsDialog::protectionToggled()
{
    const bool protect = m_general.protection->isChecked();
    m_general.passwordLabel->setEnabled(protect);
    m_general.password->setEnabled(protect);
    if (!protect)
        showConfirmationRow(false);
}

// Any change of the password text, including one made by setText, empties the confirmation and
// asks for it again.
void SettingsDialog::passwordEdited()
{
    m_general.confirmation->clear();
    showConfirmationRow(true);
}

// Return in the password field jumps to the confirmation only while that row is shown.
void SettingsDialog::passwordEntered()
{
    if (m_general.confirmation->isVisible())
        m_general.confirmation->setFocus();
}

// close() goes through QDialog's close handling, which calls the overridden reject, so the checks
// run here too.
void SettingsDialog::saveAndClose()
{
    close();
}

// The checks run in this order: the password, then the points, then the operations. From the copy
// of the check boxes onwards, the model takes their states even when the operations check then
// refuses. The password and the save wait until every check has passed.
bool SettingsDialog::checkAndSave()
{
    if (m_general.protection->isChecked()) {
        if (m_general.password->text().isEmpty()) {
            refuse(QStringLiteral("Falsches Kennwort"),
                   QStringLiteral("Die Kennwort-Option ist aktiviert, aber es ist kein Kennwort eingegeben!"), m_generalPage);
            m_general.password->setFocus();
            return false;
        }
        if (m_general.password->text() != m_general.confirmation->text()) {
            refuse(QStringLiteral("Tippfehler?"),
                   QStringLiteral("Die Bestätigung des Kennwortes stimmt nicht mit dem Kennwort überein!"), m_generalPage);
            showConfirmationRow(true);
            m_general.confirmation->clear();
            m_general.confirmation->setFocus();
            return false;
        }
    }
    // Every one of the PointCount points needs at least one active level. The message counts from
    // 1, so point 0 reads "1. Punkt".
    for (int point = 0; point < PointCount; ++point) {
        bool anyLevel = false;
        for (int level = 1; level <= LevelCount; ++level)
            anyLevel = anyLevel || m_model.levelActive(level, point);
        if (!anyLevel) {
            refuse(QStringLiteral("Fehler bei den Schwierigkeitsstufen"),
                   QStringLiteral("Für den %1. Punkt ist keine der Schwierigkeitsstufen aktiviert.").arg(point + 1),
                   m_levelsPage);
            return false;
        }
    }
    m_model.sound = m_general.sound->isChecked();
    m_model.pointDeduction = m_general.deduction->isChecked();
    m_model.passwordProtected = m_general.protection->isChecked();
    // The model's level arrays are indexed from 1 and the check box arrays from 0, so level 1 uses
    // add[0] and sub[0].
    for (int level = 1; level <= LevelCount; ++level) {
        m_model.allowAddition[level] = m_levels.add.at(std::size_t(level - 1))->isChecked();
        m_model.allowSubtraction[level] = m_levels.sub.at(std::size_t(level - 1))->isChecked();
    }
    for (int level = 1; level <= LevelCount; ++level) {
        if (!m_model.allowAddition[level] && !m_model.allowSubtraction[level]) {
            refuse(QStringLiteral("Fehler bei den Schwierigkeitsstufen"),
                   QStringLiteral("Bei Schwierigkeitsstufe %1 ist keine Rechenoperation aktiviert.").arg(level), m_levelsPage);
            return false;
        }
    }
    // The field's text is stored even when protection is off.
    m_model.password = m_general.password->text();
    showConfirmationRow(false);
    // true is returned after the save whatever the save reports through the dialogs.
    m_settingsFile.saveSettings();
    return true;
}

void SettingsDialog::showCheckBoxes()
{
    m_general.sound->setChecked(m_model.sound);
    m_general.deduction->setChecked(m_model.pointDeduction);
    m_general.protection->setChecked(m_model.passwordProtected);
    for (int level = 1; level <= LevelCount; ++level) {
        m_levels.add.at(std::size_t(level - 1))->setChecked(m_model.allowAddition[level]);
        m_levels.sub.at(std::size_t(level - 1))->setChecked(m_model.allowSubtraction[level]);
    }
    // setText fires textChanged, which empties the confirmation and shows its row. The
    // confirmation is therefore filled afterwards, and the row is hidden last.
    m_general.password->setText(m_model.password);
    m_general.confirmation->setText(m_model.password);
    showConfirmationRow(false);
}

void SettingsDialog::showFirstPage()
{
    m_pages->setCurrentWidget(m_generalPage);
}

// A refusal leaves the dialog open on the page the refusal chose. Only a passed check and a save
// close it.
void SettingsDialog::reject()
{
    if (checkAndSave())
        QDialog::reject();
}

// Every program-started opening reloads the model from the file, so the dialog starts from what
// was last saved.
void SettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        loadSettings();
}

// The Cancel key sequence is swallowed before QDialog handles it, since QDialog would call reject
// for it.
void SettingsDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}

// The panel reacts on press, not release. The event is still passed on to the base class.
bool SettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_saveAndClose && event->type() == QEvent::MouseButtonPress)
        saveAndClose();
    return QDialog::eventFilter(watched, event);
}

// A preset rewrites the model, including its password, and the bars and controls are then
// refreshed from the model.
void SettingsDialog::runPreset(Preset preset)
{
    applyPreset(m_model, preset);
    for (PointBar* bar : m_bars)
        bar->redraw();
    showCheckBoxes();
}

// The confirmation field, its label and its hint are always shown or hidden together.
void SettingsDialog::showConfirmationRow(bool shown)
{
    m_general.confirmation->setVisible(shown);
    m_general.confirmationLabel->setVisible(shown);
    m_general.confirmationHint->setVisible(shown);
}

// Shows the message and then switches to the page that needs correcting.
void SettingsDialog::refuse(const QString& title, const QString& text, QWidget* page)
{
    m_dialogs.showMessage(MessageKind::Plain, title, text);
    m_pages->setCurrentWidget(page);
}
