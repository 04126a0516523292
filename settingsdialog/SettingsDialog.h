// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/SettingsModel.h"
#include "settingsdialog/SettingsPages.h"

#include <QDialog>

#include <array>

class Dialogs;
class QLabel;
class QTabWidget;
class SettingsFile;
class PointBar;
enum class Preset;

// The teacher's settings dialog, a view on the settings model. The point bars edit the
// model's rows at once; the check boxes and the password are taken over only when the dialog
// closes after its checks, which also saves the file. There is no way out without them.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // The largest of the program's windows.
    static constexpr QSize ClientSize{792, 575};

    SettingsDialog(SettingsModel& model, SettingsFile& settingsFile, Dialogs& dialogs, QWidget* parent = nullptr);

    // Loads the model through the file; after a good load the controls and bars show it.
    bool loadSettings();
    void applyFirstAcquaintance();
    void applySimpleExercises();
    void applyGeneralExercises();
    void undoChanges();
    void protectionToggled();
    void passwordEdited();
    void passwordEntered();
    void saveAndClose();
    // Saves the settings when every point has a level and every level an operation, and the
    // password is confirmed; otherwise shows what is missing and returns false.
    bool checkAndSave();
    void showCheckBoxes();

    void showFirstPage();
    PointBar& bar(int row) { return *m_bars.at(std::size_t(row)); }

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
    // The confirmation field with its label "Bestätigung:" and the red hint beside it.
    void showConfirmationRow(bool shown);
    void refuse(const QString& title, const QString& text, QWidget* page);

    SettingsModel& m_model;
    SettingsFile& m_settingsFile;
    Dialogs& m_dialogs;
    QTabWidget* m_pages = nullptr;
    QWidget* m_generalPage = nullptr;
    QWidget* m_levelsPage = nullptr;
    QLabel* m_saveAndClose = nullptr;
    GeneralPage m_general;
    LevelsPage m_levels;
    std::array<PointBar*, BarCount> m_bars{};
};
