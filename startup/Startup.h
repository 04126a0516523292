// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "startup/UserDataFolder.h"

class Dialogs;
class SettingsFile;

// The packaged program's first step: prepares the user's data folder and keeps the program's
// files there. False after any fault, whose message has been shown; the program then ends.
bool enterUserDataFolder(const UserDataFolder::Locations& locations, Dialogs& dialogs);

// Loads the settings as the program starts. False after any fault, whose message has been
// shown; the program then ends and leaves the file as it was.
bool loadSettingsAtStart(SettingsFile& settingsFile, Dialogs& dialogs);
