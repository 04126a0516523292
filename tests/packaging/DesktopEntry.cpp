// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopEntry.h"

#include <QFile>

// Collects the key=value lines under the header that equals [group] exactly; any other header ends
// collection. The key is the text before the first '=' and the value all after it, both trimmed.
// Lines starting with # are skipped, a repeated key keeps its last value, and an unreadable file
// gives an empty map.
QMap<QString, QString> desktopEntry(const QString& path, const QString& group)
{
    QFile file(path);
    const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
        else if (inGroup && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.section(QLatin1Char('='), 0, 0).trimmed(), line.section(QLatin1Char('='), 1).trimmed());
    }
    return keys;
}
