// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Lernstand" over a fixture class folder: the table and its sorting, a pupil's page, the CSV
// and the PDF as a teacher saves them, and a file that is no record named above the table.

#include "learningrecord/RecordFile.h"
#include "overviewwindow/OverviewWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <QChartView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// Builds one answered addition: expected is the true sum, and right holds only when typed equals
// it. For example, sum(t, 21, 13, 34) is right, while sum(t, 48, 25, 63) has expected 73 and right
// false.
RecordLine sum(const QDateTime& time, int first, int second, int typed)
{
    RecordLine line;
    line.time = time;
    line.run = 1;
    line.level = 5;
    line.first = first;
    line.second = second;
    line.expected = first + second;
    line.typed = typed;
    line.right = typed == first + second;
    line.firstAttempt = true;
    line.milliseconds = 3000;
    return line;
}

// Writes right lines of 21 + 13 = 34, dated one, two, three, one… days back by i % 3. Then it
// writes carriesForgotten lines of 48 + 25 typed as 63, all dated the day before now. A pupil thus
// has right + carriesForgotten exercises.
void writeRecord(const QString& path, int right, int carriesForgotten, const QDateTime& now)
{
    QByteArray bytes;
    for (int i = 0; i < right; ++i)
        bytes += sum(now.addDays(-1 - i % 3), 21, 13, 34).toCsv();
    for (int i = 0; i < carriesForgotten; ++i)
        bytes += sum(now.addDays(-1), 48, 25, 63).toCsv();
    RecordFile(path, RecordFile::Readers::Owner).append(bytes);
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits at most 30 s and returns only standard output. A missing or hanging program yields
    // empty or partial text, so the contains checks on it fail instead of blocking.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class OverviewWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder = std::make_unique<TempFolder>();
        // A fixed now keeps the record days and the day in the export's suggested file name the
        // same on every run.
        m_clock.setNow(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
        // Right and wrong counts are anna 5/6, ben 12/0 and carla 9/3. That gives 11, 12 and 12
        // exercises and 45 %, 100 % and 75 % in the table.
        writeRecord(m_folder->path(QStringLiteral("anna.csv")), 5, 6, m_clock.now());
        writeRecord(m_folder->path(QStringLiteral("ben.csv")), 12, 0, m_clock.now());
        writeRecord(m_folder->path(QStringLiteral("carla.csv")), 9, 3, m_clock.now());
        // Text that is no record line, which the window must list as skipped and leave as it is.
        writeBytes(m_folder->path(QStringLiteral("kaputt.csv")), "Das ist kein Lernverlauf.\r\n");
        // The fixture object lives across tests, so the list is rebuilt; the broken file comes
        // last.
        m_files.clear();
        for (const char* name : {"anna.csv", "ben.csv", "carla.csv", "kaputt.csv"})
            m_files << m_folder->path(QString::fromLatin1(name));
        // Only the message boxes are cleared here, so the export test's check for no box sees just
        // its own.
        m_dialogs.boxes.clear();
    }
    void cleanup() { m_folder.reset(); }

    void theClassTableShowsEveryPupilAndSortsByEveryColumn()
    {
        // 200 is the number of days the window states in its retention label.
        OverviewWindow window(m_files, 200, m_dialogs, m_clock);
        auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
        // Reads the displayed text of column c, row by row, in the model's current order, which
        // sortByColumn changes.
        const auto column = [&](int c) {
            QStringList cells;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                cells << table->model()->index(row, c).data().toString();
            return cells;
        };
        // The broken file gives no row: three pupils, named by the file's base name, in the order
        // of m_files.
        QCOMPARE(column(0), (QStringList{"anna", "ben", "carla"}));
        // anna has 5 of 11 right, which is 45.45 % shown as 45 %; ben has 12 of 12, and carla 9 of
        // 12.
        QCOMPARE(column(4), (QStringList{"45 %", "100 %", "75 %"}));
        // Column 12 names who needs help; ben, with no errors, has an empty cell.
        QVERIFY(column(12)[0].startsWith(QStringLiteral("braucht Hilfe: ")));
        QCOMPARE(column(12)[1], QString());

        // Descending gives 100, 75, 45. A sort on the display strings would give "75 %", "45 %",
        // "100 %", so this order shows the sort is by number.
        table->sortByColumn(4, Qt::DescendingOrder);
        QCOMPARE(column(0), (QStringList{"ben", "carla", "anna"}));
        table->sortByColumn(3, Qt::AscendingOrder); // exercises: 11, 12, 12
        // ben and carla tie at 12 exercises, so only the first row has a fixed place.
        QCOMPARE(column(0).first(), QStringLiteral("anna"));

        const auto* errors = window.findChild<QLabel*>(QStringLiteral("classErrors"));
        // anna and carla typed 63 for 48 + 25, and ben did not, so the error is shared by 2 of 3.
        QCOMPARE(errors->text(), QStringLiteral("Häufigste Fehler der Klasse: 2 von 3 Kindern: Zehnerübergang vergessen"));
        const auto* skipped = window.findChild<QLabel*>(QStringLiteral("skippedFiles"));
        QVERIFY(!skipped->isHidden());
        // The skipped file is named by its full path, followed by the reason.
        QVERIFY(skipped->text().contains(m_folder->path(QStringLiteral("kaputt.csv")) + QStringLiteral(": kein Lernverlauf")));
        // Reading the broken file must not rewrite it.
        QCOMPARE(readBytes(m_folder->path(QStringLiteral("kaputt.csv"))), QByteArray("Das ist kein Lernverlauf.\r\n"));
    }

    void aPupilsPageHasTheChartAndWhatToPractise()
    {
        OverviewWindow window(m_files, 200, m_dialogs, m_clock);
        auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
        // Row 0 is anna in the table's unsorted order.
        table->setCurrentIndex(table->model()->index(0, 0));
        window.findChild<QPushButton*>(QStringLiteral("showPupilButton"))->click();
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("pupilName"))->text(), QStringLiteral("anna"));
        const auto* chart = window.findChild<QChartView*>(QStringLiteral("practiceChart"));
        QCOMPARE(chart->chart()->series().size(), 2);
        const QString details = window.findChild<QLabel*>(QStringLiteral("pupilDetails"))->text();
        // anna's six 48 + 25 = 63 lines are counted as one kind of error, six times.
        QVERIFY2(details.contains(QStringLiteral("Zehnerübergang vergessen (6-mal)")), qPrintable(details));
        QVERIFY(details.contains(QStringLiteral("Übung: Mit dem Kran Additionen mit Zehnerübergang rechnen")));
        // The wrong sum is shown together with its right result, 25 + 48 = 73.
        QVERIFY(details.contains(QStringLiteral("48 + 25 = 63 (richtig: 73)")));
        window.findChild<QPushButton*>(QStringLiteral("backButton"))->click();
        // The back button brings the class table back into view.
        QVERIFY(table->isVisibleTo(&window));
    }

    void theTableAsCsvAndThePagesAsPdf()
    {
        OverviewWindow window(m_files, 200, m_dialogs, m_clock);
        const QString csv = m_folder->path(QStringLiteral("Lernstand.csv"));
        const QString pdf = m_folder->path(QStringLiteral("Lernstand.pdf"));
        // Queued as the path the next save dialog returns.
        m_dialogs.fileNames.enqueue(csv);
        window.findChild<QPushButton*>(QStringLiteral("exportTableButton"))->click();
        // The dialog was offered a file name built from the fixed clock's day.
        QCOMPARE(m_dialogs.fileRequests.last().folder, QStringLiteral("Lernstand-2026-06-15.csv"));
        // The saved file holds exactly the bytes of the overview's csv().
        QCOMPARE(readBytes(csv), window.overview().csv());

        m_dialogs.fileNames.enqueue(pdf);
        window.findChild<QPushButton*>(QStringLiteral("exportReportsButton"))->click();
        // No message box came up, so the PDF export reported no failure.
        QVERIFY(m_dialogs.boxes.isEmpty());
        // pdfinfo must report 3 pages, one per pupil; the broken file gets no page.
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
        for (int page = 1; page <= 3; ++page) {
            // -f and -l limit pdftotext to one page, and - sends its text to standard output.
            const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                                   QString::number(page), pdf, QStringLiteral("-")});
            // Page n belongs to the nth pupil of the overview, in that order.
            const QString pupil = window.overview().pupils[page - 1].name;
            QVERIFY2(text.contains(QStringLiteral("Lernstand von ") + pupil), qPrintable(text));
        }
    }

    // Only after a question that names the pupil and the lines; the other files stay as they were.
    void deletingAPupilAsksFirst()
    {
        OverviewWindow window(m_files, 200, m_dialogs, m_clock);
        // The label states the 200 days passed to the constructor.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("retention"))->text(),
                 QStringLiteral("Quendorla löscht jede Zeile des Lernverlaufs nach 200 Tagen."));
        auto* table = window.findChild<QTableView*>(QStringLiteral("classTable"));
        // ben's bytes beforehand, to show that deleting anna leaves the other files untouched.
        const QByteArray ben = readBytes(m_folder->path(QStringLiteral("ben.csv")));
        table->setCurrentIndex(table->model()->index(0, 0));
        auto* remove = window.findChild<QPushButton*>(QStringLiteral("deletePupilButton"));

        // The first question is answered no.
        m_dialogs.answers.enqueue(false);
        remove->click();
        // The question names anna and her 11 lines, 5 right plus 6 wrong; only one question has
        // been asked so far.
        QCOMPARE(m_dialogs.questions, QStringList{QStringLiteral("Alle 11 Zeilen von anna aus dem Lernverlauf löschen? "
                                                                 "Das lässt sich nicht rückgängig machen.")});
        // Saying no keeps all three pupils.
        QCOMPARE(window.overview().pupils.size(), 3);

        m_dialogs.answers.enqueue(true);
        remove->click();
        QCOMPARE(window.overview().pupils.size(), 2);
        // anna's file stays, but it holds only the header line.
        QCOMPARE(readBytes(m_folder->path(QStringLiteral("anna.csv"))), RecordLine::header());
        QCOMPARE(readBytes(m_folder->path(QStringLiteral("ben.csv"))), ben);
    }

private:
    // Held by pointer so that init can put a fresh folder in place before each test.
    std::unique_ptr<TempFolder> m_folder;
    FakeClock m_clock;
    // Shared by every test; tests queue answers and file names on it, and init clears only its
    // boxes.
    FakeDialogs m_dialogs;
    QStringList m_files;
};

QTEST_MAIN(OverviewWindowTest)
#include "OverviewWindowTest.moc"
