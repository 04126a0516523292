// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learningrecord/ClassOverview.h"

#include "learningrecord/RecordFile.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

// summarize judges help from at most the last 20 first-attempt exercises.
constexpr int RecentExercises = 20;
// Fewer recent exercises than this say nothing about help.
constexpr int ExercisesForAVerdict = 10;
// Days counted back from now for daysInLastFourWeeks; a line exactly 28 days old still counts.
constexpr int FourWeeks = 28;

// Name for lines in a file whose stem starts with Lernverlauf when no name line claims them.
const QString Unnamed = QStringLiteral("(ohne Namen)");

// By the wall clock, as the record writes it: QDateTime's own comparison would look up the
// time zone for every line of a school year.
bool earlier(const QDateTime& a, const QDateTime& b)
{
    return a.date() < b.date() || (a.date() == b.date() && a.time() < b.time());
}

bool isArithmetic(const RecordLine& line)
{
    return line.task == RecordLine::Task::Addition || line.task == RecordLine::Task::Subtraction;
}

std::optional<TypicalError> errorOf(const RecordLine& wrong)
{
    // Only additions and subtractions with a typed answer can be matched to a typical error; the
    // others still enter wrongs as nullopt.
    if (!isArithmetic(wrong) || !wrong.typed)
        return std::nullopt;
    return typicalError(wrong.first, wrong.second, wrong.task == RecordLine::Task::Addition, *wrong.typed);
}

std::optional<double> rateOf(int right, int all)
{
    // 7 right of 10 gives 0.7; no exercises give nullopt, so no rate is shown instead of 0 %.
    return all > 0 ? std::optional(double(right) / all) : std::nullopt;
}

// The lines of one file, each with its pupil: a line without a name takes the name a later
// name line of its run gives, else the file's own name for a class folder's <login>.csv.
QList<RecordLine> attributed(QList<RecordLine> lines, const QString& fileName)
{
    QHash<int, QString> laterName;
    // Walking backwards keeps in laterName the nearest name line after each line of the same run;
    // lines after a run's last name line stay unnamed until the fallback below.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].kind == RecordLine::Kind::Name)
            laterName[lines[i].run] = lines[i].pupil;
        else if (lines[i].pupil.isEmpty())
            lines[i].pupil = laterName.value(lines[i].run);
    }
    // A class folder's "login.csv" gives "login"; completeBaseName keeps everything before the
    // last dot.
    const QString stem = QFileInfo(fileName).completeBaseName();
    const bool ownRecord = stem.startsWith(QLatin1String("Lernverlauf"));
    for (RecordLine& line : lines) {
        // Name lines with an empty name get the same fallback.
        if (line.pupil.isEmpty())
            line.pupil = ownRecord ? Unnamed : stem;
    }
    return lines;
}

