// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/SoundPlayer.h"
#include "tests/support/FakeSoundOutput.h"

#include <QtTest>

// Checks which names SoundPlayer passes to a FakeSoundOutput, whose played list holds every name
// that reaches it. The data rows cover case-insensitive .wav endings, full stops in folder names,
// wrong or trailing extensions, an empty name, and names just at and just above maxFileNameLength.
// A second test plays three names, one of them twice, and expects all three at the output in the
// order given.
class SoundPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void playsOnlyWavNamesOfBoundedLength_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("plays");

        const auto nameOfLength = [](int length) {
            const QString ending = QStringLiteral("/x.WAV");
            // Builds "." plus a's plus "/x.WAV" with exactly length characters: for 250 that is 1
            // + 243 + 6.
            return QStringLiteral(".") + QString(length - 1 - ending.size(), QLatin1Char('a')) + ending;
        };

        QTest::newRow("upper case") << QStringLiteral("./Lok1.WAV") << true;
        QTest::newRow("lower case") << QStringLiteral("lok1.wav") << true;
        QTest::newRow("mixed case") << QStringLiteral("Lok1.Wav") << true;
        QTest::newRow("folder with a full stop") << QStringLiteral("./a.b/R1.wav") << true;
        QTest::newRow("longer extension") << QStringLiteral("x.WAVE") << false;
        QTest::newRow("shorter extension") << QStringLiteral("x.WA") << false;
        QTest::newRow("no extension") << QStringLiteral("x") << false;
        // The only full stops are in "./", so the name has no extension even though it ends in
        // WAV.
        QTest::newRow("full stop only in the folder") << QStringLiteral("./WAV") << false;
        QTest::newRow("wav before another extension") << QStringLiteral("x.wav.mp3") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("250 characters") << nameOfLength(SoundPlayer::maxFileNameLength) << true;
        QTest::newRow("251 characters") << nameOfLength(SoundPlayer::maxFileNameLength + 1) << false;
    }

    void playsOnlyWavNamesOfBoundedLength()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, plays);

        FakeSoundOutput output;
        SoundPlayer player(output);
        player.play(fileName);

        // A name that plays must arrive unchanged and exactly once.
        QCOMPARE(output.played, plays ? QStringList{fileName} : QStringList());
    }

    void everyPlayReachesTheOutputInOrder()
    {
        FakeSoundOutput output;
        SoundPlayer player(output);
        player.play(QStringLiteral("./Lok6.WAV"));
        player.play(QStringLiteral("./R1.WAV"));
        player.play(QStringLiteral("./Lok6.WAV"));

        QCOMPARE(output.played, (QStringList{"./Lok6.WAV", "./R1.WAV", "./Lok6.WAV"}));
    }
};

QTEST_MAIN(SoundPlayerTest)

#include "SoundPlayerTest.moc"
