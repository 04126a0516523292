// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the median work the learning record adds to one judged answer: the line made from the
// exercise and the verdict, its typical error, and its append under the lock, to the own file
// and to a class folder's, in a record that already holds a school year of lines.
#include "learningrecord/LearningRecord.h"

#include "SilentDialogs.h"
#include "Timing.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

constexpr int Runs = 5000;
constexpr int YearOfLines = 20000;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    SilentDialogs dialogs;
    const QDateTime now = QDateTime::currentDateTime();
    LearningRecord record({folder.filePath(QStringLiteral("Lernverlauf.csv")), folder.filePath(QStringLiteral("anna.csv")),
                           QStringLiteral("anna"), 365},
                          dialogs);
    record.startRun(17, now);

    ExerciseState exercise;
    exercise.level = 5;
    exercise.addition = true;
    exercise.first = 48;
    exercise.second = 25;
    exercise.solution = 73;
    Game::Verdict verdict;
    verdict.typed = 63;
    verdict.firstAttempt = true;
    for (int i = 0; i < YearOfLines; ++i)
        record.write(RecordLine::answer(exercise, verdict, false, 0, now.addSecs(-i), now));

    const double ms = medianMilliseconds(Runs, [&] {
        record.write(RecordLine::answer(exercise, verdict, true, 3, now.addSecs(-4), now));
    });
    if (dialogs.boxes > 0)
        qFatal("the learning record could not be written");
    report(QStringLiteral("One judged answer in the learning record (own file and class folder, %1 lines each)")
               .arg(YearOfLines),
           ms);
    return 0;
}
