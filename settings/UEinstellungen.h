#pragma once

#include <QDialog>

class SettingsFile;

// The teacher's settings dialog, a view on the settings model. The model is loaded and saved
// through the settings file the dialog is given, the same one the program starts with.
class TFormEinstellungen : public QDialog
{
    Q_OBJECT

public:
    explicit TFormEinstellungen(SettingsFile& settingsFile, QWidget* parent = nullptr);

    // Loads the model through the file, with its results and exceptions. Refreshing the
    // controls from the model belongs after this load, not into the file.
    bool LoadSettings();

private:
    SettingsFile& m_settingsFile;
};
