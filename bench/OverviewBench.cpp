// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the median time until "Lernstand" shows a class of 30 pupils with a school year each
// (200 days of 60 answers: 12 000 lines a pupil), beside the plain reading of the same files
// (QFile::readAll and a split into lines), and the reading of the overview alone.
#include "overviewwindow/OverviewWindow.h"
#include "platform/Clock.h"
#include "settings/AdminConfig.h"

#include "SilentDialogs.h"
#include "Timing.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// With 30 pupils, 200 days and 60 answers a day, the class holds 30 × 200 × 60 = 360 000 answer
// lines, 12 000 a file.
constexpr int Pupils = 30;
constexpr int Days = 200;
constexpr int AnswersADay = 60;
constexpr int Runs = 5;

// Writes one CSV file a pupil into folder, a header and then every line, and returns the paths in
// pupil order; a failed open or a short write ends the program.
QStringList writeClass(const QTemporaryDir& folder, const QDateTime& now)
{
    QStringList files;
    for (int pupil = 0; pupil < Pupils; ++pupil) {
        QByteArray bytes = RecordLine::header();
        // Days count down, so each file runs from the oldest day to yesterday, with a day's
        // answers 30 seconds apart.
        for (int day = Days; day > 0; --day) {
            for (int i = 0; i < AnswersADay; ++i) {
                RecordLine line;
                line.time = now.addDays(-day).addSecs(30 * i);
                line.run = day;
                line.pupil = QStringLiteral("Kind %1").arg(pupil);
                line.level = 5;
                line.task = i % 2 ? RecordLine::Task::Addition : RecordLine::Task::Subtraction;
                // The first number runs over 30 to 89 and the second over 1 to 29; at i = 0 this
                // is the subtraction 30 − 1 = 29.
                line.first = 30 + i % 60;
                line.second = 1 + (i * 7) % 29;
                line.expected = i % 2 ? line.first + line.second : line.first - line.second;
                // Every fifth answer is typed 10 too high and marked wrong, 12 of 60 a day; at i =
                // 0 the child types 39.
                line.typed = *line.expected + (i % 5 == 0 ? 10 : 0);
                line.right = i % 5 != 0;
                line.firstAttempt = true;
                line.milliseconds = 2000 + 37 * i;
                bytes += line.toCsv();
            }
        }
        files << folder.filePath(QStringLiteral("kind%1.csv").arg(pupil));
        QFile file(files.last());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(files.last()));
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The same now is passed to the writing and to the overview, so the days stand at the same
    // distance from it.
    const QDateTime now = QDateTime::currentDateTime();
    QTemporaryDir folder;
    const QStringList files = writeClass(folder, now);
    SilentDialogs dialogs;

    const double plain = medianMilliseconds(Runs, [&] {
        qsizetype lines = 0;
        for (const QString& path : files) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                lines += file.readAll().split('\n').size();
        }
        // The count includes the header and the empty piece after the last newline, so it only
        // catches a short read.
        if (lines < Pupils * Days * AnswersADay)
            qFatal("read too few lines");
    });
    const double overview = medianMilliseconds(Runs, [&] { ClassOverview::read(files, now); });
    const double window = medianMilliseconds(Runs, [&] {
        // Each run builds, shows and runs one pass of events for a fresh window, which is
        // destroyed at the end of the run.
        OverviewWindow shown(files, AdminConfig::DefaultRetentionDays, dialogs, Clock::system());
        shown.show();
        QApplication::processEvents();
    });
    report(QStringLiteral("Plain reading of 30 records of 12 000 lines"), plain);
    report(QStringLiteral("The class overview read from them"), overview);
    report(QStringLiteral("Lernstand shown with them"), window);
    QTextStream(stdout) << QStringLiteral("Lernstand / plain reading: %1\n").arg(window / plain, 0, 'f', 1);
    return 0;
}
