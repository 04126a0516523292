// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/WavReader.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr qsizetype riffHeaderSize = 12;
constexpr qsizetype chunkHeaderSize = 8;
constexpr qsizetype minFmtSize = 16;
// An extensible fmt chunk must reach 26 bytes so that the two-byte sub-format tag at offset 24 can
// be read.
constexpr qsizetype extensibleFmtSize = 26; // up to the first field of the sub-format
constexpr qsizetype extensibleSubFormatOffset = 24;
constexpr std::uint16_t pcmTag = 1;
constexpr std::uint16_t floatTag = 3;
constexpr std::uint16_t extensibleTag = 0xFFFE;
// Larger than any sound we play, small enough that a broken header cannot exhaust memory.
constexpr qint64 maxFileSize = 64 * 1024 * 1024;

// No bounds check: callers keep offset + 2 (or + 4) within bytes. parseWav's loop guarantees a
// full chunk header, and formatFromChunk reads only inside a size already clamped to the bytes
// present.
std::uint16_t u16(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + offset);
}

std::uint32_t u32(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

// Maps the WAVE format tag and bit depth to Qt's sample format: PCM in 8 (unsigned), 16 or 32
// bits, float only in 32. Anything else, such as 24-bit PCM, is refused.
std::optional<QAudioFormat::SampleFormat> sampleFormat(std::uint16_t tag, int bits)
{
    if (tag == pcmTag) {
        switch (bits) {
        case 8: return QAudioFormat::UInt8;
        case 16: return QAudioFormat::Int16;
        case 32: return QAudioFormat::Int32;
        default: return std::nullopt;
        }
    }
    if (tag == floatTag && bits == 32)
        return QAudioFormat::Float;
    return std::nullopt;
}

std::optional<QAudioFormat> formatFromChunk(const QByteArray& bytes, qsizetype offset, qsizetype size)
{
    if (size < minFmtSize)
        return std::nullopt;
    std::uint16_t tag = u16(bytes, offset);
    const int channels = u16(bytes, offset + 2);
    const auto rate = u32(bytes, offset + 4);
    const int bits = u16(bytes, offset + 14);
    // For the extensible format the real tag is the first two bytes of the sub-format, which
    // replace the outer tag.
    if (tag == extensibleTag) {
        if (size < extensibleFmtSize)
            return std::nullopt;
        tag = u16(bytes, offset + extensibleSubFormatOffset);
    }
    const auto sample = sampleFormat(tag, bits);
    // The rate must fit the int that setSampleRate takes.
    if (!sample || channels < 1 || rate < 1 || rate > std::uint32_t(std::numeric_limits<int>::max()))
        return std::nullopt;
    QAudioFormat format;
    format.setSampleFormat(*sample);
    format.setChannelCount(channels);
    format.setSampleRate(int(rate));
    return format;
}

} // namespace

std::optional<WavSound> parseWav(const QByteArray& bytes)
{
    // The RIFF size in bytes 4 to 7 is not checked; the chunks are walked up to the real end of
    // the bytes instead.
    if (bytes.size() < riffHeaderSize || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<QAudioFormat> format;
    qsizetype offset = riffHeaderSize;
    while (offset + chunkHeaderSize <= bytes.size()) {
        const QByteArray id = bytes.mid(offset, 4);
        const qsizetype available = bytes.size() - offset - chunkHeaderSize;
        // Writers often leave a wrong size in the last chunk; what is there counts.
        const qsizetype size = std::min<qsizetype>(u32(bytes, offset + 4), available);
        const qsizetype body = offset + chunkHeaderSize;
        // A fmt chunk must come before data; a later fmt chunk replaces an earlier one.
        if (id == "fmt ") {
            format = formatFromChunk(bytes, body, size);
            if (!format)
                return std::nullopt;
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            const qsizetype frameSize = format->bytesPerFrame();
            // Only whole frames are kept: 16-bit stereo has 4-byte frames, so a 1003-byte chunk
            // yields 250 frames, or 1000 bytes.
            const qsizetype frames = size / frameSize;
            if (frames == 0)
                return std::nullopt;
            return WavSound{*format, bytes.mid(body, frames * frameSize)};
        }
        // An 11-byte chunk moves the offset 12 bytes past its body.
        offset = body + size + (size % 2); // chunks are padded to an even length
    }
    // Reached when no data chunk comes before the next chunk header would run past the end.
    return std::nullopt;
}

std::optional<WavSound> readWav(const QString& fileName)
{
    // A pipe in a sound's place would block the program as it opens it.
    QFile file(fileName);
    // The size limit is checked before readAll, so an oversized file is never loaded.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > maxFileSize)
        return std::nullopt;
    return parseWav(file.readAll());
}
