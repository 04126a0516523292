// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMap>
#include <QString>

// The keys of one group of a menu entry: [Desktop Entry], or an action's.
QMap<QString, QString> desktopEntry(const QString& path, const QString& group = QStringLiteral("Desktop Entry"));