PupilSummary summarize(const QString& name, const QList<RecordLine>& answers, const QDateTime& now)
{
    PupilSummary pupil;
    pupil.name = name;
    pupil.answers = answers;
    QSet<QDate> recentDays;
    QList<qint64> times;
    QList<bool> firsts; // right at the first attempt, exercise by exercise
    std::array<int, ExerciseKindCount> kindAll{}, kindRight{};
    QList<std::optional<TypicalError>> wrongs;
    const QDateTime fourWeeksAgo = now.addDays(-FourWeeks);
    for (const RecordLine& line : answers) {
        // The latest time is found by comparison, so the order of answers does not matter here.
        if (!pupil.lastPractice.isValid() || earlier(pupil.lastPractice, line.time))
            pupil.lastPractice = line.time;
        // !earlier keeps lines at or after fourWeeksAgo; the set counts each date once.
        if (!earlier(line.time, fourWeeksAgo))
            recentDays.insert(line.time.date());
        // Times and wrong answers include repeated attempts; rates and exercise counts below use
        // first attempts only.
        times.append(line.milliseconds);
        if (!line.right)
            wrongs.append(errorOf(line));
        if (!line.firstAttempt)
            continue;
        firsts.append(line.right);
        const auto kind = std::size_t(kindOf(line));
        ++kindAll[kind];
        // A bool adds 1 when right and 0 when not.
        kindRight[kind] += line.right;
    }
    pupil.daysInLastFourWeeks = int(recentDays.size());
    pupil.exercises = int(firsts.size());
    pupil.firstAttemptRate = rateOf(int(firsts.count(true)), int(firsts.size()));
    for (std::size_t kind = 0; kind < kindAll.size(); ++kind)
        pupil.firstAttemptRateByKind[kind] = rateOf(kindRight[kind], kindAll[kind]);
    if (!times.isEmpty()) {
        // nth_element sorts only partly; for an even count it takes the upper middle: 100, 200,
        // 300, 400 give 300. Without answers the median stays empty.
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        pupil.medianMilliseconds = times[times.size() / 2];
    }
    pupil.recurringErrors = recurringErrors(wrongs);

    QStringList reasons;
    // The last RecentExercises first attempts, or all of them when there are fewer.
    const QList<bool> recent = firsts.mid(std::max<qsizetype>(0, firsts.size() - RecentExercises));
    const int recentRight = int(recent.count(true));
    // Help is flagged with at least ten recent exercises and fewer than half right: 9 of 20 flags
    // (18 < 20), 10 of 20 does not.
    if (recent.size() >= ExercisesForAVerdict && 2 * recentRight < recent.size())
        reasons.append(QStringLiteral("nur %1 der letzten %2 Aufgaben auf Anhieb richtig").arg(recentRight).arg(recent.size()));
    for (const RecurringError& error : pupil.recurringErrors)
        reasons.append(QStringLiteral("wiederholt: %1").arg(textOf(error.error).name));
    // Empty when neither reason applies.
    pupil.helpReason = reasons.join(QStringLiteral(", "));
    return pupil;
}

} // namespace

int ClassOverview::removePupil(const QStringList& files, const QString& pupil)
{
    int removed = 0;
    for (const QString& path : files) {
        // A file that readChecked faults is left unchanged.
        if (!RecordFile::readChecked(path).fault.isEmpty())
            continue; // not a record: never changed
        removed += RecordFile(path, RecordFile::Readers::Owner).removeLines([&](const QList<QByteArray>& lines) {
            QList<RecordLine> parsed;
            QList<qsizetype> at;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                if (const std::optional<RecordLine> line = RecordLine::fromCsv(lines[i])) {
                    parsed.append(*line);
                    at.append(i);
                }
            }
            QList<bool> kept(lines.size(), true);
            // Names are attributed exactly as read does, so the lines removed are those the
            // overview counts for this pupil.
            const QList<RecordLine> owned = attributed(parsed, path);
            for (qsizetype i = 0; i < owned.size(); ++i)
                kept[at[i]] = owned[i].pupil != pupil;
            return kept;
        });
    }
    return removed;
}

// The pupil's answer lines plus the other lines read counted as namings; a pupil without any
// answer has no summary and gets 0.
int ClassOverview::linesOf(const QString& pupil) const
{
    for (const PupilSummary& summary : pupils) {
        if (summary.name == pupil)
            return int(summary.answers.size()) + summary.namings;
    }
    return 0;
}

QString kindName(ExerciseKind kind)
{
    // Indexed by the kind's numeric value, so the names follow ExerciseKind's order.
    static const std::array<QString, ExerciseKindCount> names{
        QStringLiteral("Zählen"), QStringLiteral("Addition ohne Zehnerübergang"), QStringLiteral("Addition mit Zehnerübergang"),
        QStringLiteral("Subtraktion ohne Zehnerübergang"), QStringLiteral("Subtraktion mit Zehnerübergang")};
    return names[std::size_t(kind)];
}

