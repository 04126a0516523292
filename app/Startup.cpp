#include "app/Startup.h"

#include "platform/Application.h"
#include "settings/UEinstellungen.h"

bool loadSettingsAtStart(TFormEinstellungen& einstellungen, Dialogs& dialogs)
{
    try {
        return einstellungen.LoadSettings();
    } catch (const std::exception& error) {
        ErrorHandler(dialogs).report(error);
    }
    return false;
}
