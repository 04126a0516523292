// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/Startup.h"

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "settingsdialog/PasswordDialog.h"
#include "widgets/Application.h"

#include <QDir>

#include <pwd.h>
#include <unistd.h>

// The admin config is returned only once both prepare() and keepFilesIn() succeed. A false from
// prepare() has already shown its own message, so only a failing keepFilesIn() gets a box here.
// Anything thrown, such as a failed write of the default settings, is shown by ErrorHandler and
// also ends in none.
std::optional<AdminConfig> enterUserDataFolder(const UserDataFolder::Locations& locations, Dialogs& dialogs)
{
    try {
        UserDataFolder folder(locations, dialogs);
        if (!folder.prepare())
            return std::nullopt;
        if (keepFilesIn(locations.folder))
            return folder.adminConfig();
        dialogs.error(QStringLiteral("Der Ordner \"%1\" für Einstellungen und Punktestände kann nicht geöffnet werden!")
                          .arg(locations.folder));
    } catch (const std::exception& error) {
        ErrorHandler(dialogs).report(error);
    }
    return std::nullopt;
}

LearningRecord::Setup learningRecordSetup(const AdminConfig& admin, bool installed)
{
    // The record file's path is fixed against the current folder at this call, so it must run
    // after the program has moved into its data folder.
    LearningRecord::Setup setup{QDir::current().absoluteFilePath(QStringLiteral("Lernverlauf.csv")), {}, {},
                                admin.retentionDays};
    // An uninstalled run keeps pupil and classFile empty, so its lines go only to the local
    // record.
    if (!installed)
        return setup;
    // If getpwuid finds no entry, pupil stays empty, and then no class file is set either.
    if (const passwd* user = ::getpwuid(::geteuid()))
        setup.pupil = QString::fromLocal8Bit(user->pw_name);
    // Both parts are needed: with class folder /srv/k and login <login>, classFile becomes
    // /srv/k/<login>.csv.
    if (!admin.classFolder.isEmpty() && !setup.pupil.isEmpty())
        setup.classFile = QDir(admin.classFolder).filePath(setup.pupil + QStringLiteral(".csv"));
    return setup;
}

std::optional<QStringList> Overview::requestedFolders(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QString::fromLatin1(Option));
    // Index 0 is the program name and -1 means the option is absent; both give none.
    if (at < 1)
        return std::nullopt;
    QStringList folders;
    // Only what follows the option counts, and further options are skipped: {prog, --lernstand,
    // /a, --x, /b} gives {/a, /b}.
    for (const QString& argument : arguments.mid(at + 1)) {
        if (!argument.startsWith(QLatin1String("--")))
            folders.append(argument);
    }
    return folders;
}

QStringList Overview::recordFiles(const QStringList& folders)
{
    QStringList files;
    const QDir here = QDir::current();
    // The current folder's records come first, then each named folder's .csv files in the order
    // the folders were given. Each folder's list is sorted by name, and a folder that cannot be
    // listed adds nothing.
    for (const QString& name : here.entryList({QStringLiteral("Lernverlauf*.csv")}, QDir::Files, QDir::Name))
        files.append(here.absoluteFilePath(name));
    for (const QString& folder : folders) {
        const QDir classFolder(folder);
        for (const QString& name : classFolder.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name))
            files.append(classFolder.absoluteFilePath(name));
    }
    return files;
}

std::unique_ptr<OverviewWindow> Overview::open(const SettingsModel& settings, const QStringList& files, int retentionDays,
                                               Dialogs& dialogs, Clock& clock)
{
    // No password means the window opens at once. A rejected dialog gives nullptr, and no window
    // is built.
    if (settings.passwordProtected) {
        PasswordDialog password(settings, dialogs);
        if (dialogs.execModal(password) != QDialog::Accepted)
            return nullptr;
    }
    return std::make_unique<OverviewWindow>(files, retentionDays, dialogs, clock);
}

bool loadSettingsAtStart(SettingsFile& settingsFile, Dialogs& dialogs)
{
    try {
        // A false from loadSettings() is passed on as it is; only thrown faults are reported here.
        return settingsFile.loadSettings();
    } catch (const std::exception& error) {
        ErrorHandler(dialogs).report(error);
    }
    return false;
}
