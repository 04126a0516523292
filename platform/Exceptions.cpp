// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Exceptions.h"

Exception::Exception(const QString& message) : m_message(message), m_utf8(message.toUtf8()) {}

FileError::FileError(const QString& fileName, const QString& cause)
    : Exception(QStringLiteral("Ein-/Ausgabefehler bei der Datei \"%1\": %2").arg(fileName, cause)), m_cause(cause)
{
}

ConversionError::ConversionError(const QString& text)
    : Exception(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text))
{
}
