// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Clock;
class Dialogs;
class QWidget;
class SettingsFile;
class SettingsDialog;
class InfoWindow;
class IntroWindow;
class PasswordDialog;
struct SettingsModel;

// The main window's modal windows, each made when it is first opened: most runs of the
// program never open them.
class ModalWindows
{
public:
    ModalWindows(QWidget& owner, SettingsModel& settings, SettingsFile& settingsFile, Dialogs& dialogs, Clock& clock);

    SettingsDialog& settingsDialog();
    PasswordDialog& passwordDialog();
    // Its version label shows the start count as it is when the intro is made.
    IntroWindow& intro();
    InfoWindow& info();

    // Both open on their first page and return when closed. The settings open through the
    // password dialog while they are protected.
    void openSettings();
    void openInfo();

private:
    bool passwordEntered();

    QWidget& m_owner;
    SettingsModel& m_settings;
    SettingsFile& m_settingsFile;
    Dialogs& m_dialogs;
    Clock& m_clock;
    SettingsDialog* m_settingsDialog = nullptr;
    PasswordDialog* m_passwordDialog = nullptr;
    IntroWindow* m_intro = nullptr;
    InfoWindow* m_info = nullptr;
};
