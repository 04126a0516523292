// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A decimal integer, as the settings file stores the start count; throws EConvertError.
int StrToInt(const QString& text);

// One or two hexadecimal digits in either case; throws EConvertError.
int HexToByte(QStringView digits);
