// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMap>
#include <QString>

// The keys of a menu entry's [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString& path);
