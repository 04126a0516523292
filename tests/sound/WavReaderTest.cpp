// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/WavReader.h"

#include <QtEndian>
#include <QtTest>

#include <cstdint>

namespace {

// WAVE format tags as written into the fmt chunk; extensible makes fmtChunk add the extension
// block, and adpcm only feeds the refusal rows.
constexpr std::uint16_t pcm = 1;
constexpr std::uint16_t adpcm = 2;
constexpr std::uint16_t ieeeFloat = 3;
constexpr std::uint16_t extensible = 0xFFFE;

QByteArray le16(std::uint16_t value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Builds the id, the 32-bit body size and the body, then one pad byte for an odd body so the next
// chunk starts on an even offset, while the size field keeps the unpadded length. Example: "LIST"
// with "abc" gives 4 + 4 + 3 + 1 = 12 bytes.
QByteArray chunk(const QByteArray& id, const QByteArray& body)
{
    QByteArray bytes = id + le32(std::uint32_t(body.size())) + body;
    if (body.size() % 2 != 0)
        bytes += '\0';
    return bytes;
}

// Block align and byte rate are derived from the other fields: 2 channels at 16 bits give
// blockAlign 4 and, at 44100 Hz, 176400 bytes per second.
QByteArray fmtChunk(std::uint16_t tag, int channels, int rate, int bits)
{
    const int blockAlign = channels * bits / 8;
    QByteArray body = le16(tag) + le16(std::uint16_t(channels)) + le32(std::uint32_t(rate))
                      + le32(std::uint32_t(rate * blockAlign)) + le16(std::uint16_t(blockAlign))
                      + le16(std::uint16_t(bits));
    // cbSize 22 covers the 2 + 4 + 2 + 14 bytes appended; the sub-format begins with the pcm tag
    // and its other 14 bytes are filler.
    if (tag == extensible) // cbSize, valid bits, channel mask, then the sub-format GUID
        body += le16(22) + le16(std::uint16_t(bits)) + le32(0) + le16(pcm) + QByteArray(14, '\x11');
    return chunk("fmt ", body);
}

// The RIFF size counts the "WAVE" form type plus all chunks, hence 4 + chunks.size().
QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + le32(std::uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

// Serves as the data of every playable row, whatever format the header names, since the samples
// are compared as raw bytes.
const QByteArray fourFrames16Mono = QByteArray::fromHex("0100ff7f0080feff");

} // namespace

class WavReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void readsPlayableFormats_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("sampleFormat");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QByteArray>("samples");

        const QByteArray data = fourFrames16Mono;
        QTest::newRow("16 bit mono") << riff(fmtChunk(pcm, 1, 22050, 16) + chunk("data", data))
                                     << int(QAudioFormat::Int16) << 1 << 22050 << data;
        QTest::newRow("8 bit stereo") << riff(fmtChunk(pcm, 2, 8000, 8) + chunk("data", data))
                                      << int(QAudioFormat::UInt8) << 2 << 8000 << data;
        QTest::newRow("32 bit integer") << riff(fmtChunk(pcm, 1, 48000, 32) + chunk("data", data))
                                        << int(QAudioFormat::Int32) << 1 << 48000 << data;
        QTest::newRow("32 bit float") << riff(fmtChunk(ieeeFloat, 1, 44100, 32) + chunk("data", data))
                                      << int(QAudioFormat::Float) << 1 << 44100 << data;
        QTest::newRow("extensible pcm") << riff(fmtChunk(extensible, 2, 44100, 16) + chunk("data", data))
                                        << int(QAudioFormat::Int16) << 2 << 44100 << data;
        // The odd LIST chunk carries a pad byte, so the reader must skip that padding too to find
        // the data chunk.
        QTest::newRow("odd chunk before data")
            << riff(fmtChunk(pcm, 1, 22050, 16) + chunk("LIST", "abc") + chunk("data", data))
            << int(QAudioFormat::Int16) << 1 << 22050 << data;
        // Declares 1000 bytes of data but ends after the samples and one more byte; the expected
        // samples leave that byte out, which is less than one 2-byte frame.
        QTest::newRow("data size larger than the file")
            << riff(fmtChunk(pcm, 1, 22050, 16) + "data" + le32(1000) + data + "\x01")
            << int(QAudioFormat::Int16) << 1 << 22050 << data;
    }

    void readsPlayableFormats()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, sampleFormat);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(QByteArray, samples);

        const auto sound = parseWav(file);

        QVERIFY(sound.has_value());
        QCOMPARE(int(sound->format.sampleFormat()), sampleFormat);
        QCOMPARE(sound->format.channelCount(), channels);
        QCOMPARE(sound->format.sampleRate(), rate);
        QCOMPARE(sound->samples, samples);
    }

    void refusesWhatItCannotPlay_data()
    {
        QTest::addColumn<QByteArray>("file");

        const QByteArray data = fourFrames16Mono;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("just some text, no sound at all");
        // The explicit length of 16 keeps the NUL bytes of the size field; without it the array
        // would end at the first NUL.
        QTest::newRow("not WAVE") << QByteArray("RIFF\x10\0\0\0AVI fmt ", 16);
        QTest::newRow("compressed") << riff(fmtChunk(adpcm, 1, 22050, 4) + chunk("data", data));
        // Six bytes are two whole 3-byte mono frames, so the data size fits and the bit depth is
        // what this row tests.
        QTest::newRow("24 bit") << riff(fmtChunk(pcm, 1, 22050, 24) + chunk("data", data.left(6)));
        QTest::newRow("no channels") << riff(fmtChunk(pcm, 0, 22050, 16) + chunk("data", data));
        QTest::newRow("no data chunk") << riff(fmtChunk(pcm, 1, 22050, 16));
        QTest::newRow("data before format") << riff(chunk("data", data) + fmtChunk(pcm, 1, 22050, 16));
        QTest::newRow("empty data") << riff(fmtChunk(pcm, 1, 22050, 16) + chunk("data", {}));
        QTest::newRow("short format") << riff(chunk("fmt ", le16(pcm) + le16(1)) + chunk("data", data));
        // The full file is 12 header bytes plus a 24-byte fmt chunk, 36 in all; cutting to 30
        // leaves 10 of the 16 fmt body bytes and no data chunk.
        QTest::newRow("cut in the header") << riff(fmtChunk(pcm, 1, 22050, 16)).left(30);
    }

    void refusesWhatItCannotPlay()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!parseWav(file).has_value());
    }

    void missingFileReadsAsNothing()
    {
        // A path in a folder that does not exist must give an empty optional, as a refused file
        // does.
        QVERIFY(!readWav(QStringLiteral("./no such folder/R1.WAV")).has_value());
    }
};

QTEST_MAIN(WavReaderTest)

#include "WavReaderTest.moc"
