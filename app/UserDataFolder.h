// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class Dialogs;

// The packaged program's files of one user, kept in that user's data folder. The first start
// takes the settings a school shares among all users of the computer (the lab settings), or
// the package's default without them; a later start takes the lab settings again once the
// administrator has replaced them, and keeps the user's start count. The package's read-only
// files (the sounds) are linked in, never copied: nothing executable lands in a home folder.
class UserDataFolder
{
public:
    struct Locations
    {
        QString folder;       // the user's data folder, e.g. ~/.local/share/quendorla
        QString sharedFolder; // the package's read-only files: default settings and sounds
        QString labSettings;  // the settings file for every user of the computer
    };

    // Holds the checksum of the lab settings file taken last, beside the settings.
    static constexpr auto TakenLabSettingsName = "lab-settings.sha256";

    UserDataFolder(Locations locations, Dialogs& dialogs);

    // Makes the folder and fills it. False when the folder cannot be made, whose message has
    // been shown. Lab settings that cannot be taken are reported by name; the user's own
    // settings then stay as they were. A failed write of the default settings throws.
    bool prepare() const;

private:
    void linkSharedFiles() const;
    // True when the lab settings became the user's settings at this start.
    bool takeChangedLabSettings() const;
    bool takeLabSettings(const QByteArray& lab) const;
    void takeDefaultSettings() const;
    void reportLabSettings(const QString& fault) const;
    QString file(const QString& name) const;

    Locations m_locations;
    Dialogs& m_dialogs;
};
