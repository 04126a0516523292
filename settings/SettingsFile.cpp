// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/SettingsFile.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsRows.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>

#include <unistd.h>

namespace {

QString settingsFileText()
{
    return QStringLiteral("Einstellungs-Datei \"%1\"").arg(QString::fromLatin1(SettingsFileName));
}

// Why a write failed, as the second line of its box. A full disk must not read as a locked folder.
QString writeFailureText(const QString& cause)
{
    if (cause == FileCause::NoPermission)
        return QStringLiteral("Evtl. ist der Ordner schreibgeschützt.");
    return QStringLiteral("Ursache: %1.").arg(cause);
}

QString sealPath(const QString& settingsPath)
{
    return settingsPath + QStringLiteral(".seal");
}

// Keyed, so that a seal cannot simply be computed for a file copied in from outside, and made
// for one user and one place, so that a file copied with its seal from another account or
// folder shows as copied.
QByteArray sealOf(const QString& path)
{
    static constexpr char key[] = "Quendorla versiegelt die Einstellungen, die es selbst schreibt.";
    const QByteArray owner = QByteArray::number(::getuid()) + '\n' + QFileInfo(path).canonicalFilePath().toUtf8() + '\n';
    return QMessageAuthenticationCode::hash(owner + readFile(path), QByteArray(key), QCryptographicHash::Sha256).toHex();
}

} // namespace

SettingsFile::SettingsFile(SettingsModel& model, Dialogs& dialogs, Clock& clock)
    : m_model(model), m_dialogs(dialogs), m_grid(clock, processRandom())
{
    configureProgramGrid(m_grid, SettingsGridColumns, SettingsGridRows);
}

bool SettingsFile::loadSettings()
{
    const QString fileName = QString::fromLatin1(SettingsFileName);
    if (!QFile::exists(fileName)) {
        m_dialogs.error(QStringLiteral("Fataler Fehler: %1 nicht gefunden!").arg(settingsFileText()));
        return false;
    }
    m_grid.fileName = fileName;
    QString fault;
    try {
        m_grid.load();
        fault = SettingsRows::read(m_grid, m_model);
        m_loadedSealed = isSealed(fileName);
    } catch (const FileError&) {
        throw;
    } catch (const Exception&) {
        // The grid's own texts and a cell that is no number say nothing to a teacher.
        fault = QStringLiteral("Fataler Fehler: %1 enthält falsche Daten!").arg(settingsFileText());
    }
    if (!fault.isEmpty()) {
        m_dialogs.error(fault);
        return false;
    }
    return true;
}

bool SettingsFile::saveSettings()
{
    const QString fileName = QString::fromLatin1(SettingsFileName);
    if (!QFile::exists(fileName) || isReadOnly(fileName)) {
        m_dialogs.error(QStringLiteral("%1 kann nicht geschrieben werden (evtl. schreibgeschützter Ordner)!")
                            .arg(settingsFileText()));
        return false;
    }
    SettingsRows::write(m_model, m_grid);
    m_grid.fileName = fileName;
    try {
        m_grid.save();
    } catch (const FileError& error) {
        m_dialogs.error(QStringLiteral("%1 kann nicht geschrieben werden!\n\r%2")
                            .arg(settingsFileText(), writeFailureText(error.cause())));
        return true;
    }
    try {
        if (m_sealsSaves && m_loadedSealed)
            seal(fileName);
    } catch (const FileError& error) {
        m_dialogs.error(error.message()); // the seal's own name: the settings themselves were written
    }
    return true;
}

void SettingsFile::seal(const QString& path)
{
    saveFile(sealPath(path), sealOf(path) + '\n');
}

bool SettingsFile::isSealed(const QString& path)
{
    try {
        return readFile(sealPath(path)).trimmed() == sealOf(path);
    } catch (const FileError&) {
        return false;
    }
}
