// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/SettingsFile.h"

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsRows.h"

#include <QFile>

namespace {

QString settingsFileText()
{
    return QStringLiteral("Einstellungs-Datei \"%1\"").arg(QString::fromLatin1(SettingsFileName));
}

} // namespace

SettingsFile::SettingsFile(SettingsModel& model, Dialogs& dialogs, Clock& clock)
    : m_model(model), m_dialogs(dialogs), m_grid(clock, processRandom())
{
    configureProgramGrid(m_grid, SettingsGridColumns, SettingsGridRows);
}

bool SettingsFile::LoadSettings()
{
    const QString fileName = QString::fromLatin1(SettingsFileName);
    if (!QFile::exists(fileName)) {
        m_dialogs.error(QStringLiteral("Fataler Fehler: %1 nicht gefunden!").arg(settingsFileText()));
        return false;
    }
    m_grid.Filename = fileName;
    m_grid.LoadFromFile();
    const QString fault = SettingsRows::read(m_grid, m_model);
    if (!fault.isEmpty()) {
        m_dialogs.error(fault);
        return false;
    }
    return true;
}

bool SettingsFile::SaveSettings()
{
    const QString fileName = QString::fromLatin1(SettingsFileName);
    if (!QFile::exists(fileName) || isReadOnly(fileName)) {
        m_dialogs.error(QStringLiteral("%1 kann nicht geschrieben werden (evtl. schreibgeschützter Ordner)!")
                            .arg(settingsFileText()));
        return false;
    }
    SettingsRows::write(m_model, m_grid);
    m_grid.Filename = fileName;
    try {
        m_grid.SaveToFile();
    } catch (const std::exception&) {
        m_dialogs.error(QStringLiteral("%1 kann nicht geschrieben werden!\n\rEvtl. ist der Ordner schreibgeschützt.")
                            .arg(settingsFileText()));
    }
    return true;
}
