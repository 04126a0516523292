// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrivatePulseServer.h"
#include "SinkRecorder.h"

#include "sound/QtSoundOutput.h"
#include "sound/SoundFiles.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundRule.h"
#include "sound/WavReader.h"
#include "tests/support/TempFolder.h"

#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QtEndian>
#include <QThread>
#include <QtTest>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Set by the build: the program folder with the synthesised sounds.
constexpr auto programFolder = QUENDORLA_BIN_DIR;

// 22050 / 100 = 220 in integer arithmetic, so a window is 220 samples, about 9.98 ms.
constexpr int windowSamples = SinkRecorder::sampleRate / 100; // 10 ms
// About -38 dBFS: well above the null sink's digital silence, below every sound's body.
constexpr int audibleLevel = 400;
// Extra wait after a sound's length, so server and recorder latency do not clip the end of the
// recording.
constexpr int afterSoundMs = 1000;
// The second sound starts 600 ms into the long one.
constexpr int cutAfterMs = 600;
constexpr int blockedMs = 1300; // the longest pause right after a sound: the crane's error noise
constexpr double lengthTolerance = 0.25;
constexpr double millisecondsPerSecond = 1000.0;

// The time from the first to the last 10 ms window with audible sound; 0 for silence.
double audibleSeconds(const std::vector<int>& samples)
{
    // -1 marks that no window has been audible yet.
    int first = -1;
    int last = -1;
    // Trailing samples that do not fill a whole window are ignored.
    const int windows = int(samples.size()) / windowSamples;
    for (int w = 0; w < windows; ++w) {
        int loudest = 0;
        for (int i = w * windowSamples; i < (w + 1) * windowSamples; ++i)
            loudest = std::max(loudest, std::abs(samples[std::size_t(i)]));
        if (loudest > audibleLevel) {
            first = first < 0 ? w : first;
            last = w;
        }
    }
    // Gaps between the first and last audible windows still count, so this is a span, not a sum;
    // e.g. windows 3 to 102 give 100 × 220 / 22050 ≈ 0.998 s.
    return first < 0 ? 0.0 : double(last - first + 1) * windowSamples / SinkRecorder::sampleRate;
}

std::vector<int> fileSamples(const QString& name)
{
    const auto sound = readWav(name);
    // Only files in the recorder's format (16-bit mono at 22050 Hz) are decoded; any other file or
    // a read failure gives an empty vector, which the tests reject.
    if (!sound || sound->format.sampleFormat() != QAudioFormat::Int16 || sound->format.channelCount() != 1
        || sound->format.sampleRate() != SinkRecorder::sampleRate)
        return {};
    std::vector<int> samples;
    for (qsizetype offset = 0; offset + 1 < sound->samples.size(); offset += 2)
        samples.push_back(qFromLittleEndian<std::int16_t>(sound->samples.constData() + offset));
    return samples;
}

int lengthMs(const std::vector<int>& samples)
{
    // Truncated to whole milliseconds; e.g. 33075 samples give 1500 ms.
    return int(double(samples.size()) * millisecondsPerSecond / SinkRecorder::sampleRate);
}

} // namespace

