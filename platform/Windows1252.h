// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit code page of the program's files. A character without a Windows-1252 code is
// written as "?".
QByteArray toWindows1252(QStringView text);
QString fromWindows1252(const QByteArray& bytes);
