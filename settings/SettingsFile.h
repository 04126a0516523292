// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"
#include "storage/GridFile.h"

class Dialogs;
struct SettingsModel;

// The settings file Quendorla.ini in the current folder: its grid and the routines that load
// and save the model through it.
class SettingsFile
{
public:
    // The clock times the cipher of the file.
    SettingsFile(SettingsModel& model, Dialogs& dialogs, Clock& clock = Clock::system());

    // False after a fatal fault, whose message has been shown; a file that is no settings
    // file is one. A file that cannot be read is thrown on to the general error handler.
    bool loadSettings();
    // False when the file is missing or read-only (message shown); true otherwise, also
    // after a failed write, which has been reported.
    bool saveSettings();

    // The packaged program seals each save of a settings file that it loaded sealed, so that a
    // file put in its place from outside (a copy without the lab's password, say) shows at the
    // next start and no save makes it the program's own. A seal that cannot be written is
    // reported by its name.
    void sealEachSave() { m_sealsSaves = true; }
    // Writes the seal of the settings file at path beside it, for this user and this place.
    // Throws FileError.
    static void seal(const QString& path);
    // True when the settings file at path is the one the program sealed last, for this user
    // at this place.
    static bool isSealed(const QString& path);

    const GridFile& grid() const { return m_grid; }

private:
    SettingsModel& m_model;
    Dialogs& m_dialogs;
    GridFile m_grid;
    bool m_sealsSaves = false;
    bool m_loadedSealed = false;
};
