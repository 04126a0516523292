// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The learning record's file: the format a spreadsheet opens, lines only appended, a line cut
// short never glued to the next, two programs at once losing none, a foreign file untouched,
// readers limited, and the retention.

#include "learningrecord/RecordFile.h"
#include "platform/Exceptions.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempFolder.h"

#include <QScopeGuard>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QDateTime Monday(QDate(2026, 3, 2), QTime(8, 15, 30));

RecordLine answer(int first, int second, int typed, const QDateTime& time = Monday)
{
    RecordLine line;
    line.time = time;
    line.run = 7;
    line.pupil = QStringLiteral("Anna");
    line.level = 5;
    line.first = first;
    line.second = second;
    line.expected = first + second;
    line.typed = typed;
    line.right = typed == first + second;
    line.firstAttempt = true;
    line.colouredDigits = true;
    line.milliseconds = 4200;
    return line;
}

QByteArray lines(const QList<RecordLine>& records)
{
    QByteArray bytes;
    for (const RecordLine& line : records)
        bytes += line.toCsv();
    return bytes;
}

int mode(const QString& path)
{
    struct stat info {};
    return ::stat(qPrintable(path), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

} // namespace

class RecordFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_folder = std::make_unique<TempFolder>(); }
    void cleanup() { m_folder.reset(); }

    // What a spreadsheet shows, and what the overview reads back.
    void theFormatIsTheSpreadsheetsAndReadsBack()
    {
        QCOMPARE(RecordLine::header(),
                 QByteArray("\xEF\xBB\xBF") + "Eintrag;Zeitpunkt;Lauf;Kind;Stufe;Aufgabe;Erste Zahl;Zweite Zahl;Ergebnis;Eingabe;"
                     "Richtig;Erster Versuch;Farbige Ziffern;Klötze auf dem Zug;Kran;Bewegte Klötze;Millisekunden;"
                     "Typischer Fehler;Format 1\r\n");
        RecordLine wrong = answer(48, 25, 63);
        wrong.typicalError = QStringLiteral("zehneruebergang");
        QCOMPARE(wrong.toCsv(), QByteArray("Antwort;2026-03-02T08:15:30;7;Anna;5;Addition;48;25;73;63;nein;ja;ja;nein;nein;0;4200;"
                                           "zehneruebergang;1\r\n"));
        RecordLine loading = answer(3, 4, 0);
        loading.level = 1;
        loading.task = RecordLine::Task::Loading;
        loading.expected.reset();
        loading.typed.reset();
        loading.crane = true;
        loading.movedBlocks = 4;
        QCOMPARE(loading.toCsv(), QByteArray("Antwort;2026-03-02T08:15:30;7;Anna;1;Beladen;3;4;;;nein;ja;ja;nein;ja;4;4200;;1\r\n"));
        QCOMPARE(RecordLine::naming(Monday, 7, QStringLiteral("Ben")).toCsv(),
                 QByteArray("Name;2026-03-02T08:15:30;7;Ben;;;;;;;;;;;;;;;1\r\n"));

        for (const RecordLine& line : {wrong, loading, RecordLine::naming(Monday, 7, QStringLiteral("Ben"))})
            QCOMPARE(RecordLine::fromCsv(line.toCsv()), std::optional(line));
    }

    // A score file's name is the pupil's: it may hold what a spreadsheet would run or split.
    void namesAreKeptAsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("a formula") << "=HYPERLINK(\"x\")" << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
        QTest::newRow("a semicolon") << "Anna; Ben" << QByteArray("\"Anna; Ben\"");
        QTest::newRow("umlauts") << "Jörg Müßig" << QByteArray("Jörg Müßig");
        QTest::newRow("minus first") << "-Lea" << QByteArray("'-Lea");
    }
    void namesAreKeptAsText()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, cell);
        const RecordLine line = RecordLine::naming(Monday, 1, name);
        QCOMPARE(line.toCsv().split(';').mid(3).join(';').chopped(QByteArray(";;;;;;;;;;;;;;;1\r\n").size()), cell);
        QCOMPARE(RecordLine::fromCsv(line.toCsv())->pupil, name);
        const RecordLine broken = RecordLine::naming(Monday, 1, QStringLiteral("Zeile\r\nNeu"));
        QCOMPARE(broken.toCsv().count('\n'), 1);
    }

    // A crash or a full disk cuts a line anywhere: readers skip it, and the next line starts
    // on a line of its own.
    void aLineCutShortStandsAloneAndIsSkipped_data()
    {
        QTest::addColumn<int>("kept"); // bytes of the third line that reached the disk
        QTest::newRow("in the time") << 12;
        QTest::newRow("in the last column") << int(answer(3, 4, 7).toCsv().size()) - 3;
        QTest::newRow("before the line end") << int(answer(3, 4, 7).toCsv().size()) - 2;
        QTest::newRow("between \\r and \\n") << int(answer(3, 4, 7).toCsv().size()) - 1;
    }
    void aLineCutShortStandsAloneAndIsSkipped()
    {
        QFETCH(int, kept);
        RecordFile file(m_folder->path(QStringLiteral("Lernverlauf.csv")), RecordFile::Readers::Owner);
        file.append(lines({answer(1, 2, 3), answer(2, 3, 5)}));
        QFile cut(file.path());
        QVERIFY(cut.open(QIODevice::Append));
        cut.write(answer(3, 4, 7).toCsv().left(kept));
        cut.close();

        file.append(lines({answer(4, 5, 8)}));
        const QList<RecordLine> read = RecordFile::read(file.path());
        const bool wholeButTheEnd = kept >= answer(3, 4, 7).toCsv().size() - 2;
        QCOMPARE(read.size(), wholeButTheEnd ? 4 : 3);
        QCOMPARE(read.last(), answer(4, 5, 8));
        QVERIFY(readBytes(file.path()).endsWith("\r\n" + answer(4, 5, 8).toCsv()));
    }

    // Two programs of one pupil at once, each with its own lines.
    void twoProgramsAppendingAtOnceLoseNoLine()
    {
        const QString path = m_folder->path(QStringLiteral("Lernverlauf.csv"));
        constexpr int PerProgram = 300;
        pid_t programs[2] = {};
        for (int p = 0; p < 2; ++p) {
            programs[p] = ::fork();
            if (programs[p] == 0) {
                try {
                    RecordFile file(path, RecordFile::Readers::Owner);
                    for (int i = 0; i < PerProgram; ++i)
                        file.append(lines({answer(p, i, p + i)}));
                } catch (...) {
                    ::_exit(1);
                }
                ::_exit(0);
            }
        }
        for (const pid_t program : programs) {
            int status = 0;
            QCOMPARE(::waitpid(program, &status, 0), program);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const QList<RecordLine> read = RecordFile::read(path);
        QCOMPARE(read.size(), 2 * PerProgram);
        QCOMPARE(readBytes(path).count(RecordLine::header()), 1);
        for (int p = 0; p < 2; ++p) {
            QList<int> seconds;
            for (const RecordLine& line : read) {
                if (line.first == p)
                    seconds.append(line.second);
            }
            QCOMPARE(seconds.size(), PerProgram);
            QVERIFY(std::is_sorted(seconds.begin(), seconds.end()));
        }
    }

    // A file of the same name that is no record of this format stays byte for byte.
    void aForeignFileStaysAndTheRecordGoesOnBesideIt_data()
    {
        QTest::addColumn<QByteArray>("foreign");
        QTest::newRow("a list") << QByteArray("Name;Note\r\nAnna;1\r\n");
        QTest::newRow("an older format") << QByteArray(RecordLine::header()).replace("Format 1", "Format 0");
        QTest::newRow("empty of a header, cut") << QByteArray("\xEF\xBB\xBF" "Eintrag;Zeit");
    }
    void aForeignFileStaysAndTheRecordGoesOnBesideIt()
    {
        QFETCH(QByteArray, foreign);
        const QString path = m_folder->path(QStringLiteral("Lernverlauf.csv"));
        writeBytes(path, foreign);
        RecordFile file(path, RecordFile::Readers::Owner);
        QCOMPARE(file.path(), m_folder->path(QStringLiteral("Lernverlauf-2.csv")));
        file.append(lines({answer(1, 2, 3)}));
        QCOMPARE(readBytes(path), foreign);
        QCOMPARE(RecordFile::read(file.path()), QList<RecordLine>{answer(1, 2, 3)});
        // The next run finds its own file again.
        QCOMPARE(RecordFile(path, RecordFile::Readers::Owner).path(), file.path());
    }

    // Pupils' records are for their owner, and in a class folder for the teachers' group too,
    // whatever the umask.
    void aNewFileIsReadableByItsReadersOnly_data()
    {
        QTest::addColumn<int>("readers");
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("mode");
        QTest::newRow("own, umask 022") << int(RecordFile::Readers::Owner) << 022 << 0600;
        QTest::newRow("class folder, umask 077") << int(RecordFile::Readers::OwnerAndGroup) << 077 << 0640;
        QTest::newRow("class folder, umask 002") << int(RecordFile::Readers::OwnerAndGroup) << 002 << 0640;
    }
    void aNewFileIsReadableByItsReadersOnly()
    {
        QFETCH(int, readers);
        QFETCH(int, umask);
        QFETCH(int, mode);
        const mode_t before = ::umask(mode_t(umask));
        const auto restore = qScopeGuard([&] { ::umask(before); });
        RecordFile file(m_folder->path(QStringLiteral("Lernverlauf.csv")), RecordFile::Readers(readers));
        file.append(lines({answer(1, 2, 3)}));
        QCOMPARE(::mode(file.path()), mode);
    }

    // A link in the record's place is not followed: it could lead into another's file.
    void aLinkInTheRecordsPlaceIsRefused()
    {
        const QString elsewhere = m_folder->path(QStringLiteral("anderswo.csv"));
        writeBytes(elsewhere, "fremd");
        QVERIFY(QFile::link(elsewhere, m_folder->path(QStringLiteral("Lernverlauf.csv"))));
        RecordFile file(m_folder->path(QStringLiteral("Lernverlauf.csv")), RecordFile::Readers::Owner);
        QCOMPARE(file.path(), m_folder->path(QStringLiteral("Lernverlauf-2.csv")));
        file.append(lines({answer(1, 2, 3)}));
        QCOMPARE(readBytes(elsewhere), QByteArray("fremd"));
    }

    // A real full disk: every whole line stays, the failure names its cause, and once there
    // is room the next line starts clean.
    void aFullDiskCutsALineAndTheNextStartsClean()
    {
        if (::geteuid() != 0)
            QSKIP("a small file system of its own needs root to mount it");
        const QString small = m_folder->path(QStringLiteral("klein"));
        const SmallDisk disk(small, 16);
        QVERIFY(disk.mounted());
        RecordFile file(small + QStringLiteral("/Lernverlauf.csv"), RecordFile::Readers::Owner);
        file.append(lines({answer(1, 2, 3)}));
        disk.fill();
        // The page the first line lies in still takes some bytes: lines until the disk says no.
        QString cause;
        int written = 1;
        for (int i = 0; i < 200 && cause.isEmpty(); ++i) {
            try {
                file.append(lines({answer(2, i, 2 + i)}));
                ++written;
            } catch (const FileError& error) {
                cause = error.cause();
            }
        }
        QCOMPARE(cause, QStringLiteral("der Datenträger ist voll"));
        QCOMPARE(RecordFile::read(file.path()).size(), written);

        QVERIFY(disk.makeRoom());
        file.append(lines({answer(9, 9, 18)}));
        const QList<RecordLine> read = RecordFile::read(file.path());
        QCOMPARE(read.size(), written + 1);
        QCOMPARE(read.last(), answer(9, 9, 18));
    }

    // The retention removes exactly the lines written before the cutoff.
    void theRetentionRemovesExactlyTheLinesTooOld()
    {
        RecordFile file(m_folder->path(QStringLiteral("Lernverlauf.csv")), RecordFile::Readers::Owner);
        const QDateTime cutoff = Monday.addDays(-365);
        const QList<RecordLine> old{answer(1, 1, 2, cutoff.addDays(-30)), answer(1, 2, 3, cutoff.addSecs(-1))};
        const QList<RecordLine> young{answer(1, 3, 4, cutoff), answer(1, 4, 5, Monday),
                                      RecordLine::naming(cutoff.addSecs(1), 7, QStringLiteral("Anna"))};
        file.append(lines({old[0], young[0], old[1], young[1], young[2]}));
        const int before = ::mode(file.path());

        file.removeLinesBefore(cutoff);
        QCOMPARE(RecordFile::read(file.path()), young);
        QVERIFY(readBytes(file.path()).startsWith(RecordLine::header()));
        QCOMPARE(::mode(file.path()), before);
        const QByteArray after = readBytes(file.path());
        file.removeLinesBefore(cutoff);
        QCOMPARE(readBytes(file.path()), after);
    }

private:
    std::unique_ptr<TempFolder> m_folder;
};

QTEST_GUILESS_MAIN(RecordFileTest)
#include "RecordFileTest.moc"
