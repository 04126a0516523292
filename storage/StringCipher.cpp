// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/StringCipher.h"

#include "platform/Clock.h"
#include "platform/Convert.h"
#include "platform/Random.h"
#include "platform/Windows1252.h"

namespace {

constexpr int modulus = 255;

// Substituting the default keeps the divisor of the key index modulo key.size() nonzero.
QByteArray effectiveKey(QByteArray key)
{
    return key.isEmpty() ? QByteArray(DefaultCipherKey) : key;
}

// Two lowercase hex digits, zero-padded; every value written stays in 0 to 255, so it never needs
// more than two.
void appendHex(QString& text, int value)
{
    text += QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

} // namespace

StringCipher::StringCipher() : StringCipher(Clock::system(), processRandom()) {}

StringCipher::StringCipher(Clock& clock, RandomGenerator& random) : m_clock(clock), m_random(random) {}

void StringCipher::run()
{
    if (m_input.isEmpty()) {
        m_output.clear();
        return;
    }
    const QByteArray key = toWindows1252(m_key);
    if (direction == CipherDirection::Encipher) {
        m_random.setSeed(static_cast<std::uint32_t>(m_clock.msecsOfUtcDay()));
        const auto start = static_cast<std::uint8_t>(m_random.next(256));
        m_output = encipher(toWindows1252(m_input), key, start);
    } else {
        m_output = fromWindows1252(decipher(m_input, key));
    }
}

// Each output byte chains the previous one as s = ((s + p) mod 255) xor k. Example: start 0x10,
// plain 'A' (65), key byte 'O' (79): (16 + 65) % 255 = 81, 81 xor 79 = 30, so the output is
// "101e".
QString StringCipher::encipher(const QByteArray& plain, QByteArray key, std::uint8_t start)
{
    key = effectiveKey(std::move(key));
    QString out;
    out.reserve(2 + 2 * plain.size());
    int s = start;
    appendHex(out, s);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const int p = static_cast<unsigned char>(plain[i]);
        const int k = static_cast<unsigned char>(key[i % key.size()]);
        s = ((s + p) % modulus) ^ k;
        appendHex(out, s);
    }
    return out;
}

// Inverts encipher: xor with the key byte gives back (prev + p) mod 255, and subtracting prev
// modulo 255 gives p. Example with "101e": 30 xor 79 = 81, and 81 minus 16 = 65.
QByteArray StringCipher::decipher(QStringView enciphered, QByteArray key)
{
    key = effectiveKey(std::move(key));
    QByteArray plain;
    plain.reserve(enciphered.size() / 2);
    int prev = hexToByte(enciphered.left(2));
    qsizetype position = 2; // 0-based start of the next pair
    qsizetype keyIndex = 0;
    do {
        const int c = hexToByte(enciphered.mid(position, 2));
        const int e = c ^ static_cast<unsigned char>(key[keyIndex % key.size()]);
        // When prev is not below e, the sum wrapped past 255, so the modulus is added back.
        int p = prev < e ? e - prev : e - prev + modulus;
        // Byte 255 after a pair of 255 comes out as 0; plain bytes are never 0.
        if (p == 0)
            p = modulus;
        plain.append(static_cast<char>(p));
        prev = c;
        position += 2;
        ++keyIndex;
    } while (position + 1 < enciphered.size()); // the 1-based position is below the length
    return plain;
}
