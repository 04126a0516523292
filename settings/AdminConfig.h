// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What a school's administrator sets for every user of the computer, in a plain file beside the
// lab settings that only the administrator can change, for example:
//
//     [Schule]
//     GemeinsameEinstellungenBeiJedemStart=ja
struct AdminConfig
{
    // Every start takes the lab settings, whatever the user's own settings file says; only the
    // start count stays the user's.
    bool labSettingsOnEveryStart = false;

    // The file at path; the defaults when there is none. Throws FileError when it cannot be read.
    static AdminConfig read(const QString& path);
};
