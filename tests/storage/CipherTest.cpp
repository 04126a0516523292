// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Exceptions.h"
#include "platform/Random.h"
#include "storage/StringCipher.h"
#include "tests/support/FakeClock.h"

#include <QtTest>

namespace {

// Builds a byte string from integer values so bytes above 0x7f, such as 0xff, can be written as
// numbers; each value is narrowed to char.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// The key every test here uses; it is a readable eight-byte string, so cells enciphered under it
// can be checked by hand.
const QByteArray gridKey("Wupmarle");

} // namespace

class CipherTest : public QObject
{
    Q_OBJECT

private slots:
    void knownValuesUnderTheGridKey_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("enciphered");
        // The output is the start value as two hex digits, then two digits per input byte, each
        // the running state after adding the byte modulo 255 and xoring the key byte, so four
        // bytes give ten digits.
        QTest::newRow("TRUE") << QByteArray("TRUE") << 0x3c << "3cc76fb494";
        // Worked by hand: (0 + 0x41) mod 255 xor 'W' = 0x16, (0x16 + 0x42) mod 255 xor 'u' = 0x2d.
        QTest::newRow("AB from zero") << QByteArray("AB") << 0 << "00162d";
        // (0xff + 0xff) mod 255 = 0, xor 'W' = 0x57.
        QTest::newRow("255 after 255") << bytesOf({0xff}) << 0xff << "ff57";
    }

    void knownValuesUnderTheGridKey()
    {
        QFETCH(QByteArray, plain);
        QFETCH(int, start);
        QFETCH(QString, enciphered);
        // Each row is checked in both directions; the uppercase call shows decipher accepts either
        // case of digit.
        QCOMPARE(StringCipher::encipher(plain, gridKey, static_cast<std::uint8_t>(start)), enciphered);
        QCOMPARE(StringCipher::decipher(enciphered, gridKey), plain);
        QCOMPARE(StringCipher::decipher(enciphered.toUpper(), gridKey), plain);
    }

    void executeDrawsTheStartValueFromTheTimeOfDay_data()
    {
        QTest::addColumn<QTime>("timeOfDay");
        QTest::addColumn<int>("start");
        // Worked by hand: seed = milliseconds of the UTC day, one step of the generator, then
        // (seed * 256) >> 32. A draw from 255 values would give 50, 194 and 254.
        QTest::newRow("08:15:00.000") << QTime(8, 15) << 50;
        // 08:15:00.018 is 29,700,018 milliseconds into the day, the seed the generator steps once
        // before the start is taken.
        QTest::newRow("08:15:00.018") << QTime(8, 15, 0, 18) << 195;
        QTest::newRow("08:15:00.153, the largest start") << QTime(8, 15, 0, 153) << 255;
    }

    void executeDrawsTheStartValueFromTheTimeOfDay()
    {
        QFETCH(QTime, timeOfDay);
        QFETCH(int, start);
        FakeClock clock;
        // The expected seed below is built from the time of day alone.
        clock.setNow(QDateTime(QDate(2026, 3, 2), timeOfDay, Qt::UTC));
        RandomGenerator random;
        StringCipher cipher(clock, random);
        cipher.setKey(QString::fromLatin1(gridKey));
        cipher.setInput(QStringLiteral("TRUE"));
        // No direction has been set yet, and run is expected to encipher.
        cipher.run();

        QCOMPARE(cipher.output(), StringCipher::encipher("TRUE", gridKey, static_cast<std::uint8_t>(start)));
        // The cipher must take exactly one draw of 256 from a generator seeded with the
        // milliseconds, so replaying that one step on a fresh generator must leave the same seed.
        RandomGenerator expected(static_cast<std::uint32_t>(timeOfDay.msecsSinceStartOfDay()));
        expected.next(256);
        QCOMPARE(random.seed(), expected.seed());

        cipher.direction = CipherDirection::Decipher;
        // The output fed back in must decipher under the key still set from before.
        cipher.setInput(cipher.output());
        cipher.run();
        QCOMPARE(cipher.output(), QStringLiteral("TRUE"));
    }

    void everyByteStringRoundTrips()
    {
        // The fixed seed makes the 2000 random trials the same on every run.
        RandomGenerator random(2024);
        for (int trial = 0; trial < 2000; ++trial) {
            QByteArray plain;
            const int length = 1 + random.next(40);
            for (int i = 0; i < length; ++i)
                plain.append(static_cast<char>(1 + random.next(255)));
            const auto start = static_cast<std::uint8_t>(random.next(256));
            const QString enciphered = StringCipher::encipher(plain, gridKey, start);
            QCOMPARE(enciphered.size(), 2 + 2 * length);
            QCOMPARE(StringCipher::decipher(enciphered, gridKey), plain);
        }
        QByteArray everyByte;
        for (int b = 1; b <= 255; ++b)
            everyByte.append(static_cast<char>(b));
        // Every nonzero byte under every start value, 255 bytes under each of 256 starts.
        for (int start = 0; start < 256; ++start) {
            const QString enciphered = StringCipher::encipher(everyByte, gridKey, static_cast<std::uint8_t>(start));
            QCOMPARE(StringCipher::decipher(enciphered, gridKey), everyByte);
        }
    }

    void byte255AfterAPairOf255SurvivesDeciphering()
    {
        // Start 255 and a first byte of 255 give a pair whose following 255 once came back as 0.
        for (const QByteArray& plain : {bytesOf({0xff}), bytesOf({0xff, 0xff, 0xff}), bytesOf({'a', 0xff, 0xff})}) {
            // The three inputs put 0xff first, in a run of three, and after an ordinary byte, each
            // under all 256 starts.
            for (int start = 0; start < 256; ++start) {
                const QString enciphered = StringCipher::encipher(plain, gridKey, static_cast<std::uint8_t>(start));
                QCOMPARE(StringCipher::decipher(enciphered, gridKey), plain);
            }
        }
    }

    void emptyKeyCyclesThroughAllOfOakFen()
    {
        const QByteArray plain("abcdefghijklmn"); // two rounds of the seven key bytes
        const QString withEmptyKey = StringCipher::encipher(plain, QByteArray(), 0x10);
        QCOMPARE(withEmptyKey, StringCipher::encipher(plain, "Oak Fen", 0x10));
        QVERIFY(withEmptyKey != StringCipher::encipher(plain, "Oak Fe", 0x10));
        // The first 14 digits are the start plus six bytes, which use the six key bytes both keys
        // share; byte seven uses 'n' under one key and wraps back to 'O' under the other.
        QVERIFY(withEmptyKey.left(14) == StringCipher::encipher(plain, "Oak Fe", 0x10).left(14));

        // Replays the cipher by hand; the last two digits must hold the state after the fourteenth
        // byte.
        int s = 0x10;
        for (int i = 0; i < plain.size(); ++i)
            s = ((s + plain[i]) % 255) ^ "Oak Fen"[i % 7];
        QCOMPARE(withEmptyKey.right(2).toInt(nullptr, 16), s);
    }

    void emptyInputGivesEmptyOutput()
    {
        FakeClock clock;
        RandomGenerator random(99);
        StringCipher cipher(clock, random);
        // A stale output shows that run clears it even when there is nothing to encipher.
        cipher.setOutput(QStringLiteral("old"));
        for (const CipherDirection action : {CipherDirection::Encipher, CipherDirection::Decipher}) {
            cipher.direction = action;
            // No input was set, so both directions work on empty text.
            cipher.run();
            QCOMPARE(cipher.output(), QString());
        }
        QCOMPARE(random.seed(), 99u); // nothing drawn
    }

    void malformedTextsRaiseTheConversionError_data()
    {
        QTest::addColumn<QString>("enciphered");
        QTest::newRow("one character") << "3";
        // Two digits fail while three succeed in the next test, so something must follow the start
        // value.
        QTest::newRow("start value only") << "3c";
        QTest::newRow("not hexadecimal") << "3cc76fzz94";
        // The start digits must be hexadecimal as well.
        QTest::newRow("bad start") << "x3c76f";
        QTest::newRow("plain text") << "TRUE";
    }

    void malformedTextsRaiseTheConversionError()
    {
        QFETCH(QString, enciphered);
        // Each row must raise ConversionError rather than any other exception.
        QVERIFY_THROWS_EXCEPTION(ConversionError, StringCipher::decipher(enciphered, gridKey));
    }

    void oddLengthIsReadAsTheAlgorithmWalksIt()
    {
        // A lone digit at the third position is read; a lone last digit further on is ignored.
        QCOMPARE(StringCipher::decipher(u"3cc", gridKey).size(), 1);
        // Eleven digits: start, four full pairs and a trailing '9' that is dropped.
        QCOMPARE(StringCipher::decipher(u"3cc76fb4949", gridKey), QByteArray("TRUE"));
    }
};

QTEST_MAIN(CipherTest)

#include "CipherTest.moc"
