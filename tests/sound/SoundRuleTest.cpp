// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Random.h"
#include "sound/SoundFiles.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundRule.h"
#include "tests/support/FakeSoundOutput.h"
#include "tests/support/TempFolder.h"

#include <QFile>
#include <QtTest>

#include <map>
#include <memory>

namespace {

// Tests the numbered-sound rules and playSound against empty files made in a fresh TempFolder for
// each test, with a FakeSoundOutput that records what reaches it. countNumberedSounds is expected
// to count R or F files from number 1 up to the first gap. chooseNumberedSound draws a number from
// 1 to count from a RandomGenerator. playSound and playGoalFanfare play a name only if its file
// exists, playSound only with sound on. init() gives each test its own folder and an empty played
// list, so no row sees the files or plays of an earlier one.
void createFiles(const QStringList& names)
{
    for (const QString& name : names) {
        QFile file(name);
        // Opening for writing creates an empty file, which is closed as the QFile leaves scope;
        // its content plays no part in these rules.
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(name));
    }
}

} // namespace

class SoundRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder = std::make_unique<TempFolder>();
        // The output and player are members kept across tests, so only the played list needs
        // resetting.
        m_output.played.clear();
    }
    // Destroying the folder removes this test's files before the next one.
    void cleanup() { m_folder.reset(); }

    void countingStopsAtTheFirstGap_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("praiseCount");
        QTest::addColumn<int>("errorCount");

        QTest::newRow("none") << QStringList() << 0 << 0;
        QTest::newRow("three praise, two error")
            << QStringList{"R1.WAV", "R2.WAV", "R3.WAV", "F1.WAV", "F2.WAV"} << 3 << 2;
        // R4 exists but R3 does not, so counting stops at 2.
        QTest::newRow("gap after two") << QStringList{"R1.WAV", "R2.WAV", "R4.WAV"} << 2 << 0;
        // Without R1 nothing counts, even though R2 and R3 exist.
        QTest::newRow("no first file") << QStringList{"R2.WAV", "R3.WAV", "F2.WAV"} << 0 << 0;
        QTest::newRow("two digits") << QStringList{"F1.WAV", "F2.WAV", "F3.WAV", "F4.WAV", "F5.WAV", "F6.WAV",
                                                    "F7.WAV", "F8.WAV", "F9.WAV", "F10.WAV", "F11.WAV"}
                                    << 0 << 11;
        // R01 is not R1, so praise counts 0 while F1 still counts.
        QTest::newRow("leading zero is another name") << QStringList{"R01.WAV", "F1.WAV"} << 0 << 1;
    }

    void countingStopsAtTheFirstGap()
    {
        QFETCH(QStringList, files);
        QFETCH(int, praiseCount);
        QFETCH(int, errorCount);
        createFiles(files);

        QCOMPARE(countNumberedSounds(SoundFile::praisePrefix), praiseCount);
        QCOMPARE(countNumberedSounds(SoundFile::errorPrefix), errorCount);
    }

    void aFolderIsNoSoundFile()
    {
        createFiles({"R1.WAV"});
        // A folder named R2.WAV breaks the sequence, so R3 is never reached.
        QVERIFY(QDir().mkdir(QStringLiteral("R2.WAV")));
        createFiles({"R3.WAV"});

        QCOMPARE(countNumberedSounds(SoundFile::praisePrefix), 1);
    }

    void numberedChoiceCoversExactlyOneToCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
        QTest::newRow("seven") << 7;
    }

    void numberedChoiceCoversExactlyOneToCount()
    {
        QFETCH(int, count);
        constexpr int draws = 6000;
        // A fixed seed makes the hit counts the same on every run.
        RandomGenerator random(20260302u);

        std::map<QString, int> hits;
        for (int i = 0; i < draws; ++i)
            ++hits[chooseNumberedSound(SoundFile::praisePrefix, count, random)];

        QCOMPARE(int(hits.size()), count);
        for (int n = 1; n <= count; ++n) {
            const QString name = QStringLiteral("R%1.WAV").arg(n);
            QVERIFY2(hits.count(name) == 1, qPrintable(name));
            // Uniform: each name near draws / count.
            QVERIFY2(hits[name] > draws / count * 8 / 10 && hits[name] < draws / count * 12 / 10, qPrintable(name));
        }
    }

    void numberedChoiceFollowsTheGenerator()
    {
        RandomGenerator random(7u);
        RandomGenerator sameSeed(7u);
        constexpr int count = 5;
        for (int i = 0; i < 20; ++i) {
            // A generator with the same seed predicts each draw; next(count) gives 0 to count - 1,
            // and the chosen file number is one higher.
            const int expected = sameSeed.next(count) + 1;
            QCOMPARE(chooseNumberedSound(SoundFile::errorPrefix, count, random),
                     QStringLiteral("F%1.WAV").arg(expected));
        }
    }

    void noNumberedFilesChoosesNumberOne()
    {
        RandomGenerator random(99u);
        QCOMPARE(chooseNumberedSound(SoundFile::errorPrefix, 0, random), QStringLiteral("F1.WAV"));
        // The draw is taken all the same, so later draws do not depend on the count.
        RandomGenerator afterOneDraw(99u);
        afterOneDraw.next(0);
        // Equal seeds show that random took exactly one draw.
        QCOMPARE(random.seed(), afterOneDraw.seed());
    }

    void soundPlaysOnlyWhenOnAndPresent_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("plays");

        QTest::newRow("on, present") << true << true << true;
        QTest::newRow("on, missing") << true << false << false;
        QTest::newRow("off, present") << false << true << false;
        QTest::newRow("off, missing") << false << false << false;
    }

    void soundPlaysOnlyWhenOnAndPresent()
    {
        QFETCH(bool, soundOn);
        QFETCH(bool, present);
        QFETCH(bool, plays);
        if (present)
            createFiles({SoundFile::craneWrong});

        const bool played = playSound(m_player, soundOn, SoundFile::craneWrong);

        QCOMPARE(played, plays);
        // The output receives "./Lok4.WAV": craneWrong names Lok4.WAV, played with a ./ prefix.
        QCOMPARE(m_output.played, plays ? QStringList{"./Lok4.WAV"} : QStringList());
    }

    void goalFanfareIgnoresTheSoundSetting_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("present") << true;
        QTest::newRow("missing") << false;
    }

    void goalFanfareIgnoresTheSoundSetting()
    {
        QFETCH(bool, present);
        if (present)
            createFiles({SoundFile::fanfare});

        constexpr bool soundOff = false;
        // With sound off, playSound refuses the fanfare, yet playGoalFanfare plays it whenever the
        // file exists.
        QCOMPARE(playSound(m_player, soundOff, SoundFile::fanfare), false);
        QCOMPARE(playGoalFanfare(m_player), present);
        QCOMPARE(m_output.played, present ? QStringList{"./Fanfare.WAV"} : QStringList());
    }

    void fileRemovedWhileRunningIsSkipped()
    {
        createFiles({"R1.WAV", "R2.WAV"});
        QCOMPARE(countNumberedSounds(SoundFile::praisePrefix), 2);
        // The count still says 2 after R2 is gone, so playSound must check the file itself.
        QVERIFY(QFile::remove(QStringLiteral("R2.WAV")));

        QVERIFY(!playSound(m_player, true, QStringLiteral("R2.WAV")));
        QVERIFY(playSound(m_player, true, QStringLiteral("R1.WAV")));
        QCOMPARE(m_output.played, QStringList{"./R1.WAV"});
    }

private:
    std::unique_ptr<TempFolder> m_folder;
    FakeSoundOutput m_output;
    // m_output is declared earlier and is therefore constructed before the player receives it.
    SoundPlayer m_player{m_output};
};

QTEST_MAIN(SoundRuleTest)

#include "SoundRuleTest.moc"
