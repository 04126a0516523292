// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/Unscramble.h"

namespace {

constexpr int Alphabet = 26;
constexpr char16_t NoShiftLetter = u'B';

char16_t unshift(char16_t c, char16_t first, int shift)
{
    // Adding the alphabet size keeps the value non-negative for the key shifts of -1 to 24.
    // Example: 'A' with key letter 'D' (shift 2) gives (0 - 2 + 26) % 26 = 24, which is 'Y'.
    return static_cast<char16_t>((c - first - shift + Alphabet) % Alphabet + first);
}

} // namespace

QString unscramble(const QString& text, const QString& key)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Key letter 'B' means no shift, 'C' a shift of 1, and 'A' a shift of -1.
        const int shift = key[i % key.size()].unicode() - NoShiftLetter;
        if (c >= u'A' && c <= u'Z')
            plain.append(QChar(unshift(c, u'A', shift)));
        else if (c >= u'a' && c <= u'z')
            plain.append(QChar(unshift(c, u'a', shift)));
        else
            plain.append(QChar(c));
    }
    return plain;
}
