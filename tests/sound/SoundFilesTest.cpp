// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace {

// Set by the build: the program folder and the synthesiser that fills it.
constexpr auto programFolder = QUENDORLA_BIN_DIR;
constexpr auto synthesiser = SOUND_SYNTH;

// 44 bytes: the RIFF header, one 16-byte fmt chunk and the data chunk header, with no other chunks
// between them.
constexpr qsizetype headerSize = 44;
// A peak must lie between about 8231 (-12 dB) and about 29205 (-1 dB) in sample units; a peak of
// 8192 gives -12.04 dB and fails.
constexpr double fullScale = 32768.0;
constexpr double lowestPeakDb = -12.0;
constexpr double highestPeakDb = -1.0;
constexpr double longestSeconds = 3.0;
// Lok4.WAV alone gets this limit, the same 1300 ms the playback test blocks for.
constexpr double longestWrongSignalSeconds = 1.3;
// -35 dB RMS is about 582 in sample units (32768 × 10^-1.75).
constexpr double quietestRmsDb = -35.0;
// A file that starts or ends away from zero clicks.
constexpr int largestEdgeSample = 300;
constexpr int synthesiserTimeoutMs = 60000;

const QStringList shippedFiles{"R1.WAV",   "R2.WAV",   "R3.WAV",   "F1.WAV",   "F2.WAV",   "Fanfare.WAV",
                               "Lok1.WAV", "Lok2.WAV", "Lok3.WAV", "Lok4.WAV", "Lok5.WAV", "Lok6.WAV"};

// A missing or unreadable file gives an empty array, which the size check turns into a test
// failure.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The caller must have checked that offset + 4 bytes exist; the shipped-file test checks size > 44
// before reading the header.
std::uint32_t u32(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

std::uint16_t u16(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + offset);
}

// A ratio of 0, from an all-silent file, gives negative infinity, which fails the peak range.
double decibels(double ratio)
{
    return 20.0 * std::log10(ratio);
}

// Runs the synthesiser into a fresh folder and returns the bytes of every file it wrote.
std::map<QString, QByteArray> synthesise(const QTemporaryDir& folder)
{
    QProcess process;
    process.start(QString::fromUtf8(synthesiser), {folder.path()});
    // A synthesiser that times out, crashes or exits non-zero yields an empty map, which fails the
    // file-list comparison.
    if (!process.waitForFinished(synthesiserTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        files[name] = readAll(QDir(folder.path()).filePath(name));
    return files;
}

} // namespace

class SoundFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void shippedFileIsPlainPcmWithinLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("longest");
        for (const QString& name : shippedFiles) {
            // Every other file may last up to 3 s.
            const double longest = name == QLatin1String("Lok4.WAV") ? longestWrongSignalSeconds : longestSeconds;
            QTest::newRow(qPrintable(name)) << name << longest;
        }
    }

    void shippedFileIsPlainPcmWithinLimits()
    {
        QFETCH(QString, name);
        QFETCH(double, longest);

        const QByteArray bytes = readAll(QDir(QString::fromUtf8(programFolder)).filePath(name));
        QVERIFY2(bytes.size() > headerSize, "missing or empty");

        // The canonical 44-byte header of 16-bit mono PCM.
        QCOMPARE(bytes.left(4), QByteArray("RIFF"));
        // The RIFF size counts everything after its own 8 bytes.
        QCOMPARE(qsizetype(u32(bytes, 4)), bytes.size() - 8);
        QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        // A 16-byte fmt chunk is plain PCM with no extension.
        QCOMPARE(u32(bytes, 16), 16u);
        QCOMPARE(u16(bytes, 20), std::uint16_t(1)); // PCM
        QCOMPARE(u16(bytes, 22), std::uint16_t(1)); // mono
        const std::uint32_t rate = u32(bytes, 24);
        QVERIFY2(rate == 22050 || rate == 44100, qPrintable(QString::number(rate)));
        // Byte rate is the rate × 2 bytes per mono 16-bit frame, e.g. 44100 Hz gives 88200; the
        // block align is then 2.
        QCOMPARE(u32(bytes, 28), rate * 2);
        QCOMPARE(u16(bytes, 32), std::uint16_t(2));
        QCOMPARE(u16(bytes, 34), std::uint16_t(16));
        QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
        // The data size must reach exactly to the end, so no chunk follows the samples.
        QCOMPARE(qsizetype(u32(bytes, 40)), bytes.size() - headerSize);
        // An even size keeps the sample loop from reading half a sample past the end.
        QCOMPARE(bytes.size() % 2, qsizetype(0));

        std::vector<int> samples;
        for (qsizetype offset = headerSize; offset < bytes.size(); offset += 2)
            samples.push_back(qFromLittleEndian<std::int16_t>(bytes.constData() + offset));

        // e.g. 66150 samples at 22050 Hz give 3.0 s, the general limit.
        const double seconds = double(samples.size()) / rate;
        QVERIFY2(seconds <= longest, qPrintable(QStringLiteral("%1 s").arg(seconds)));

        int peak = 0;
        double energy = 0.0;
        for (const int sample : samples) {
            peak = std::max(peak, std::abs(sample));
            energy += double(sample) * sample;
        }
        const double peakDb = decibels(peak / fullScale);
        QVERIFY2(peakDb >= lowestPeakDb && peakDb <= highestPeakDb,
                 qPrintable(QStringLiteral("peak %1 dB").arg(peakDb)));
        const double rmsDb = decibels(std::sqrt(energy / double(samples.size())) / fullScale);
        QVERIFY2(rmsDb > quietestRmsDb, qPrintable(QStringLiteral("rms %1 dB").arg(rmsDb)));

        // front() and back() are safe here: a size above 44 that is even leaves at least one
        // sample.
        QVERIFY2(std::abs(samples.front()) <= largestEdgeSample, "starts with a click");
        QVERIFY2(std::abs(samples.back()) <= largestEdgeSample, "ends with a click");
    }

    void synthesiserWritesTheSameBytesEveryTime()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        const auto firstRun = synthesise(first);
        // Two runs into separate folders must agree byte for byte and also match the files built
        // into the program folder.
        const auto secondRun = synthesise(second);

        QStringList written;
        for (const auto& [name, bytes] : firstRun)
            written.append(name);
        // The map keeps names in QString order, as sort() does here, so the two lists compare
        // position by position.
        QStringList expected = shippedFiles;
        expected.sort();
        QCOMPARE(written, expected);

        for (const QString& name : shippedFiles) {
            // QCOMPARE returns on failure, so firstRun holds every name by this point.
            QVERIFY2(firstRun.at(name) == secondRun.at(name), qPrintable(name));
            const QByteArray shipped = readAll(QDir(QString::fromUtf8(programFolder)).filePath(name));
            QVERIFY2(firstRun.at(name) == shipped, qPrintable(name + QStringLiteral(" differs from the build's")));
        }
    }
};

QTEST_MAIN(SoundFilesTest)

#include "SoundFilesTest.moc"