ExerciseKind kindOf(const RecordLine& answer)
{
    const int firstOnes = answer.first % 10;
    const int secondOnes = answer.second % 10;
    switch (answer.task) {
    case RecordLine::Task::Addition:
        // Only the ones digits decide: 38 + 5 has 8 + 5 = 13, across ten; 42 - 7 takes 7 from 2,
        // across ten too.
        return firstOnes + secondOnes >= 10 ? ExerciseKind::AdditionAcrossTen : ExerciseKind::AdditionWithinTen;
    case RecordLine::Task::Subtraction:
        return firstOnes < secondOnes ? ExerciseKind::SubtractionAcrossTen : ExerciseKind::SubtractionWithinTen;
    case RecordLine::Task::Counting:
    case RecordLine::Task::Loading:
        break;
    }
    // Counting and Loading lines both fall to Counting.
    return ExerciseKind::Counting;
}

QList<PracticeDay> PupilSummary::days() const
{
    // QMap keeps the days in date order, so the result runs oldest first.
    QMap<QDate, std::pair<int, int>> byDay; // exercises, right at the first attempt
    for (const RecordLine& line : answers) {
        if (!line.firstAttempt)
            continue;
        auto& [all, right] = byDay[line.time.date()];
        ++all;
        right += line.right;
    }
    QList<PracticeDay> result;
    // A day exists only with at least one first attempt, so the division never divides by zero.
    for (auto day = byDay.cbegin(); day != byDay.cend(); ++day)
        result.append({day.key(), day->first, double(day->second) / day->first});
    return result;
}

QList<RecordLine> PupilSummary::recentWrongAnswers(int count) const
{
    QList<RecordLine> wrong;
    // read sorts answers by time, so walking back from the end gives the newest wrong answers
    // first, at most count of them.
    for (auto line = answers.crbegin(); line != answers.crend() && wrong.size() < count; ++line) {
        if (!line->right)
            wrong.append(*line);
    }
    return wrong;
}

ClassOverview ClassOverview::read(const QStringList& files, const QDateTime& now)
{
    ClassOverview overview;
    QMap<QString, QList<RecordLine>> byPupil;
    QHash<QString, int> namings;
    for (const QString& file : files) {
        RecordFile::Reading reading = RecordFile::readChecked(file);
        // A faulty file is listed with its fault and adds nothing.
        if (!reading.fault.isEmpty()) {
            overview.skippedFiles.append(QStringLiteral("%1: %2").arg(file, reading.fault));
            continue;
        }
        // Damaged lines are only reported; the file's other lines still count.
        if (reading.damagedLines > 0)
            overview.skippedFiles.append(reading.damagedLines == 1
                                             ? QStringLiteral("%1: eine beschädigte Zeile übergangen").arg(file)
                                             : QStringLiteral("%1: %2 beschädigte Zeilen übergangen").arg(file).arg(reading.damagedLines));
        // Answers go to their pupil and every other line counts as a naming; the QMap keeps pupils
        // in name order.
        for (RecordLine& line : attributed(std::move(reading.lines), file)) {
            if (line.kind == RecordLine::Kind::Answer)
                byPupil[line.pupil].append(std::move(line));
            else
                ++namings[line.pupil];
        }
    }
    // Counts pupils per error, not occurrences: a pupil repeating one error five times adds 1.
    std::array<int, allTypicalErrors.size()> pupilsWith{};
    for (auto pupil = byPupil.begin(); pupil != byPupil.end(); ++pupil) {
        // Stable, so answers with the same time keep their file order.
        std::stable_sort(pupil->begin(), pupil->end(), [](const RecordLine& a, const RecordLine& b) { return earlier(a.time, b.time); });
        overview.pupils.append(summarize(pupil.key(), *pupil, now));
        overview.pupils.last().namings = namings.value(pupil.key());
        for (const RecurringError& error : overview.pupils.last().recurringErrors)
            ++pupilsWith[std::size_t(error.error)];
    }
    // Errors that no pupil repeats are left out; ties in the sort below keep the order of
    // allTypicalErrors.
    for (const TypicalError error : allTypicalErrors) {
        if (const int pupils = pupilsWith[std::size_t(error)]; pupils > 0)
            overview.frequentErrors.append({error, pupils});
    }
    std::stable_sort(overview.frequentErrors.begin(), overview.frequentErrors.end(),
                     [](const ClassError& a, const ClassError& b) { return a.pupils > b.pupils; });
    return overview;
}

