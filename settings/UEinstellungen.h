#pragma once

#include "platform/Clock.h"
#include "settings/SettingsFile.h"

#include <QDialog>

class Dialogs;
struct SettingsModel;

// The teacher's settings dialog. It loads and saves the model through its settings file.
class TFormEinstellungen : public QDialog
{
    Q_OBJECT

public:
    // The clock times the cipher of the settings file.
    TFormEinstellungen(SettingsModel& model, Dialogs& dialogs, Clock& clock = Clock::system(), QWidget* parent = nullptr);

    bool LoadSettings() { return m_settingsFile.LoadSettings(); }
    bool SaveSettings() { return m_settingsFile.SaveSettings(); }

private:
    SettingsFile m_settingsFile;
};
