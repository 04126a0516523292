// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>

// Reads a text file line by line, whatever its line ends (CR LF, LF or CR), and never holds
// more than one line of at most maxLineLength bytes.
class LineReader
{
public:
    static constexpr qsizetype maxLineLength = 1024 * 1024;

    explicit LineReader(QIODevice& device) : m_device(device) {}

    bool atEnd() const { return m_device.atEnd(); }
    // The next line without its end; false when a line is longer than maxLineLength.
    bool readLine(QByteArray& line);

private:
    QIODevice& m_device;
};
