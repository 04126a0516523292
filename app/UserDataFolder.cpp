// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/UserDataFolder.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsRows.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>
#include <utility>

namespace {

const QString settingsName = QString::fromLatin1(SettingsFileName);

// Keeps what the settings file would show, so that the one box shown names the lab file.
class QuietDialogs final : public Dialogs
{
public:
    void showMessage(MessageKind, const QString&, const QString& text) override { message = text; }
    bool askQuestion(const QString&) override { return false; }
    int execModal(QDialog&) override { return 0; }
    QString getOpenFileName(const FileDialogRequest&) override { return {}; }
    QString getSaveFileName(const FileDialogRequest&) override { return {}; }

    QString message; // the last one; empty while none was shown
};

// The settings in folder's settings file; none when it is missing or does not load.
std::optional<SettingsModel> loadSettings(const QString& folder)
{
    CurrentFolder current(folder);
    SettingsModel model;
    QuietDialogs dialogs;
    try {
        if (SettingsFile(model, dialogs).LoadSettings())
            return model;
    } catch (const std::exception&) {
        // A damaged file loads as none: the caller knows what that means for which file.
    }
    return std::nullopt;
}

// The settings file's bytes after saving model over the settings file in folder. Throws
// EInOutError.
QByteArray savedSettings(SettingsModel& model, const QString& folder)
{
    CurrentFolder current(folder);
    QuietDialogs dialogs;
    SettingsFile(model, dialogs).SaveSettings();
    QFile saved(settingsName);
    if (!dialogs.message.isEmpty())
        throw EInOutError(saved.fileName(), dialogs.message);
    if (!saved.open(QIODevice::ReadOnly))
        throw EInOutError(saved.fileName(), saved.errorString());
    return saved.readAll();
}

QByteArray checksum(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

UserDataFolder::UserDataFolder(Locations locations, Dialogs& dialogs)
    : m_locations(std::move(locations)), m_dialogs(dialogs)
{
}

bool UserDataFolder::prepare() const
{
    if (!QDir().mkpath(m_locations.folder)) {
        m_dialogs.error(QStringLiteral("Der Ordner \"%1\" für Einstellungen und Punktestände kann nicht angelegt werden!")
                            .arg(m_locations.folder));
        return false;
    }
    linkSharedFiles();
    if (!takeChangedLabSettings() && !QFileInfo::exists(file(settingsName)))
        takeDefaultSettings();
    return true;
}

void UserDataFolder::linkSharedFiles() const
{
    // A file of that name stays: it may be the user's own from an install into this folder.
    // A link that cannot be made leaves a sound unplayed, which the sound rule allows for.
    const QDir shared(m_locations.sharedFolder);
    for (const QString& name : shared.entryList(QDir::Files)) {
        const QFileInfo link(file(name));
        if (name != settingsName && !link.exists() && !link.isSymLink())
            QFile::link(shared.filePath(name), link.filePath());
    }
}

bool UserDataFolder::takeChangedLabSettings() const
{
    if (!QFileInfo::exists(m_locations.labSettings))
        return false;
    QFile lab(m_locations.labSettings);
    const QByteArray bytes = lab.open(QIODevice::ReadOnly) ? lab.readAll() : QByteArray();
    if (lab.error() != QFileDevice::NoError) {
        reportLabSettings(QStringLiteral("kann nicht gelesen werden (%1)").arg(lab.errorString()));
        return false;
    }
    QFile taken(file(QString::fromLatin1(TakenLabSettingsName)));
    const bool alreadyTaken = QFileInfo::exists(file(settingsName)) && taken.open(QIODevice::ReadOnly)
                              && taken.readAll().trimmed() == checksum(bytes);
    return !alreadyTaken && takeLabSettings(bytes);
}

bool UserDataFolder::takeLabSettings(const QByteArray& lab) const
{
    // Checked and given the user's start count in a folder of its own, so that the user's file
    // is replaced only by a complete one.
    const QTemporaryDir work;
    try {
        if (!work.isValid())
            throw EInOutError(work.path(), work.errorString());
        saveFile(work.filePath(settingsName), lab);
        std::optional<SettingsModel> settings = loadSettings(work.path());
        if (!settings) {
            reportLabSettings(QStringLiteral("ist beschädigt"));
            return false;
        }
        // Whoever took the write permission away meant the user's settings to stay.
        if (QFileInfo::exists(file(settingsName)) && isReadOnly(file(settingsName)))
            throw EInOutError(file(settingsName), QStringLiteral("schreibgeschützt"));
        const std::optional<SettingsModel> own = loadSettings(m_locations.folder);
        settings->AnzahlProgrammstarts = own ? own->AnzahlProgrammstarts : 0;
        saveFile(file(settingsName), savedSettings(*settings, work.path()));
        saveFile(file(QString::fromLatin1(TakenLabSettingsName)), checksum(lab) + '\n');
    } catch (const EInOutError& error) {
        reportLabSettings(QStringLiteral("kann nicht übernommen werden: %1").arg(error.message()));
        return false;
    }
    return true;
}

void UserDataFolder::takeDefaultSettings() const
{
    QFile defaults(QDir(m_locations.sharedFolder).filePath(settingsName));
    if (defaults.open(QIODevice::ReadOnly))
        saveFile(file(settingsName), defaults.readAll());
}

void UserDataFolder::reportLabSettings(const QString& fault) const
{
    m_dialogs.error(QStringLiteral("Die gemeinsame Einstellungs-Datei \"%1\" %2.\nQuendorla startet ohne sie.")
                        .arg(m_locations.labSettings, fault));
}

QString UserDataFolder::file(const QString& name) const
{
    return QDir(m_locations.folder).filePath(name);
}
