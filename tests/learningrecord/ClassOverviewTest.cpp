// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's overview of a class, from a fixture class folder: three pupils with known lines
// and a file that is no record.

#include "learningrecord/ClassOverview.h"
#include "learningrecord/RecordFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <QtTest>

namespace {

// Fixed "now", so ages, the four-week window and the last-practice times are the same on every
// run.
const QDateTime Now(QDate(2026, 6, 15), QTime(12, 0));

RecordLine answer(QDateTime time, int first, int second, bool addition, int typed, bool firstAttempt = true)
{
    RecordLine line;
    line.time = time;
    line.run = 1;
    line.level = 5;
    line.task = addition ? RecordLine::Task::Addition : RecordLine::Task::Subtraction;
    line.first = first;
    line.second = second;
    // expected follows the task; right is derived from it, so a typed value alone decides whether
    // the line is wrong.
    line.expected = addition ? first + second : first - second;
    line.typed = typed;
    line.right = typed == line.expected;
    line.firstAttempt = firstAttempt;
    // Varies answer times by the first operand: 21 gives 1000 ms and 48 gives 7000 ms.
    line.milliseconds = 1000 * (first % 7 + 1);
    return line;
}

void write(const QString& path, const QList<RecordLine>& lines)
{
    // Lines are joined into one byte array and appended in a single call.
    RecordFile file(path, RecordFile::Readers::Owner);
    QByteArray bytes;
    for (const RecordLine& line : lines)
        bytes += line.toCsv();
    file.append(bytes);
}

} // namespace

class ClassOverviewTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once; every test below reads the same overview.
    void initTestCase()
    {
        // Anna: 20 additions over two days, 8 right at once; four times the ten not carried.
        QList<RecordLine> anna;
        // Anna: i below 10 three days back, the rest one day back, 30 s apart. Eight right 21+13.
        // Four times 48+25 typed 63 and then 73 on a second attempt. Eight wrong answers of
        // 30+i+40 typed 0.
        for (int i = 0; i < 20; ++i) {
            const QDateTime time = Now.addDays(i < 10 ? -3 : -1).addSecs(i * 30);
            if (i < 8)
                anna << answer(time, 21, 13, true, 34);
            else if (i < 12)
                anna << answer(time, 48, 25, true, 63) << answer(time.addSecs(10), 48, 25, true, 73, false);
            else
                anna << answer(time, 30 + i, 40, true, 0);
        }
        write(m_folder.path(QStringLiteral("anna.csv")), anna);

        // Ben: ten right at once, of every kind, one of them 40 days ago.
        QList<RecordLine> ben{answer(Now.addDays(-40), 12, 5, true, 17)};
        for (int i = 0; i < 9; ++i)
            ben << answer(Now.addDays(-2).addSecs(i), 50 + i, i % 2 ? 27 : 3, false, 50 + i - (i % 2 ? 27 : 3));
        write(m_folder.path(QStringLiteral("ben.csv")), ben);

        // A classroom computer's record: lines without a name that Carla's score file names later.
        QList<RecordLine> shared{answer(Now.addDays(-5), 60, 27, false, 43), answer(Now.addDays(-5), 70, 28, false, 42),
                                 RecordLine::naming(Now.addDays(-5), 1, QStringLiteral("Carla")),
                                 answer(Now.addDays(-5), 80, 29, false, 51)};
        // Only the last line carries Carla's name itself; the two before the naming line belong to
        // her through run 1.
        shared.last().pupil = QStringLiteral("Carla");
        write(m_folder.path(QStringLiteral("Lernverlauf.csv")), shared);

        // Has a .csv name but not the record's columns, so the overview lists it as skipped.
        writeBytes(m_folder.path(QStringLiteral("notizen.csv")), "Name;Note\r\nAnna;2\r\n");
        m_overview = ClassOverview::read({m_folder.path(QStringLiteral("anna.csv")), m_folder.path(QStringLiteral("ben.csv")),
                                          m_folder.path(QStringLiteral("Lernverlauf.csv")), m_folder.path(QStringLiteral("notizen.csv"))},
                                         Now);
    }

    void eachPupilIsARowByName()
    {
        QStringList names;
        for (const PupilSummary& pupil : m_overview.pupils)
            names << pupil.name;
        // Carla sorts before anna, the order of code-point comparison, where upper case comes
        // first.
        QCOMPARE(names, (QStringList{"Carla", "anna", "ben"}));
        QCOMPARE(m_overview.skippedFiles,
                 QStringList{m_folder.path(QStringLiteral("notizen.csv")) + QStringLiteral(": kein Lernverlauf dieses Formats")});
    }

    void theFiguresOfEachPupil()
    {
        const PupilSummary& carla = m_overview.pupils[0];
        const PupilSummary& anna = m_overview.pupils[1];
        const PupilSummary& ben = m_overview.pupils[2];

        // The four second attempts are not exercises: 24 lines, 20 exercises, 8 of them right at
        // first try.
        QCOMPARE(anna.exercises, 20);
        QCOMPARE(anna.firstAttemptRate, std::optional(8.0 / 20));
        QCOMPARE(anna.daysInLastFourWeeks, 2);
        QCOMPARE(anna.lastPractice, Now.addDays(-1).addSecs(19 * 30));
        // Additions within ten are 21+13 and 42..49+40, 8 right of 16; across ten are the four
        // 48+25, none right.
        QCOMPARE(anna.firstAttemptRateByKind[std::size_t(ExerciseKind::AdditionWithinTen)], std::optional(8.0 / 16));
        QCOMPARE(anna.firstAttemptRateByKind[std::size_t(ExerciseKind::AdditionAcrossTen)], std::optional(0.0 / 4));
        QCOMPARE(anna.firstAttemptRateByKind[std::size_t(ExerciseKind::Counting)], std::optional<double>());
        QCOMPARE(anna.recurringErrors.size(), 1);
        QCOMPARE(anna.recurringErrors.first().error, TypicalError::TenNotCarried);
        QCOMPARE(anna.recurringErrors.first().count, 4);
        QCOMPARE(anna.helpReason,
                 QStringLiteral("nur 8 der letzten 20 Aufgaben auf Anhieb richtig, wiederholt: Zehnerübergang vergessen"));
        QCOMPARE(anna.recentWrongAnswers(2).size(), 2);
        // Newest wrong answer first: the last of them is i=19, 30+19 = 49.
        QCOMPARE(anna.recentWrongAnswers(2).first().first, 49);

        QCOMPARE(ben.exercises, 10);
        QCOMPARE(ben.firstAttemptRate, std::optional(1.0));
        // Ben's line from 40 days ago counts as an exercise but lies outside the last 28 days.
        QCOMPARE(ben.daysInLastFourWeeks, 1);
        QCOMPARE(ben.firstAttemptRateByKind[std::size_t(ExerciseKind::SubtractionAcrossTen)], std::optional(1.0));
        QCOMPARE(ben.firstAttemptRateByKind[std::size_t(ExerciseKind::SubtractionWithinTen)], std::optional(1.0));
        QCOMPARE(ben.helpReason, QString());

        // Three subtractions that open a ten, the first with the ten not unbundled: not repeated.
        QCOMPARE(carla.exercises, 3);
        QCOMPARE(carla.firstAttemptRate, std::optional(2.0 / 3));
        QCOMPARE(carla.firstAttemptRateByKind[std::size_t(ExerciseKind::SubtractionAcrossTen)], std::optional(2.0 / 3));
        QCOMPARE(carla.recurringErrors.size(), 0);
        QCOMPARE(carla.helpReason, QString()); // too few exercises to say
    }

    void theDaysOfAPupilForTheChart()
    {
        const QList<PracticeDay> days = m_overview.pupils[1].days();
        QCOMPARE(days.size(), 2);
        QCOMPARE(days[0].day, Now.addDays(-3).date());
        QCOMPARE(days[0].exercises, 10);
        QCOMPARE(days[0].firstAttemptRate, 0.8);
        // Day two holds only the four 48+25 answered wrong first and the eight typed 0.
        QCOMPARE(days[1].firstAttemptRate, 0.0);
    }

    void theClassErrorsMostPupilsFirst()
    {
        QCOMPARE(m_overview.frequentErrors.size(), 1);
        QCOMPARE(m_overview.frequentErrors.first().error, TypicalError::TenNotCarried);
        QCOMPARE(m_overview.frequentErrors.first().pupils, 1);
    }

    // The export reads back to the same numbers, as numbers.
    void theCsvReadsBackToTheSameNumbers()
    {
        const QByteArray csv = m_overview.csv();
        QVERIFY(csv.startsWith("\xEF\xBB\xBF" "Kind;Zuletzt geübt;Tage in den letzten 4 Wochen;Aufgaben;Auf Anhieb richtig (%);"
                               "Zählen (%);Addition ohne Zehnerübergang (%);Addition mit Zehnerübergang (%);"
                               "Subtraktion ohne Zehnerübergang (%);Subtraktion mit Zehnerübergang (%);"
                               "Zeit je Antwort (ms, Median);Wiederkehrende Fehler;Braucht Hilfe\r\n"));
        const QList<QByteArray> rows = csv.split('\n');
        // The final CRLF leaves an empty piece after the last split, hence the extra one.
        QCOMPARE(rows.size(), 1 + 3 + 1); // the header, a row each, the end
        for (int i = 0; i < m_overview.pupils.size(); ++i) {
            const PupilSummary& pupil = m_overview.pupils[i];
            const QList<QByteArray> cells = rows[i + 1].trimmed().split(';');
            QCOMPARE(cells.size(), 13);
            QCOMPARE(QString::fromUtf8(cells[0]), pupil.name);
            QCOMPARE(cells[1], pupil.lastPractice.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toUtf8());
            QCOMPARE(cells[2].toInt(), pupil.daysInLastFourWeeks);
            QCOMPARE(cells[3].toInt(), pupil.exercises);
            // Rates are written as whole percentages, e.g. Anna's 8/20 as 40.
            QCOMPARE(cells[4].toInt(), qRound(*pupil.firstAttemptRate * 100));
            for (int kind = 0; kind < ExerciseKindCount; ++kind) {
                const std::optional<double> rate = pupil.firstAttemptRateByKind[std::size_t(kind)];
                // A kind with no exercises is an empty cell, not 0.
                QCOMPARE(cells[5 + kind], rate ? QByteArray::number(qRound(*rate * 100)) : QByteArray());
            }
            QCOMPARE(cells[10].toLongLong(), *pupil.medianMilliseconds);
        }
        // Row 2 is Anna's: the header, then Carla, then Anna.
        QVERIFY(rows[2].contains("Zehnerübergang vergessen (4-mal)"));
    }

    // A shared computer's record: Carla's lines are those named hers and those of her run
    // before her name; deleting them keeps every other byte, a cut line included.
    void deletingAPupilRemovesExactlyTheLinesCountedAsHers()
    {
        const TempFolder folder;
        const QString path = folder.path(QStringLiteral("Lernverlauf.csv"));
        RecordLine named = answer(Now.addDays(-1), 80, 29, false, 51);
        named.run = 3;
        named.pupil = QStringLiteral("Carla");
        RecordLine ben = answer(Now.addDays(-1), 12, 5, true, 17);
        ben.run = 4;
        ben.pupil = QStringLiteral("Ben");
        RecordLine unnamed = answer(Now.addDays(-2), 60, 27, false, 43);
        unnamed.run = 3;
        // Carla's three lines: an unnamed answer of run 3, the line naming run 3, and an answer
        // named hers.
        const QByteArray carlas[] = {unnamed.toCsv(), RecordLine::naming(Now.addDays(-1), 3, QStringLiteral("Carla")).toCsv(),
                                     named.toCsv()};
        // A line cut after 20 bytes but still ended with CRLF; it must survive the removal byte
        // for byte.
        const QByteArray cut = ben.toCsv().left(20) + "\r\n";
        const QByteArray others = RecordLine::header() + ben.toCsv() + cut + ben.toCsv();
        writeBytes(path, RecordLine::header() + carlas[0] + ben.toCsv() + cut + carlas[1] + carlas[2] + ben.toCsv());

        const ClassOverview before = ClassOverview::read({path}, Now);
        QCOMPARE(before.linesOf(QStringLiteral("Carla")), 3);
        // A file that does not exist in the list is passed over; the count is the lines removed.
        QCOMPARE(ClassOverview::removePupil({path, folder.path(QStringLiteral("fremd.csv"))}, QStringLiteral("Carla")), 3);
        QCOMPARE(readBytes(path), others);
        // Removing again finds nothing of hers and returns 0.
        QCOMPARE(ClassOverview::removePupil({path}, QStringLiteral("Carla")), 0);
    }

private:
    TempFolder m_folder;
    ClassOverview m_overview;
};

QTEST_GUILESS_MAIN(ClassOverviewTest)
#include "ClassOverviewTest.moc"
