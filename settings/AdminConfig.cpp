// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/AdminConfig.h"

#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

AdminConfig AdminConfig::read(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    readFile(path); // names what keeps it closed, which QSettings would pass over in silence
    const QSettings file(path, QSettings::IniFormat);
    AdminConfig config;
    const QString onEveryStart = file.value(QStringLiteral("Schule/GemeinsameEinstellungenBeiJedemStart")).toString();
    config.labSettingsOnEveryStart = onEveryStart.trimmed().compare(QStringLiteral("ja"), Qt::CaseInsensitive) == 0;
    // Only an absolute folder: a relative one would land wherever the program runs.
    const QString classFolder = file.value(QStringLiteral("Schule/Klassenordner")).toString().trimmed();
    if (QDir::isAbsolutePath(classFolder))
        config.classFolder = QDir::cleanPath(classFolder);
    bool isNumber = false;
    const int days = file.value(QStringLiteral("Schule/LernverlaufAufbewahrenTage")).toString().trimmed().toInt(&isNumber);
    if (isNumber && days > 0)
        config.retentionDays = days;
    return config;
}
