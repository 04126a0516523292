// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/SettingsModel.h"
#include "settings/SettingsPages.h"

#include <QDialog>

#include <array>

class Dialogs;
class QLabel;
class QTabWidget;
class SettingsFile;
class TBitBar;
enum class Preset;

// The teacher's settings dialog, a view on the settings model. The point bars edit the
// model's rows at once; the check boxes and the password are taken over only when the dialog
// closes after its checks, which also saves the file. There is no way out without them.
class TFormEinstellungen : public QDialog
{
    Q_OBJECT

public:
    TFormEinstellungen(SettingsModel& model, SettingsFile& settingsFile, Dialogs& dialogs, QWidget* parent = nullptr);

    // Loads the model through the file; after a good load the controls and bars show it.
    bool LoadSettings();
    void FormActivate();
    void AOLButton1Click();
    void AOLButton2Click();
    void AOLButton3Click();
    void AOLButton4Click();
    void CheckBox3Click();
    void Edit1Change();
    void Edit1KeyPress();
    void Panel12MouseDown();
    void FormCloseQuery(bool& CanClose);
    void UpdateBoxes();

    void showFirstPage();
    TBitBar& bar(int row) { return *m_bars.at(std::size_t(row)); }

public slots:
    // The close box ends here too: closing always runs the checks.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // Escape does nothing: without a cancel button it would save what a teacher backs out of.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runPreset(Preset preset);
    // Edit2 with its label "Bestätigung:" and the red hint beside it.
    void showConfirmationRow(bool shown);
    void refuse(const QString& title, const QString& text, QWidget* page);

    SettingsModel& m_model;
    SettingsFile& m_settingsFile;
    Dialogs& m_dialogs;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QLabel* Panel12 = nullptr;
    GeneralPage m_general;
    LevelsPage m_levels;
    std::array<TBitBar*, BitBarCount> m_bars{};
};
