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
#include <QMessageAuthenticationCode>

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

// Keyed, so that a seal cannot simply be computed for a file copied in from outside.
QByteArray sealOf(const QByteArray& settings)
{
    static constexpr char key[] = "Quendorla versiegelt die Einstellungen, die es selbst schreibt.";
    return QMessageAuthenticationCode::hash(settings, QByteArray(key), QCryptographicHash::Sha256).toHex();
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
        if (m_sealsSaves)
            seal(fileName);
    } catch (const FileError& error) {
        m_dialogs.error(QStringLiteral("%1 kann nicht geschrieben werden!\n\r%2")
                            .arg(settingsFileText(), writeFailureText(error.cause())));
    }
    return true;
}

void SettingsFile::seal(const QString& path)
{
    saveFile(sealPath(path), sealOf(readFile(path)) + '\n');
}

bool SettingsFile::isSealed(const QString& path)
{
    try {
        return readFile(sealPath(path)).trimmed() == sealOf(readFile(path));
    } catch (const FileError&) {
        return false;
    }
}
