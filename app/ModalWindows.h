#pragma once

class Dialogs;
class QWidget;
class SettingsFile;
class TFormEinstellungen;
class TKennworteingabe;
struct SettingsModel;

// The main window's modal windows, each made when it is first opened: most runs of the
// program never open them.
class ModalWindows
{
public:
    ModalWindows(QWidget& owner, SettingsModel& settings, SettingsFile& settingsFile, Dialogs& dialogs);

    TFormEinstellungen& FormEinstellungen();
    TKennworteingabe& Kennworteingabe();

private:
    QWidget& m_owner;
    SettingsModel& m_settings;
    SettingsFile& m_settingsFile;
    Dialogs& m_dialogs;
    TFormEinstellungen* m_formEinstellungen = nullptr;
    TKennworteingabe* m_kennworteingabe = nullptr;
};
