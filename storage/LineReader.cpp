// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/LineReader.h"

bool LineReader::readLine(QByteArray& line)
{
    // The line is cleared first, so a false return leaves exactly the first maxLineLength bytes of
    // the current line in it.
    line.clear();
    char c = 0;
    while (m_device.getChar(&c)) {
        if (c == '\n')
            return true;
        // A CR ends the line, and an LF right after it is consumed, so CR LF yields one line and
        // not an extra empty one.
        if (c == '\r') {
            char next = 0;
            if (m_device.peek(&next, 1) == 1 && next == '\n')
                m_device.getChar(&next);
            return true;
        }
        if (line.size() == maxLineLength)
            return false;
        line.append(c);
    }
    return true;
}
