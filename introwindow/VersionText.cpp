// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "introwindow/VersionText.h"

#include "platform/Files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace VersionText {

QString format(const QDateTime& lastChange, int earlierStarts)
{
    // The change time is converted to local time first, so the date shows the local day of the
    // change.
    return QStringLiteral("1.0.") + lastChange.toLocalTime().toString(QStringLiteral("ddMMyyyy")) + QLatin1Char('.')
           + QString::number(earlierStarts);
}

QString ofProgramFile(const QString& fileName, int earlierStarts)
{
    // The file is opened only to check that it can be read; its date comes from QFileInfo.
    QFile file(programFile(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return QLatin1Char('(') + fileName + QLatin1Char(')');
    return format(QFileInfo(file).lastModified(), earlierStarts);
}

} // namespace VersionText
