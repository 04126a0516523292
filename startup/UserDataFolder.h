// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings/AdminConfig.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Dialogs;

// The packaged program's files of one user, kept in that user's data folder. The first start
// takes the settings a school shares among all users of the computer (the lab settings), or
// the package's default without them; a later start takes the lab settings again once the
// administrator has replaced them, or once the user's file was changed from outside the
// program, and keeps the user's start count; where the administrator wants it, every start takes
// them. A user's settings file that does not load is put aside, never deleted, and replaced. The package's read-only files (the sounds) are linked
// in, never copied: nothing executable lands in a home folder.
class UserDataFolder
{
public:
    struct Locations
    {
        QString folder;       // the user's data folder, e.g. ~/.local/share/quendorla
        QString sharedFolder; // the package's read-only files: default settings and sounds
        QString labSettings;  // the settings file for every user of the computer
        QString adminConfig;  // what the administrator sets for every user, see AdminConfig
    };

    // Hold the checksums of the lab settings file taken last, and of the one last refused
    // because the user's settings are read-only, beside the settings.
    static constexpr auto TakenLabSettingsName = "lab-settings.sha256";
    static constexpr auto RefusedLabSettingsName = "lab-settings-refused.sha256";
    // Begins the name a damaged settings file is kept under.
    static constexpr auto DamagedSettingsName = "Quendorla.ini.beschädigt";

    UserDataFolder(Locations locations, Dialogs& dialogs);

    // The data folder of the user who runs the program: $XDG_DATA_HOME/quendorla when that is
    // an absolute path, else ~/.local/share/quendorla.
    static QString ofCurrentUser();

    // Makes the folder and fills it. False when the folder cannot be made, the user's settings
    // cannot be read, a damaged settings file cannot be put aside and replaced, or lab settings
    // wanted on every start cannot be taken; the message has been shown. Lab settings that
    // cannot be taken otherwise are reported by name; the user's own settings then stay as they
    // were. A failed write of the default settings throws.
    bool prepare();
    // What the administrator set, as read by prepare().
    const AdminConfig& adminConfig() const { return m_adminConfig; }

private:
    enum class OwnSettings { Missing, Unreadable, Damaged, ChangedOutside, WrittenHere };

    void linkSharedFiles() const;
    // The lab file's contents; none when there is none or it cannot be read, which is reported.
    std::optional<QByteArray> readLabSettings() const;
    // The defaults when there is none or it cannot be read, which is reported.
    AdminConfig readAdminConfig() const;
    OwnSettings ownSettings() const;
    // True when the lab settings became the user's settings at this start.
    bool takeLabSettings(const QByteArray& lab, OwnSettings own) const;
    // False when the user's file cannot be replaced, which is reported: the start then ends.
    bool takeLabSettingsOnEveryStart(const QByteArray& lab) const;
    void takeDefaultSettings() const;
    bool putDamagedSettingsAside(const std::optional<QByteArray>& lab) const;
    // False when source is no settings file; the user's file then stays. Throws FileError when
    // the user's file cannot be replaced; it then stays too.
    bool replaceOwnSettings(const QByteArray& source) const;
    bool replaceOwnSettings(const QByteArray& source, int startCount) const;
    void sealOwnSettings() const;
    void recordTakenLabSettings(const QByteArray& lab) const;
    void refuseLabSettingsOnce(const QByteArray& lab) const;
    void reportLabSettings(const QString& fault) const;
    QByteArray record(const char* name) const;
    void writeRecord(const char* name, const QByteArray& checksum) const;
    QString file(const QString& name) const;

    Locations m_locations;
    Dialogs& m_dialogs;
    AdminConfig m_adminConfig;
};
