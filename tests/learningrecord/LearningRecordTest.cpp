// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The learning record as the program keeps it: whose a run is, the typical error of a wrong
// answer, one box for a record that cannot be written, the class folder's file, the retention.

#include "learningrecord/LearningRecord.h"
#include "tests/support/AsUser.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempFolder.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QDateTime Monday(QDate(2026, 3, 2), QTime(8, 15, 30));

RecordLine sum(int first, int second, int typed)
{
    RecordLine line;
    line.time = Monday.addMSecs(250);
    line.level = 5;
    line.first = first;
    line.second = second;
    line.expected = first + second;
    line.typed = typed;
    line.right = typed == first + second;
    return line;
}

} // namespace

class LearningRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder = std::make_unique<TempFolder>();
        m_dialogs.boxes.clear();
    }
    void cleanup() { m_folder.reset(); }

    // Each line carries its run and the name the run has when it is written; a score file
    // names the run with a line of its own.
    void linesCarryTheRunAndItsPupil()
    {
        LearningRecord record({m_folder->path(QStringLiteral("Lernverlauf.csv")), {}, QStringLiteral("anna.k"), 365}, m_dialogs);
        record.startRun(12, Monday);
        record.write(sum(48, 25, 73));
        record.nameRun(m_folder->path(QStringLiteral("Anna Klein.qdp")), Monday.addSecs(60));
        record.write(sum(48, 25, 63));

        const QList<RecordLine> lines = RecordFile::read(record.files().first());
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].run, 12);
        QCOMPARE(lines[0].pupil, QStringLiteral("anna.k"));
        QCOMPARE(lines[0].time, Monday); // to the second
        QCOMPARE(lines[1], RecordLine::naming(Monday.addSecs(60), 12, QStringLiteral("Anna Klein")));
        QCOMPARE(lines[2].pupil, QStringLiteral("Anna Klein"));
        QCOMPARE(lines[0].typicalError, QString()); // right
        QCOMPARE(lines[2].typicalError, QStringLiteral("zehneruebergang"));
        QVERIFY(m_dialogs.boxes.isEmpty());
    }

    // Writing never stops the practice: one box a run, with the cause, and the record goes on
    // where it can.
    void aRecordThatCannotBeWrittenIsReportedOncePerRun()
    {
        QVERIFY(QDir().mkdir(m_folder->path(QStringLiteral("Lernverlauf.csv"))));
        LearningRecord record({m_folder->path(QStringLiteral("Lernverlauf.csv")), {}, {}, 365}, m_dialogs);
        record.startRun(1, Monday);
        for (int i = 0; i < 3; ++i)
            record.write(sum(1, i, 1 + i));
        QCOMPARE(m_dialogs.boxes.size(), 0); // a folder in the way is foreign: the record goes on beside it
        QCOMPARE(RecordFile::read(record.files().first()).size(), 3);

        const QString locked = m_folder->path(QStringLiteral("zu"));
        QVERIFY(QDir().mkdir(locked));
        LearningRecord closed({locked + QStringLiteral("/fehlt/Lernverlauf.csv"), {}, {}, 365}, m_dialogs);
        closed.startRun(2, Monday);
        for (int i = 0; i < 3; ++i)
            closed.write(sum(1, i, 1 + i));
        QCOMPARE(m_dialogs.texts(), QStringList{QStringLiteral("Der Lernverlauf kann nicht geschrieben werden.\n"
                                                               "Ein-/Ausgabefehler bei der Datei \"%1/fehlt/Lernverlauf.csv\": "
                                                               "Datei oder Ordner nicht gefunden\nQuendorla übt weiter; was bis "
                                                               "zum nächsten Start nicht geschrieben werden kann, fehlt im "
                                                               "Lernverlauf.").arg(locked)});
    }

    // A real full disk: the practice goes on, the box comes once with its cause, every whole
    // line stays, and once there is room the next line starts clean.
    void aFullDiskIsReportedOnceAndTheRecordGoesOnWithRoom()
    {
        if (::geteuid() != 0)
            QSKIP("a small file system of its own needs root to mount it");
        const QString small = m_folder->path(QStringLiteral("klein"));
        const SmallDisk disk(small, 16);
        QVERIFY(disk.mounted());
        LearningRecord record({small + QStringLiteral("/Lernverlauf.csv"), {}, {}, 365}, m_dialogs);
        record.startRun(1, Monday);
        record.write(sum(1, 1, 2));
        disk.fill();
        for (int i = 0; i < 100; ++i)
            record.write(sum(2, i, 2 + i));
        QCOMPARE(m_dialogs.boxes.size(), 1);
        QVERIFY2(m_dialogs.texts().first().contains(QStringLiteral("der Datenträger ist voll")), qPrintable(m_dialogs.texts().first()));
        const int whole = int(RecordFile::read(record.files().first()).size());

        QVERIFY(disk.makeRoom());
        record.write(sum(9, 9, 18));
        const QList<RecordLine> lines = RecordFile::read(record.files().first());
        QCOMPARE(lines.size(), whole + 1);
        QCOMPARE(lines.last().first, 9);
        QCOMPARE(m_dialogs.boxes.size(), 1);
    }

    // At the start of a run, the lines older than the retention period go, in every file.
    void aRunStartsByRemovingTheLinesTooOld()
    {
        const QString own = m_folder->path(QStringLiteral("Lernverlauf.csv"));
        const QString inClass = m_folder->path(QStringLiteral("anna.csv"));
        {
            LearningRecord earlier({own, inClass, {}, 30}, m_dialogs);
            earlier.startRun(1, Monday.addDays(-40));
            RecordLine old = sum(1, 1, 2);
            old.time = Monday.addDays(-31);
            earlier.write(old);
            RecordLine later = sum(2, 2, 4);
            later.time = Monday.addDays(-29);
            earlier.write(later);
        }
        LearningRecord record({own, inClass, {}, 30}, m_dialogs);
        record.startRun(2, Monday);
        for (const QString& file : {own, inClass}) {
            const QList<RecordLine> lines = RecordFile::read(file);
            QCOMPARE(lines.size(), 1);
            QCOMPARE(lines.first().first, 2);
        }
    }

    // The class folder as README.Debian sets it up: root's, the teachers' group, setgid and
    // sticky, pupils may write but not read it. Two pupils write their files; neither reads the
    // other's; a teacher reads both; a file put there under a pupil's name by another is refused.
    void theClassFolderKeepsEachPupilsFileToThePupilAndTheTeachers()
    {
        if (::geteuid() != 0)
            QSKIP("pupils and a teacher of their own need root");
        constexpr uid_t Anna = 47101, Ben = 47102, Teacher = 47103;
        constexpr gid_t Pupils = 47100, Teachers = 47110;
        const QString folder = m_folder->path(QStringLiteral("klasse-2a"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(::chmod(qPrintable(m_folder->path()), 0755) == 0);
        QVERIFY(::chown(qPrintable(folder), 0, Teachers) == 0);
        QVERIFY(::chmod(qPrintable(folder), 03753) == 0); // rwxr-x-wx, setgid, sticky
        const auto fileOf = [&](const char* login) { return QDir(folder).filePath(QString::fromLatin1(login) + QStringLiteral(".csv")); };
        const auto pupilWrites = [&](const char* login) {
            return [&, login] {
                FakeDialogs dialogs;
                LearningRecord record({m_folder->path(QStringLiteral("eigen-%1.csv").arg(QString::fromLatin1(login))), fileOf(login),
                                       QString::fromLatin1(login), 365}, dialogs);
                record.startRun(1, Monday);
                record.write(sum(48, 25, 63));
                return dialogs.boxes.isEmpty() && RecordFile::read(fileOf(login)).size() == 1;
            };
        };
        const auto reads = [&](const char* login) { return [&, login] { return RecordFile::read(fileOf(login)).size() == 1; }; };
        QVERIFY(QFile::setPermissions(m_folder->path(), QFile::permissions(m_folder->path()) | QFile::WriteOther));

        QVERIFY(asUser(Anna, Pupils, pupilWrites("anna")));
        QVERIFY(asUser(Ben, Pupils, pupilWrites("ben")));
        QVERIFY(!asUser(Ben, Pupils, reads("anna")));
        QVERIFY(!asUser(Anna, Pupils, reads("ben")));
        QVERIFY(asUser(Teacher, Teachers, reads("anna")));
        QVERIFY(asUser(Teacher, Teachers, reads("ben")));
        QFileInfo anna(fileOf("anna"));
        QCOMPARE(int(anna.groupId()), int(Teachers));

        // Ben cannot take Anna's place: her file is hers, and one he plants is refused by her program.
        QVERIFY(!asUser(Ben, Pupils, [&] { return QFile(fileOf("anna")).open(QIODevice::Append); }));
        QVERIFY(asUser(Ben, Pupils, [&] { return QFile(fileOf("carla")).open(QIODevice::WriteOnly); }));
        QVERIFY(!asUser(47104, Pupils, pupilWrites("carla")));
    }

private:
    std::unique_ptr<TempFolder> m_folder;
    FakeDialogs m_dialogs;
};

QTEST_GUILESS_MAIN(LearningRecordTest)
#include "LearningRecordTest.moc"
