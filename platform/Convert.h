// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A decimal integer, as the settings file stores the start count; throws ConversionError.
int toInteger(const QString& text);

// One or two hexadecimal digits in either case; throws ConversionError.
int hexToByte(QStringView digits);
