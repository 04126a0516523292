/*
 * Loads the settings at start-up and turns any thrown fault into a shown report and a false
 * result.
 */
#include "app/Startup.h"

#include "platform/Application.h"
#include "settings/SettingsFile.h"

bool loadSettingsAtStart(SettingsFile& settingsFile, Dialogs& dialogs)
{
    try {
        return settingsFile.LoadSettings();
    } catch (const std::exception& error) {
        // The report goes through the dialogs, and the function then returns false.
        ErrorHandler(dialogs).report(error);
    }
    return false;
}
