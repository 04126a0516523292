// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/ModalWindows.h"

#include "infowindow/InfoWindow.h"
#include "introwindow/IntroWindow.h"
#include "platform/Dialogs.h"
#include "settings/SettingsModel.h"
#include "settingsdialog/PasswordDialog.h"
#include "settingsdialog/SettingsDialog.h"

// Only stores the references. No window exists until its accessor is first called, and each window
// is then parented to owner, which deletes it.
ModalWindows::ModalWindows(QWidget& owner, SettingsModel& settings, SettingsFile& settingsFile, Dialogs& dialogs,
                           Clock& clock)
    : m_owner(owner), m_settings(settings), m_settingsFile(settingsFile), m_dialogs(dialogs), m_clock(clock)
{
}

SettingsDialog& ModalWindows::settingsDialog()
{
    // Made once and then kept, so later calls return the same dialog and its state lasts between
    // openings, apart from what showFirstPage resets.
    if (!m_settingsDialog)
        m_settingsDialog = new SettingsDialog(m_settings, m_settingsFile, m_dialogs, &m_owner);
    return *m_settingsDialog;
}

PasswordDialog& ModalWindows::passwordDialog()
{
    if (!m_passwordDialog)
        m_passwordDialog = new PasswordDialog(m_settings, m_dialogs, &m_owner);
    return *m_passwordDialog;
}

IntroWindow& ModalWindows::intro()
{
    if (!m_intro)
        m_intro = new IntroWindow(m_clock, m_settings.startCount, &m_owner);
    return *m_intro;
}

InfoWindow& ModalWindows::info()
{
    // Making the info window also makes the intro, because the info window is given it.
    if (!m_info)
        m_info = new InfoWindow(m_dialogs, intro(), &m_owner);
    return *m_info;
}

void ModalWindows::openSettings()
{
    // A refused or cancelled password dialog returns here without opening the settings.
    if (m_settings.passwordProtected && !passwordEntered())
        return;
    settingsDialog().showFirstPage();
    m_dialogs.execModal(settingsDialog());
}

bool ModalWindows::passwordEntered()
{
    // The entry is cleared before every showing, so a password typed earlier is never shown again.
    passwordDialog().clearEntry();
    return m_dialogs.execModal(passwordDialog()) == QDialog::Accepted;
}

void ModalWindows::openInfo()
{
    info().showFirstPage();
    m_dialogs.execModal(info());
}
