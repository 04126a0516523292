// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Exceptions.h"

// The UTF-8 copy is kept so that what() can return a pointer that lives as long as the exception.
Exception::Exception(const QString& message) : m_message(message), m_utf8(message.toUtf8()) {}

// The nullptr tag tells the private constructor apart from this one, which has the same two string
// parameters.
FileError::FileError(const QString& fileName, const QString& cause)
    : FileError(QStringLiteral("Ein-/Ausgabefehler bei der Datei \"%1\": %2").arg(fileName, cause), cause, nullptr)
{
}

// Uses the tagged constructor too, so the message names a folder instead of a file.
FileError FileError::inFolder(const QString& folder, const QString& cause)
{
    return {QStringLiteral("Ein-/Ausgabefehler beim Ordner \"%1\": %2").arg(folder, cause), cause, nullptr};
}

FileError::FileError(const QString& message, const QString& cause, std::nullptr_t) : Exception(message), m_cause(cause)
{
}

// The offending text appears in quotes within the message.
ConversionError::ConversionError(const QString& text)
    : Exception(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text))
{
}