QString practiceIdea(TypicalError error)
{
    switch (error) {
    case TypicalError::SwappedDigits:
        return QStringLiteral("Mit farbigen Ziffern üben (Einstellungen): Zehner rot, Einer blau, und das Ergebnis laut "
                              "vorlesen lassen.");
    case TypicalError::TenNotCarried:
        return QStringLiteral("Mit dem Kran Additionen mit Zehnerübergang rechnen: Der volle Wagen zeigt den neuen Zehner.");
    case TypicalError::TenNotUnbundled:
    case TypicalError::SmallerFromLarger:
        return QStringLiteral("Mit dem Kran subtrahieren, wo ein Zehner geöffnet werden muss: Reichen die Einer nicht, "
                              "wird ein Zehner entladen.");
    case TypicalError::OneOff:
        return QStringLiteral("Mit Klötzen auf dem Zug zählen (Stufe 1) und in Zehnern weiterzählen.");
    case TypicalError::OtherOperation:
        return QStringLiteral("Vor dem Rechnen das Rechenzeichen nennen lassen; Stufen mit nur einer Rechenart einstellen.");
    case TypicalError::PlacesSideBySide:
        return QStringLiteral("Mit dem Zug üben, dass zehn Einer einen Zehner ergeben, und mit farbigen Ziffern.");
    }
    return {};
}

QString percent(std::optional<double> rate)
{
    // 0.666 gives "67 %"; no rate gives a dash.
    return rate ? QStringLiteral("%1 %").arg(qRound(*rate * 100)) : QStringLiteral("–");
}

QByteArray ClassOverview::csv() const
{
    QStringList header{QStringLiteral("Kind"), QStringLiteral("Zuletzt geübt"), QStringLiteral("Tage in den letzten 4 Wochen"),
                       QStringLiteral("Aufgaben"), QStringLiteral("Auf Anhieb richtig (%)")};
    for (int kind = 0; kind < ExerciseKindCount; ++kind)
        header << kindName(ExerciseKind(kind)) + QStringLiteral(" (%)");
    header << QStringLiteral("Zeit je Antwort (ms, Median)") << QStringLiteral("Wiederkehrende Fehler")
           << QStringLiteral("Braucht Hilfe");
    // The CSV holds bare whole percentages and an empty cell where no rate exists.
    const auto whole = [](std::optional<double> rate) { return rate ? QString::number(qRound(*rate * 100)) : QString(); };
    // A UTF-8 byte order mark comes first, so spreadsheet programs read umlauts correctly; cells
    // are joined by semicolons and rows end in CRLF.
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += header.join(QLatin1Char(';')).toUtf8() + "\r\n";
    for (const PupilSummary& pupil : pupils) {
        QStringList errors;
        for (const RecurringError& error : pupil.recurringErrors)
            errors << QStringLiteral("%1 (%2-mal)").arg(textOf(error.error).name).arg(error.count);
        // Free text passes through RecordLine::csvText; numbers and the timestamp go in as they
        // are.
        QStringList row{RecordLine::csvText(pupil.name), pupil.lastPractice.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")),
                        QString::number(pupil.daysInLastFourWeeks), QString::number(pupil.exercises),
                        whole(pupil.firstAttemptRate)};
        for (const std::optional<double>& rate : pupil.firstAttemptRateByKind)
            row << whole(rate);
        row << (pupil.medianMilliseconds ? QString::number(*pupil.medianMilliseconds) : QString())
            << RecordLine::csvText(errors.join(QStringLiteral(", "))) << RecordLine::csvText(pupil.helpReason);
        bytes += row.join(QLatin1Char(';')).toUtf8() + "\r\n";
    }
    return bytes;
}
