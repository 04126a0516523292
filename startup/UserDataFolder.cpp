// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/UserDataFolder.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsRows.h"
#include "storage/GridFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <utility>

namespace {

const QString settingsName = QString::fromLatin1(SettingsFileName);

// Keeps what the settings file would show, so that the one box shown names the right file.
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
        if (SettingsFile(model, dialogs).loadSettings())
            return model;
    } catch (const std::exception&) {
        // A file that cannot be read loads as none: the caller knows what that means for which file.
    }
    return std::nullopt;
}

// The settings file's bytes after saving model over the settings file in folder. Throws
// FileError.
QByteArray savedSettings(SettingsModel& model, const QString& folder)
{
    CurrentFolder current(folder);
    QuietDialogs dialogs;
    SettingsFile(model, dialogs).saveSettings();
    if (!dialogs.message.isEmpty())
        throw FileError(QDir(folder).filePath(settingsName), dialogs.message);
    return readFile(settingsName);
}

// The start count of a settings file as far as it can be read, 0 without one; cells read
// before a fault stay.
int readableStartCount(const QString& path)
{
    GridFile grid;
    configureProgramGrid(grid, SettingsGridColumns, SettingsGridRows);
    grid.fileName = path;
    try {
        grid.load();
    } catch (const std::exception&) {
    }
    return SettingsRows::startCount(grid).value_or(0);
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

QString UserDataFolder::ofCurrentUser()
{
    // As the XDG rules say: a relative path is ignored, lest a folder grow wherever the
    // program was started.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const QString base = QDir::isAbsolutePath(dataHome) ? dataHome : QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/quendorla"));
}

bool UserDataFolder::prepare()
{
    if (!QDir().mkpath(m_locations.folder)) {
        m_dialogs.error(QStringLiteral("Der Ordner \"%1\" für Einstellungen und Punktestände kann nicht angelegt werden!")
                            .arg(m_locations.folder));
        return false;
    }
    linkSharedFiles();
    m_adminConfig = readAdminConfig();
    const bool labOnEveryStart = m_adminConfig.labSettingsOnEveryStart;
    const std::optional<QByteArray> lab = readLabSettings();
    const OwnSettings own = ownSettings();
    switch (own) {
    case OwnSettings::Unreadable:
        m_dialogs.error(QStringLiteral("Die Einstellungs-Datei \"%1\" kann nicht gelesen werden (%2).\nQuendorla startet nicht.")
                            .arg(file(settingsName), FileCause::NoPermission));
        return false;
    case OwnSettings::Damaged:
        return putDamagedSettingsAside(lab);
    default:
        break;
    }
    if (lab && labOnEveryStart)
        return takeLabSettingsOnEveryStart(*lab);
    // While there are lab settings, a file the program did not write (a copy of settings
    // without the lab's password, say) gives way to them as a replaced lab file does.
    const bool labIsNew = lab && record(TakenLabSettingsName) != checksum(*lab);
    if (lab && (labIsNew || own != OwnSettings::WrittenHere) && takeLabSettings(*lab, own))
        return true;
    if (own == OwnSettings::Missing)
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

std::optional<QByteArray> UserDataFolder::readLabSettings() const
{
    const QFileInfo lab(m_locations.labSettings);
    if (!lab.exists()) {
        // A lab folder closed to the user hides the file; a start without it must not be silent.
        const QFileInfo folder(lab.absolutePath());
        if (folder.exists() && !(folder.isReadable() && folder.isExecutable()))
            reportLabSettings(QStringLiteral("kann nicht gelesen werden (%1 für den Ordner \"%2\")")
                                  .arg(FileCause::NoPermission, folder.filePath()));
        return std::nullopt;
    }
    try {
        return readFile(lab.filePath());
    } catch (const FileError& error) {
        reportLabSettings(QStringLiteral("kann nicht gelesen werden (%1)").arg(error.cause()));
    }
    return std::nullopt;
}

AdminConfig UserDataFolder::readAdminConfig() const
{
    try {
        return AdminConfig::read(m_locations.adminConfig);
    } catch (const FileError& error) {
        m_dialogs.error(QStringLiteral("Die Datei \"%1\" der Schulverwaltung kann nicht gelesen werden (%2).\n"
                                       "Quendorla startet ohne sie.")
                            .arg(m_locations.adminConfig, error.cause()));
    }
    return {};
}

UserDataFolder::OwnSettings UserDataFolder::ownSettings() const
{
    const QFileInfo own(file(settingsName));
    if (!own.exists())
        return OwnSettings::Missing;
    // A file closed to the user is no damaged one; a link to it counts as the file.
    if (own.isFile() && !own.isReadable())
        return OwnSettings::Unreadable;
    if (!loadSettings(m_locations.folder))
        return OwnSettings::Damaged;
    return SettingsFile::isSealed(own.filePath()) ? OwnSettings::WrittenHere : OwnSettings::ChangedOutside;
}

bool UserDataFolder::takeLabSettings(const QByteArray& lab, OwnSettings own) const
{
    // Whoever took the write permission away from the program's own file meant it to stay; a
    // file the program did not write gives way where the folder lets it.
    if (own == OwnSettings::WrittenHere && isReadOnly(file(settingsName))) {
        refuseLabSettingsOnce(lab);
        return false;
    }
    try {
        if (!replaceOwnSettings(lab)) {
            reportLabSettings(QStringLiteral("ist beschädigt"));
            return false;
        }
        recordTakenLabSettings(lab);
    } catch (const FileError& error) {
        reportLabSettings(QStringLiteral("kann nicht übernommen werden: %1").arg(error.message()));
        return false;
    }
    return true;
}

bool UserDataFolder::takeLabSettingsOnEveryStart(const QByteArray& lab) const
{
    try {
        if (replaceOwnSettings(lab))
            recordTakenLabSettings(lab);
        else
            reportLabSettings(QStringLiteral("ist beschädigt"));
        return true;
    } catch (const FileError& error) {
        // The school wants no start with other settings.
        m_dialogs.error(QStringLiteral("Die gemeinsame Einstellungs-Datei \"%1\" kann nicht übernommen werden: %2\n"
                                       "Die Schule hat sie für jeden Start festgelegt; Quendorla startet nicht.")
                            .arg(m_locations.labSettings, error.message()));
    }
    return false;
}

void UserDataFolder::takeDefaultSettings() const
{
    const QString defaults = QDir(m_locations.sharedFolder).filePath(settingsName);
    if (!QFileInfo::exists(defaults))
        return; // the program then says that its settings are missing
    saveFile(file(settingsName), readFile(defaults));
    sealOwnSettings();
}

bool UserDataFolder::putDamagedSettingsAside(const std::optional<QByteArray>& lab) const
{
    const QString own = file(settingsName);
    const int startCount = readableStartCount(own);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside = file(QString::fromUtf8(DamagedSettingsName) + QLatin1Char('-') + stamp);
    for (int n = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++n)
        aside = file(QStringLiteral("%1-%2-%3").arg(QString::fromUtf8(DamagedSettingsName), stamp).arg(n));
    if (!QFile::rename(own, aside)) {
        m_dialogs.error(QStringLiteral("Fataler Fehler: Die Einstellungs-Datei \"%1\" ist beschädigt und kann nicht "
                                       "beiseitegelegt werden!").arg(own));
        return false;
    }
    bool fromLab = false;
    try {
        fromLab = lab && replaceOwnSettings(*lab, startCount);
        if (fromLab)
            recordTakenLabSettings(*lab);
        else
            replaceOwnSettings(readFile(QDir(m_locations.sharedFolder).filePath(settingsName)), startCount);
    } catch (const FileError& error) {
        // Back in its place, the damaged file is repaired at the next start, its start count kept.
        QFile::rename(aside, own);
        m_dialogs.error(QStringLiteral("Fataler Fehler: Die Einstellungs-Datei \"%1\" ist beschädigt und kann nicht "
                                       "ersetzt werden (%2).\nQuendorla startet nicht.")
                            .arg(own, error.cause()));
        return false;
    }
    m_dialogs.information(QStringLiteral("Die Einstellungs-Datei \"%1\" war beschädigt. Sie ist als \"%2\" aufbewahrt; "
                                         "Quendorla startet mit %3.")
                              .arg(own, aside,
                                   fromLab ? QStringLiteral("den gemeinsamen Einstellungen der Schule")
                                           : QStringLiteral("den Standard-Einstellungen")));
    return true;
}

bool UserDataFolder::replaceOwnSettings(const QByteArray& source) const
{
    return replaceOwnSettings(source, readableStartCount(file(settingsName)));
}

bool UserDataFolder::replaceOwnSettings(const QByteArray& source, int startCount) const
{
    // Checked in a folder of its own, so that the user's file is replaced only by a complete
    // one; inside the data folder, as TMPDIR may name a folder that is not there.
    const QTemporaryDir check(file(QStringLiteral("settings-check-XXXXXX")));
    if (!check.isValid())
        throw FileError::inFolder(m_locations.folder, FileCause::fromSystem(check.errorString()));
    saveFile(check.filePath(settingsName), source);
    std::optional<SettingsModel> settings = loadSettings(check.path());
    if (!settings)
        return false;
    settings->startCount = startCount;
    const QByteArray checked = savedSettings(*settings, check.path());
    const QString own = file(settingsName);
    // A read-only file comes here only when it must give way.
    if (QFileInfo::exists(own) && isReadOnly(own))
        moveOver(check.filePath(settingsName), own);
    else
        saveFile(own, checked);
    sealOwnSettings();
    return true;
}

void UserDataFolder::refuseLabSettingsOnce(const QByteArray& lab) const
{
    if (record(RefusedLabSettingsName) == checksum(lab))
        return;
    reportLabSettings(QStringLiteral("kann nicht übernommen werden: %1")
                          .arg(FileError(file(settingsName), QStringLiteral("schreibgeschützt")).message()));
    try {
        writeRecord(RefusedLabSettingsName, checksum(lab));
    } catch (const FileError&) {
        // Then the box comes again at the next start, which is no harm.
    }
}

// The seal and the record only tell the next start what this one did: one that cannot be
// written is named, and this start goes on.
void UserDataFolder::sealOwnSettings() const
{
    try {
        SettingsFile::seal(file(settingsName));
    } catch (const FileError& error) {
        m_dialogs.error(error.message());
    }
}

void UserDataFolder::recordTakenLabSettings(const QByteArray& lab) const
{
    try {
        writeRecord(TakenLabSettingsName, checksum(lab));
    } catch (const FileError& error) {
        m_dialogs.error(error.message());
    }
}

void UserDataFolder::reportLabSettings(const QString& fault) const
{
    m_dialogs.error(QStringLiteral("Die gemeinsame Einstellungs-Datei \"%1\" %2.\nQuendorla startet ohne sie.")
                        .arg(m_locations.labSettings, fault));
}

QByteArray UserDataFolder::record(const char* name) const
{
    try {
        return readFile(file(QString::fromLatin1(name))).trimmed();
    } catch (const FileError&) {
        return {};
    }
}

void UserDataFolder::writeRecord(const char* name, const QByteArray& checksum) const
{
    saveFile(file(QString::fromLatin1(name)), checksum + '\n');
}

QString UserDataFolder::file(const QString& name) const
{
    return QDir(m_locations.folder).filePath(name);
}
