// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/Game.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// One line of the learning record: a judged answer, or the name a run of the program is given
// when a score file is loaded or saved. A spreadsheet on a German computer opens the file as it
// is: semicolons, UTF-8 with a byte order mark, ISO 8601 times, whole numbers as numbers.
struct RecordLine
{
    enum class Kind { Answer, Name };
    enum class Task { Addition, Subtraction, Counting, Loading };

    Kind kind = Kind::Answer;
    QDateTime time;      // local, to the second
    int run = 0;         // the program's start count: lines of one run belong together
    QString pupil;       // empty while unknown; a later name line of the run names it
    int level = 0;
    Task task = Task::Addition;
    int first = 0;
    int second = 0;
    std::optional<int> expected; // none where the train alone judges (loading)
    std::optional<int> typed;
    bool right = false;
    bool firstAttempt = false;
    bool colouredDigits = false;
    bool blocksOnTrain = false;
    bool crane = false;
    int movedBlocks = 0;
    qint64 milliseconds = 0;
    QString typicalError; // the German name of the error a wrong answer shows, if any

    static RecordLine naming(const QDateTime& time, int run, const QString& pupil);
    // The answer to the exercise shown at shownAt, judged at judgedAt; the blocks and the crane
    // count as shown while the scene was.
    static RecordLine answer(const ExerciseState& exercise, const Game::Verdict& verdict, bool sceneShown, int movedBlocks,
                             const QDateTime& shownAt, const QDateTime& judgedAt);

    // The file's first line: the byte order mark and the names of the columns with the format.
    static QByteArray header();
    // The line with its line end.
    QByteArray toCsv() const;
    // None for what is no whole line of this format, as a line cut short by a full disk.
    static std::optional<RecordLine> fromCsv(QByteArrayView line);
    // The time a line, even one cut short, begins with; invalid where it has none.
    static QDateTime timeOf(QByteArrayView line);
    // A text as a cell of a file a spreadsheet opens: a text beginning with = + - @ would run as
    // a formula, and a semicolon, a quote or a line end would break the line.
    static QString csvText(QString text);

    bool operator==(const RecordLine&) const = default;
};
