// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/AdminConfig.h"

#include "platform/Files.h"

#include <QFileInfo>
#include <QSettings>

AdminConfig AdminConfig::read(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    readFile(path); // names what keeps it closed, which QSettings would pass over in silence
    const QSettings file(path, QSettings::IniFormat);
    const QString onEveryStart = file.value(QStringLiteral("Schule/GemeinsameEinstellungenBeiJedemStart")).toString();
    return {onEveryStart.trimmed().compare(QStringLiteral("ja"), Qt::CaseInsensitive) == 0};
}
