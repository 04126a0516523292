// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Convert.h"

#include "platform/Exceptions.h"

int toInteger(const QString& text)
{
    bool ok = false;
    // Surrounding spaces are accepted. Base 10 rejects "0x10" and reads "010" as ten. A value
    // outside int's range also fails.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw ConversionError(text);
    return value;
}

int hexToByte(QStringView digits)
{
    // At most two digits keep the result between 0 and 255. The message shows the digits after a
    // '$'.
    if (digits.isEmpty() || digits.size() > 2)
        throw ConversionError(QLatin1Char('$') + digits.toString());
    int value = 0;
    for (const QChar c : digits) {
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        if (digit < 0)
            throw ConversionError(QLatin1Char('$') + digits.toString());
        // For "7F", the 7 gives 7, then 7 * 16 + 15 gives 127.
        value = value * 16 + digit;
    }
    return value;
}
