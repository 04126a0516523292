// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class Clock;
class RandomGenerator;

enum class CipherDirection { Encipher, Decipher };

// The key used when Key is empty.
inline constexpr auto DefaultCipherKey = "Oak Fen";

// The string cipher of the grid files: a text becomes two hexadecimal digits per byte after a
// random start value, and back.
class StringCipher
{
public:
    StringCipher();
    // Enciphering reseeds the generator from the time of the UTC day and draws the start value.
    StringCipher(Clock& clock, RandomGenerator& random);

    const QString& input() const { return m_input; }
    void setInput(const QString& text) { m_input = text; }
    const QString& output() const { return m_output; }
    void setOutput(const QString& text) { m_output = text; }
    const QString& key() const { return m_key; }
    void setKey(const QString& key) { m_key = key; }

    CipherDirection direction = CipherDirection::Encipher;

    // Sets output to the transform of input; throws ConversionError for a malformed enciphered text.
    void run();

    // The transforms on Windows-1252 bytes; an empty key means DefaultCipherKey.
    static QString encipher(const QByteArray& plain, QByteArray key, std::uint8_t start);
    static QByteArray decipher(QStringView enciphered, QByteArray key);

private:
    Clock& m_clock;
    RandomGenerator& m_random;
    QString m_input;
    QString m_output;
    QString m_key;
};
