/*
 * Creates the settings form and the password dialog lazily, each on first request, and then hands
 * back the same one every time, with the owner widget as its Qt parent.
 */
#include "app/ModalWindows.h"

#include "settings/UEinstellungen.h"
#include "settings/UKennworteingabe.h"

ModalWindows::ModalWindows(QWidget& owner, SettingsModel& settings, SettingsFile& settingsFile, Dialogs& dialogs)
    : m_owner(owner), m_settings(settings), m_settingsFile(settingsFile), m_dialogs(dialogs)
{
}

TFormEinstellungen& ModalWindows::FormEinstellungen()
{
    // Created on first request and kept, so later calls reuse it together with its state.
    if (!m_formEinstellungen)
        m_formEinstellungen = new TFormEinstellungen(m_settings, m_settingsFile, m_dialogs, &m_owner);
    return *m_formEinstellungen;
}

TKennworteingabe& ModalWindows::Kennworteingabe()
{
    if (!m_kennworteingabe)
        m_kennworteingabe = new TKennworteingabe(m_settings, m_dialogs, &m_owner);
    return *m_kennworteingabe;
}
