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
//     Klassenordner=/srv/quendorla/klasse-2a
//     LernverlaufAufbewahrenTage=365
struct AdminConfig
{
    static constexpr int DefaultRetentionDays = 365;

    // Every start takes the lab settings, whatever the user's own settings file says; only the
    // start count stays the user's.
    bool labSettingsOnEveryStart = false;
    // Where each pupil's program also keeps the learning record, as <login>.csv; empty for none.
    QString classFolder;
    // How long the learning record keeps a line.
    int retentionDays = DefaultRetentionDays;

    // The file at path; the defaults when there is none. Throws FileError when it cannot be read.
    static AdminConfig read(const QString& path);
};
