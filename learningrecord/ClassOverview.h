// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/TypicalErrors.h"
#include "learningrecord/RecordLine.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The kinds of exercise the teacher's overview tells apart.
enum class ExerciseKind { Counting, AdditionWithinTen, AdditionAcrossTen, SubtractionWithinTen, SubtractionAcrossTen };
inline constexpr int ExerciseKindCount = 5;

// The German name of a kind, for a column heading: "Zählen", "Addition ohne Zehnerübergang" …
QString kindName(ExerciseKind kind);
// Counting and loading the train count as counting; an addition crosses the ten where its ones
// make a new ten, a subtraction where a ten must be opened.
ExerciseKind kindOf(const RecordLine& answer);

// One day of a pupil's practice, for the chart.
struct PracticeDay
{
    QDate day;
    int exercises = 0;
    double firstAttemptRate = 0; // 0..1
};

// What the overview shows of one pupil.
struct PupilSummary
{
    QString name;
    QDateTime lastPractice;
    int daysInLastFourWeeks = 0;
    // Exercises worked: each has exactly one first attempt.
    int exercises = 0;
    // Right at the first attempt, 0..1; none without exercises.
    std::optional<double> firstAttemptRate;
    std::array<std::optional<double>, ExerciseKindCount> firstAttemptRateByKind;
    std::optional<qint64> medianMilliseconds;
    QList<RecurringError> recurringErrors;
    // Why the pupil needs help, in German; empty where not.
    QString helpReason;
    // The pupil's answer lines, oldest first.
    QList<RecordLine> answers;
    // The lines that name a run after the pupil.
    int namings = 0;

    QList<PracticeDay> days() const;
    // The latest wrong answers, newest first.
    QList<RecordLine> recentWrongAnswers(int count) const;
};

// How many pupils of the class repeat a typical error.
struct ClassError
{
    TypicalError error;
    int pupils = 0;
};

// The teacher's overview of a class from its learning records: a pupil's lines are those that
// carry the pupil's name, those of a run that a later name line names, and those of a class
// folder's <login>.csv without a name. A file that is no readable record is named and skipped.
struct ClassOverview
{
    QList<PupilSummary> pupils; // by name
    QList<ClassError> frequentErrors; // most pupils first
    QStringList skippedFiles; // "<path>: <cause>", in German

    static ClassOverview read(const QStringList& files, const QDateTime& now);

    // Removes all of a pupil's lines from the files, as the overview counts them as the pupil's;
    // every other byte stays. The number removed. Throws FileError.
    static int removePupil(const QStringList& files, const QString& pupil);
    // How many lines removePupil would remove.
    int linesOf(const QString& pupil) const;

    // The class table as a spreadsheet opens it: semicolons, UTF-8 with a byte order mark,
    // rates as whole percents and times as whole milliseconds, so that both stay numbers.
    QByteArray csv() const;
};

// An idea for practice in Quendorla itself against a typical error, in German.
QString practiceIdea(TypicalError error);
// "Zählen 80 %, Addition ohne Zehnerübergang –" … for a rate or none.
QString percent(std::optional<double> rate);
