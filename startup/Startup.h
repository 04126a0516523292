// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learningrecord/LearningRecord.h"
#include "overviewwindow/OverviewWindow.h"
#include "startup/UserDataFolder.h"

#include <memory>
#include <optional>

class Dialogs;
class SettingsFile;

// The packaged program's first step: prepares the user's data folder and keeps the program's
// files there. Gives what the administrator set; none after any fault, whose message has been
// shown: the program then ends.
std::optional<AdminConfig> enterUserDataFolder(const UserDataFolder::Locations& locations, Dialogs& dialogs);

// Where the learning record is kept, beside the settings, and whom a run belongs to until a
// score file names it: in the installed program the login name, whose <login>.csv in the class
// folder gets the lines too where the administrator names one.
LearningRecord::Setup learningRecordSetup(const AdminConfig& admin, bool installed);

// The teacher's overview "Lernstand", started with --lernstand [FOLDER …].
namespace Overview {

inline constexpr auto Option = "--lernstand";

// The folders named after the option (none named: an empty list); none without the option.
std::optional<QStringList> requestedFolders(const QStringList& arguments);
// The learning records to read: those in the current folder, beside the settings, and every
// .csv file of each folder named, as a class folder holds them.
QStringList recordFiles(const QStringList& folders);

// The overview of the files, behind the settings' password where one is set; none when the
// password was not given.
std::unique_ptr<OverviewWindow> open(const SettingsModel& settings, const QStringList& files, int retentionDays,
                                     Dialogs& dialogs, Clock& clock);

} // namespace Overview

// Loads the settings as the program starts. False after any fault, whose message has been
// shown; the program then ends and leaves the file as it was.
bool loadSettingsAtStart(SettingsFile& settingsFile, Dialogs& dialogs);
