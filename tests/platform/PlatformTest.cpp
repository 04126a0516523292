// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Windows1252.h"
#include "tests/support/FakeClock.h"
#include "tests/support/PlantedPipe.h"
#include "tests/support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

#include <functional>

class PlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void randomFollowsTheLinearCongruentialGenerator()
    {
        // Seeded with 0, the first ten draws below 100 must match this fixed list, so any change
        // to the step or to how a draw is scaled to its range fails here.
        RandomGenerator random(0);
        QList<int> draws;
        for (int i = 0; i < 10; ++i)
            draws.append(random.next(100));
        QCOMPARE(draws, (QList<int>{0, 3, 86, 20, 27, 67, 31, 16, 37, 42}));

        random.setSeed(0x12345678);
        QList<int> bytes;
        for (int i = 0; i < 5; ++i)
            bytes.append(random.next(256));
        QCOMPARE(bytes, (QList<int>{203, 121, 217, 242, 230}));
        // Besides the drawn values, the seed after five draws is pinned, so the state a caller can
        // read back stays in step.
        QCOMPARE(random.seed(), 0xe60911e5u);
    }

    void randomOfZeroIsZeroButStillAdvances()
    {
        RandomGenerator random(7);
        QCOMPARE(random.next(0), 0);
        // One draw moves the seed to seed * 134775813 + 1 as an unsigned 32-bit value, even when
        // the range is 0.
        QCOMPARE(random.seed(), 7u * 134775813u + 1u);
    }

    void randomizeSeedsTheSharedGeneratorFromTheClock()
    {
        FakeClock clock;
        // The same clock time must give the same seed on the process-wide generator, and advancing
        // the clock by 1 must change it.
        randomize(clock);
        const std::uint32_t first = processRandom().seed();
        randomize(clock);
        QCOMPARE(processRandom().seed(), first);
        clock.advance(1);
        randomize(clock);
        QVERIFY(processRandom().seed() != first);
    }

    void windows1252RoundTripsEveryByte()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        // All 256 byte values go through decoding and back unchanged, so the two conversions are
        // inverse on every byte.
        QCOMPARE(toWindows1252(fromWindows1252(all)), all);
    }

    void windows1252EncodesGermanAndReplacesTheUnknown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("umlauts") << QStringLiteral("gelöst Ä ß") << QByteArray("gel\xf6st \xc4 \xdf");
        QTest::newRow("euro and quotes") << QStringLiteral("€ „“") << QByteArray("\x80 \x84\x93");
        // Characters without a Windows-1252 code each become one '?'.
        QTest::newRow("no code") << QStringLiteral("łź") << QByteArray("??");
    }

    void windows1252EncodesGermanAndReplacesTheUnknown()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toWindows1252(text), bytes);
    }

    void conversionsRejectWhatIsNoNumber()
    {
        QCOMPARE(toInteger(QStringLiteral("42")), 42);
        QCOMPARE(toInteger(QStringLiteral("-7")), -7);
        // hexToByte takes one or two digits in either case; an empty or non-hex text throws, as
        // does an empty or partly numeric integer text.
        QCOMPARE(hexToByte(u"3C"), 0x3c);
        QCOMPARE(hexToByte(u"f"), 15);
        try {
            toInteger(QStringLiteral("12a"));
            QFAIL("no conversion error");
        } catch (const ConversionError& error) {
            // The message quotes the rejected text in single quotes.
            QCOMPARE(error.message(), QStringLiteral("'12a' ist kein gültiger Integerwert"));
        }
        QVERIFY_THROWS_EXCEPTION(ConversionError, hexToByte(u"g1"));
        QVERIFY_THROWS_EXCEPTION(ConversionError, hexToByte(u""));
        QVERIFY_THROWS_EXCEPTION(ConversionError, toInteger(QString()));
    }

    void fileErrorNamesTheFileAndTheCause()
    {
        const FileError error(QStringLiteral("Quendorla.ini"), QStringLiteral("Zugriff verweigert"));
        // The message must contain the file name in double quotes and the cause text.
        QVERIFY(error.message().contains(QStringLiteral("\"Quendorla.ini\"")));
        QVERIFY(error.message().contains(QStringLiteral("Zugriff verweigert")));
    }

    void readOnlyMeansNoWriteBitEvenForRoot()
    {
        TempFolder folder;
        QFile file(QStringLiteral("x.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!isReadOnly(QStringLiteral("x.ini")));
        // All write bits are cleared, and isReadOnly must report it from those bits; a check that
        // tried writing could still succeed for root.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(isReadOnly(QStringLiteral("x.ini")));
        // A bare name gets a leading "./", making it a path in the current folder.
        QCOMPARE(localFile(QStringLiteral("R1.WAV")), QStringLiteral("./R1.WAV"));
    }

    // What the system says in English reaches a German box in German, as a teacher reads it.
    void fileFailuresNameTheirCauseInGerman_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("cause");
        // Known English texts map to German causes; text already in German or not known passes
        // through unchanged.
        QTest::newRow("no permission") << "Permission denied" << "keine Berechtigung";
        QTest::newRow("disk full") << "No space left on device" << "der Datenträger ist voll";
        QTest::newRow("quota") << "Disk quota exceeded" << "der zugeteilte Speicherplatz ist aufgebraucht";
        QTest::newRow("missing") << "No such file or directory" << "Datei oder Ordner nicht gefunden";
        QTest::newRow("read-only disk") << "Read-only file system" << "der Datenträger ist schreibgeschützt";
        QTest::newRow("name too long") << "File name too long" << "der Dateiname ist zu lang";
        QTest::newRow("already German") << "schreibgeschützt" << "schreibgeschützt";
        QTest::newRow("rare") << "Stale file handle" << "Stale file handle";
    }

    void fileFailuresNameTheirCauseInGerman()
    {
        QFETCH(QString, system);
        QFETCH(QString, cause);
        QCOMPARE(FileCause::fromSystem(system), cause);
    }

    void realFailuresReadInGerman()
    {
        TempFolder folder;
        // Returns the FileError message of the step, or an empty string when the step throws none,
        // which then fails the comparison.
        const auto messageOf = [](const std::function<void()>& step) {
            try {
                step();
            } catch (const FileError& error) {
                return error.message();
            }
            return QString();
        };
        // The full form: fixed prefix, file name in double quotes, ': ', then the German cause.
        QCOMPARE(messageOf([] { readFile(QStringLiteral("fehlt.ini")); }),
                 QStringLiteral("Ein-/Ausgabefehler bei der Datei \"fehlt.ini\": Datei oder Ordner nicht gefunden"));
        // Only the field after the first ': ' is compared, so the path part does not matter.
        QCOMPARE(messageOf([] { saveFile(QStringLiteral("kein Ordner/x.ini"), "x"); }).section(QLatin1String(": "), 1),
                 QStringLiteral("Datei oder Ordner nicht gefunden"));
    }

    // Opening a pipe or a device would block the program, or read what is no file.
    void whatIsNoRegularFileIsRefusedBeforeItIsOpened()
    {
        TempFolder folder;
        const PlantedPipe pipe(QStringLiteral("Rohr"));
        QVERIFY(pipe.made());
        QVERIFY(QDir().mkdir(QStringLiteral("Ordner")));
        // Each name, a planted pipe, a folder and /dev/null, must be refused by both readFile and
        // saveFile with the same 'keine gewöhnliche Datei' message.
        for (const QString& name : {QStringLiteral("Rohr"), QStringLiteral("Ordner"), QStringLiteral("/dev/null")}) {
            const QString refused = QStringLiteral("Ein-/Ausgabefehler bei der Datei \"%1\": keine gewöhnliche Datei").arg(name);
            try {
                readFile(name);
                QFAIL(qPrintable(name + QStringLiteral(" was read")));
            } catch (const FileError& error) {
                QCOMPARE(error.message(), refused);
            }
            try {
                saveFile(name, "x");
                QFAIL(qPrintable(name + QStringLiteral(" was written")));
            } catch (const FileError& error) {
                QCOMPARE(error.message(), refused);
            }
        }
        // saveFile must not have replaced the pipe with a regular file, and the pipe must never
        // have been opened.
        QVERIFY(!QFileInfo(QStringLiteral("Rohr")).isFile());
        QVERIFY(!pipe.wasOpened());
    }
};

QTEST_GUILESS_MAIN(PlatformTest)

#include "PlatformTest.moc"
