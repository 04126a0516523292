// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/Startup.h"

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "settings/SettingsFile.h"
#include "widgets/Application.h"

bool enterUserDataFolder(const UserDataFolder::Locations& locations, Dialogs& dialogs)
{
    try {
        if (!UserDataFolder(locations, dialogs).prepare())
            return false;
        if (keepFilesIn(locations.folder))
            return true;
        dialogs.error(QStringLiteral("Der Ordner \"%1\" für Einstellungen und Punktestände kann nicht geöffnet werden!")
                          .arg(locations.folder));
    } catch (const std::exception& error) {
        ErrorHandler(dialogs).report(error);
    }
    return false;
}

bool loadSettingsAtStart(SettingsFile& settingsFile, Dialogs& dialogs)
{
    try {
        return settingsFile.loadSettings();
    } catch (const std::exception& error) {
        ErrorHandler(dialogs).report(error);
    }
    return false;
}
