// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <exception>

// A failure with a German text for the pupil or teacher; the general error handler shows it.
class Exception : public std::exception
{
public:
    explicit Exception(const QString& message);

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A file could not be opened, read or written.
class FileError : public Exception
{
public:
    FileError(const QString& fileName, const QString& cause);
    // A folder that cannot be entered or written into, named as a folder.
    static FileError inFolder(const QString& folder, const QString& cause);

    // Why, in German: "keine Berechtigung", "der Datenträger ist voll" and the like.
    const QString& cause() const { return m_cause; }

private:
    FileError(const QString& message, const QString& cause, std::nullptr_t);

    QString m_cause;
};

// A text that should have been a number was not.
class ConversionError : public Exception
{
public:
    explicit ConversionError(const QString& text);
};
