// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/QtSoundOutput.h"
#include "sound/SoundPlayer.h"
#include "tests/support/TempFolder.h"

#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QtTest>

namespace {

// Checks that a QtSoundOutput with no audio output device turns every play request into silence
// and logs the "Sound is silent" warning just once. A message handler installed for the whole test
// case counts those warnings in silenceWarnings. It then passes every message on to the handler it
// replaced, so normal test logging still appears.
int silenceWarnings = 0;
QtMessageHandler previousHandler = nullptr;

void countSilenceWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Sound is silent")))
        ++silenceWarnings;
    previousHandler(type, context, message);
}

} // namespace

// Runs where no audio output exists: main() points this executable at a sound server that is
// not there before Qt Multimedia starts.
class QtSoundOutputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(countSilenceWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void withoutAudioOutputEverySoundIsSilentWithOneWarning()
    {
        TempFolder folder;
        QFile garbage(QStringLiteral("F1.WAV"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("no sound in here");
        garbage.close();
        // The warning count only means something if Qt Multimedia really sees no output, so the
        // test stops here otherwise.
        QVERIFY2(QMediaDevices::audioOutputs().isEmpty(), "an audio output exists after all");

        QtSoundOutput output;
        SoundPlayer player(output);
        // Four requests, one garbage file and one missing file, each asked for twice, must still
        // give exactly one warning.
        for (const char* name : {"./F1.WAV", "./missing.WAV", "./F1.WAV", "./missing.WAV"})
            player.play(QString::fromLatin1(name));
        // qWait runs the event loop, so warnings raised from queued work are counted too.
        QTest::qWait(100);

        QCOMPARE(silenceWarnings, 1);
    }
};

QTEST_MAIN(QtSoundOutputTest)

#include "QtSoundOutputTest.moc"