// Plays our own sound files through Qt Multimedia into a private sound server and records
// what arrives there.
class SoundPlaybackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString failure = m_server.start();
        // Without a server the whole test case skips instead of failing.
        if (!failure.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private sound server: ") + failure));
        // Before Qt Multimedia starts: it connects once, on first use.
        qputenv("PULSE_SERVER", m_server.serverAddress().toUtf8());
        qputenv("XDG_RUNTIME_DIR", m_server.runtimeFolder().toUtf8());
        // A null default output means Qt did not reach the private server, so the tests skip
        // rather than fail.
        if (QMediaDevices::defaultAudioOutput().isNull())
            QSKIP("Qt Multimedia sees no audio output on the private sound server (built without PulseAudio?)");

        // The files are copied to bare relative names, which the tests later play and read
        // relative to the working directory.
        m_folder = std::make_unique<TempFolder>();
        for (const QString name : {SoundFile::paradeRide, SoundFile::trainLeavesAfterRight, QLatin1String("R1.WAV")})
            QVERIFY(QFile::copy(QDir(QString::fromUtf8(programFolder)).filePath(name), name));
        // Output and player are shared by all tests; the unplayable-file test builds its own pair.
        m_output = std::make_unique<QtSoundOutput>();
        m_player = std::make_unique<SoundPlayer>(*m_output);
    }

    void cleanupTestCase()
    {
        // Torn down in reverse order: the player is built on the output, and the server stops
        // last.
        m_player.reset();
        m_output.reset();
        m_folder.reset();
        m_server.stop();
    }

    void soundArrivesWholeAtTheOutput()
    {
        const auto file = fileSamples(SoundFile::trainLeavesAfterRight);
        QVERIFY(!file.empty());
        const QString failure = m_recorder.start(m_server.clientEnvironment(), PrivatePulseServer::monitorName());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // The true argument is the sound setting, switched on.
        QVERIFY(playSound(*m_player, true, SoundFile::trainLeavesAfterRight));
        // qWait keeps the event loop running for the file's length plus 1 s, so playback driven by
        // events can proceed.
        QTest::qWait(lengthMs(file) + afterSoundMs);
        const double recorded = audibleSeconds(m_recorder.stop());

        const double expected = audibleSeconds(file);
        QVERIFY2(std::abs(recorded - expected) <= expected * lengthTolerance,
                 qPrintable(QStringLiteral("recorded %1 s of sound, the file has %2 s").arg(recorded).arg(expected)));
    }

    // The program's pauses block the thread right after a sound has started; the sound still
    // plays to its end.
    void blockedThreadStillHearsTheWholeSound()
    {
        const auto file = fileSamples(SoundFile::trainLeavesAfterRight);
        QVERIFY(!file.empty());
        const QString failure = m_recorder.start(m_server.clientEnvironment(), PrivatePulseServer::monitorName());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QVERIFY(playSound(*m_player, true, SoundFile::trainLeavesAfterRight));
        // Blocks with no event processing for 1.3 s; the total wait stays the file's length plus 1
        // s, as in the test above.
        QThread::msleep(blockedMs);
        QTest::qWait(lengthMs(file) - blockedMs + afterSoundMs);
        const double recorded = audibleSeconds(m_recorder.stop());

        const double expected = audibleSeconds(file);
        QVERIFY2(std::abs(recorded - expected) <= expected * lengthTolerance,
                 qPrintable(QStringLiteral("recorded %1 s of sound, the file has %2 s").arg(recorded).arg(expected)));
    }

    void secondSoundCutsOffTheFirst()
    {
        const auto longSound = fileSamples(SoundFile::paradeRide);
        const auto shortSound = fileSamples(QStringLiteral("R1.WAV"));
        QVERIFY(!longSound.empty() && !shortSound.empty());
        const QString failure = m_recorder.start(m_server.clientEnvironment(), PrivatePulseServer::monitorName());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QVERIFY(playSound(*m_player, true, SoundFile::paradeRide));
        QTest::qWait(cutAfterMs);
        QVERIFY(playSound(*m_player, true, QStringLiteral("R1.WAV")));
        QTest::qWait(lengthMs(shortSound) + afterSoundMs);
        const double recorded = audibleSeconds(m_recorder.stop());

        // If the first sound kept playing, the span would be near both lengths added; if it was
        // cut, near 0.6 s plus the short sound. For a 2.0 s sound and a 0.5 s one, recorded must
        // be at most 1.875 s and lie between 0.825 and 1.375 s.
        const double bothWhole = audibleSeconds(longSound) + audibleSeconds(shortSound);
        const double cutShort = cutAfterMs / millisecondsPerSecond + audibleSeconds(shortSound);
        const QString report = QStringLiteral("recorded %1 s of sound; cut short %2 s, both whole %3 s")
                                   .arg(recorded)
                                   .arg(cutShort)
                                   .arg(bothWhole);
        QVERIFY2(recorded <= bothWhole * (1.0 - lengthTolerance), qPrintable(report));
        QVERIFY2(std::abs(recorded - cutShort) <= cutShort * lengthTolerance, qPrintable(report));
    }

    void unplayableFileIsSilentWithOneWarning()
    {
        QFile garbage(QStringLiteral("F1.WAV"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // Text that starts with RIFF but holds no usable sound data.
        garbage.write("RIFF but no sound");
        garbage.close();
        const QString failure = m_recorder.start(m_server.clientEnvironment(), PrivatePulseServer::monitorName());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // A fresh output and player, so whatever state the shared pair built up in earlier tests
        // plays no part.
        QtSoundOutput output;
        SoundPlayer player(output);
        const QRegularExpression silenceWarning(QStringLiteral("^Sound is silent"));
        // ignoreMessage swallows exactly one matching warning and fails the test if none comes;
        // failOnWarning fails on any further match, so the three plays must give exactly one.
        QTest::ignoreMessage(QtWarningMsg, silenceWarning);
        QTest::failOnWarning(silenceWarning);
        for (const char* name : {"./F1.WAV", "./missing.WAV", "./F1.WAV"})
            player.play(QString::fromLatin1(name));
        QTest::qWait(afterSoundMs);

        // Nothing above audibleLevel may reach the sink.
        QCOMPARE(audibleSeconds(m_recorder.stop()), 0.0);
    }

private:
    // Declared first, so it is destroyed last, after the recorder that may still be connected to
    // it.
    PrivatePulseServer m_server;
    SinkRecorder m_recorder;
    std::unique_ptr<TempFolder> m_folder;
    std::unique_ptr<QtSoundOutput> m_output;
    std::unique_ptr<SoundPlayer> m_player;
};

QTEST_GUILESS_MAIN(SoundPlaybackTest)

#include "SoundPlaybackTest.moc"
