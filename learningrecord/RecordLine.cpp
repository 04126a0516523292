// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learningrecord/RecordLine.h"

#include <QList>
#include <QVarLengthArray>

#include <array>

namespace {

// Nineteen characters with a literal T; readTime checks exactly this layout by position.
constexpr QLatin1StringView TimeFormat("yyyy-MM-ddTHH:mm:ss");
// The last column ends every whole line: a line cut short lacks it.
constexpr QLatin1StringView Format("1");

// The cell order of both toCsv and fromCsv; fromCsv accepts only lines with exactly these 19
// cells.
const std::array<const char*, 19> Columns{
    "Eintrag", "Zeitpunkt", "Lauf", "Kind", "Stufe", "Aufgabe", "Erste Zahl", "Zweite Zahl", "Ergebnis", "Eingabe",
    "Richtig", "Erster Versuch", "Farbige Ziffern", "Klötze auf dem Zug", "Kran", "Bewegte Klötze", "Millisekunden",
    "Typischer Fehler", "Format 1"};

// Indexed by the Kind and Task enums, so the order of these entries must match theirs.
const std::array<QLatin1StringView, 2> Kinds{QLatin1StringView("Antwort"), QLatin1StringView("Name")};
const std::array<QStringView, 4> Tasks{u"Addition", u"Subtraktion", u"Zählen", u"Beladen"};

QString yesNo(bool value)
{
    return value ? QStringLiteral("ja") : QStringLiteral("nein");
}

QString number(std::optional<int> value)
{
    return value ? QString::number(*value) : QString();
}

QString untext(QString value)
{
    // Undoes the apostrophe that csvText puts before = + - @, so "'-3" reads as "-3"; an
    // apostrophe before any other character stays.
    if (value.size() > 1 && value.front() == QLatin1Char('\'') && QStringView(u"=+-@").contains(value.at(1)))
        value.remove(0, 1);
    return value;
}

// The record's own time format, read without QDateTime's general parser and with the offset
// from UTC looked up once a day, for which a class's school year of lines would wait.
QDateTime readTime(QByteArrayView text)
{
    // Reads length digits from position at. Any non-digit gives -1, which makes the QDate or QTime
    // below invalid.
    const auto number = [&](qsizetype at, qsizetype length) {
        int value = 0;
        for (qsizetype i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = 10 * value + (text[i] - '0');
        }
        return value;
    };
    // The length and the fixed positions of '-', 'T' and ':' must match before any digit is read.
    if (text.size() != TimeFormat.size() || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':')
        return {};
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!date.isValid() || !time.isValid())
        return {};
    // Per-thread cache: the offset lookup repeats only when the date differs from the previous
    // call on this thread. Every time of that date gets the offset found at its noon.
    thread_local QDate lastDate;
    thread_local int offset = 0;
    if (date != lastDate) {
        offset = QDateTime(date, QTime(12, 0)).offsetFromUtc();
        lastDate = date;
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

// The cells of a line without its line end; none for a quote left open.
std::optional<QStringList> cells(const QString& line)
{
    // Without a quote, splitting on every semicolon gives the cells directly.
    if (!line.contains(QLatin1Char('"')))
        return line.split(QLatin1Char(';'));
    QStringList result;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote character, and a single quote
            // closes the quoting.
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"') && cell.isEmpty()) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            result.append(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    // A quote still open at the end means a line cut short, so the line has no cells.
    if (quoted)
        return std::nullopt;
    result.append(cell);
    return result;
}

std::optional<bool> readYesNo(QByteArrayView cell)
{
    if (cell == "ja")
        return true;
    if (cell == "nein")
        return false;
    return std::nullopt;
}

} // namespace

QString RecordLine::csvText(QString text)
{
    for (QChar& c : text) {
        // Control characters, line ends included, become blanks so that a text can never split a
        // line.
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    // The apostrophe makes a spreadsheet take the cell as text, and untext removes it again when
    // the line is read.
    if (!text.isEmpty() && QStringView(u"=+-@").contains(text.front()))
        text.prepend(QLatin1Char('\''));
    // For example, a;b"c is written as "a;b""c".
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')))
        text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return text;
}

QDateTime RecordLine::timeOf(QByteArrayView line)
{
    // indexOf gives -1 without a semicolon, so start is 0 exactly then. The time cell ends at the
    // next semicolon or at the end of a cut line, and trimmed drops any line end.
    const qsizetype start = line.indexOf(';') + 1;
    if (start == 0)
        return {};
    const qsizetype end = line.indexOf(';', start);
    return readTime(line.sliced(start, (end < 0 ? line.size() : end) - start).trimmed());
}

RecordLine RecordLine::naming(const QDateTime& time, int run, const QString& pupil)
{
    RecordLine line;
    line.kind = Kind::Name;
    line.time = time;
    line.run = run;
    line.pupil = pupil;
    return line;
}

RecordLine RecordLine::answer(const ExerciseState& exercise, const Game::Verdict& verdict, bool sceneShown, int movedBlocks,
                              const QDateTime& shownAt, const QDateTime& judgedAt)
{
    RecordLine line;
    line.time = judgedAt;
    line.level = exercise.level;
    line.task = exercise.loading()    ? Task::Loading
                : exercise.counting() ? Task::Counting
                : exercise.addition   ? Task::Addition
                                      : Task::Subtraction;
    line.first = exercise.first;
    line.second = exercise.second;
    line.expected = exercise.solution;
    line.typed = verdict.typed;
    line.right = verdict.correct;
    line.firstAttempt = verdict.firstAttempt;
    line.colouredDigits = exercise.colouredDigits;
    line.blocksOnTrain = sceneShown;
    line.crane = sceneShown && exercise.craneAllowed;
    line.movedBlocks = movedBlocks;
    // Milliseconds from showing to judging; the value is negative if judgedAt lies before shownAt.
    line.milliseconds = shownAt.msecsTo(judgedAt);
    return line;
}

QByteArray RecordLine::header()
{
    // The UTF-8 byte order mark, then the column names with a semicolon after each; chop removes
    // the last semicolon before the CRLF.
    QByteArray line("\xEF\xBB\xBF");
    for (const char* column : Columns)
        line += QByteArray(column) + ';';
    line.chop(1);
    return line + "\r\n";
}

QByteArray RecordLine::toCsv() const
{
    // kind and task index the name arrays, and only the pupil's name goes through csvText.
    QStringList out{Kinds[std::size_t(kind)], time.toString(TimeFormat), QString::number(run), csvText(pupil)};
    if (kind == Kind::Answer) {
        out << QString::number(level) << Tasks[std::size_t(task)].toString() << QString::number(first)
            << QString::number(second) << number(expected) << number(typed) << yesNo(right) << yesNo(firstAttempt)
            << yesNo(colouredDigits) << yesNo(blocksOnTrain) << yesNo(crane) << QString::number(movedBlocks)
            << QString::number(milliseconds) << csvText(typicalError);
    } else {
        // A name line fills columns 4 through 17 with empty cells, so it has the same 19 cells as
        // an answer line.
        for (int i = 4; i < int(Columns.size()) - 1; ++i)
            out << QString();
    }
    // Format is the last cell, so a line cut short lacks it and fromCsv refuses that line.
    out << QString(Format);
    return out.join(QLatin1Char(';')).toUtf8() + "\r\n";
}

std::optional<RecordLine> RecordLine::fromCsv(QByteArrayView bytes)
{
    // The line end goes first, so that the last cell can be compared with Format.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    // Cells as views into the line; only a line with quotes needs them unquoted first.
    QList<QByteArray> unquoted;
    QVarLengthArray<QByteArrayView, 19> c;
    // Cells of a quoted line are decoded and encoded again into unquoted, which keeps their bytes
    // alive for the views in c.
    if (bytes.contains('"')) {
        const std::optional<QStringList> cell = cells(QString::fromUtf8(bytes));
        if (!cell)
            return std::nullopt;
        for (const QString& text : *cell)
            unquoted.append(text.toUtf8());
        for (const QByteArray& cellBytes : unquoted)
            c.append(cellBytes);
    } else {
        for (qsizetype at = 0;;) {
            const qsizetype end = bytes.indexOf(';', at);
            c.append(bytes.sliced(at, (end < 0 ? bytes.size() : end) - at));
            if (end < 0)
                break;
            at = end + 1;
        }
    }
    // Exactly 19 cells with Format last; anything else is a damaged line.
    if (c.size() != qsizetype(Columns.size()) || c.back() != QByteArrayView(Format))
        return std::nullopt;
    RecordLine line;
    const auto kind = std::find_if(Kinds.begin(), Kinds.end(), [&](QLatin1StringView k) { return c[0] == QByteArrayView(k); });
    line.time = readTime(c[1]);
    bool runOk = false;
    line.run = c[2].toInt(&runOk);
    if (kind == Kinds.end() || !line.time.isValid() || !runOk)
        return std::nullopt;
    line.kind = Kind(kind - Kinds.begin());
    // A file holds a few names many times over: each is made once and then shared.
    thread_local QByteArray lastPupilBytes;
    thread_local QString lastPupil;
    // Compares raw bytes with the previous line read on this thread, and decodes the cell again
    // only when the pupil differs.
    if (c[3] != QByteArrayView(lastPupilBytes)) {
        lastPupilBytes = c[3].toByteArray();
        lastPupil = untext(QString::fromUtf8(c[3]));
    }
    line.pupil = lastPupil;
    // A name line is complete here; its empty answer cells are not checked.
    if (line.kind == Kind::Name)
        return line;

    const QString taskName = QString::fromUtf8(c[5]);
    const qsizetype task = std::find(Tasks.begin(), Tasks.end(), QStringView(taskName)) - Tasks.begin();
    // An empty cell gives none with ok set to true; otherwise the number, with ok false if the
    // cell is not a number.
    const auto optional = [&](int i, bool* ok) -> std::optional<int> {
        *ok = true;
        return c[i].isEmpty() ? std::nullopt : std::optional(c[i].toInt(ok));
    };
    bool ok[8] = {};
    line.level = c[4].toInt(&ok[0]);
    line.first = c[6].toInt(&ok[1]);
    line.second = c[7].toInt(&ok[2]);
    line.expected = optional(8, &ok[3]);
    line.typed = optional(9, &ok[4]);
    line.movedBlocks = c[15].toInt(&ok[5]);
    line.milliseconds = c[16].toLongLong(&ok[6]);
    // find returns the end when no name matches, so task then equals Tasks.size() and the line
    // fails.
    ok[7] = task < qsizetype(Tasks.size());
    const std::optional<bool> flags[] = {readYesNo(c[10]), readYesNo(c[11]), readYesNo(c[12]), readYesNo(c[13]),
                                         readYesNo(c[14])};
    // All cells are checked before any flag is set: a bad number, an unknown task or a flag other
    // than ja or nein rejects the whole line.
    for (const bool good : ok) {
        if (!good)
            return std::nullopt;
    }
    for (const std::optional<bool>& flag : flags) {
        if (!flag)
            return std::nullopt;
    }
    line.task = Task(task);
    line.right = *flags[0];
    line.firstAttempt = *flags[1];
    line.colouredDigits = *flags[2];
    line.blocksOnTrain = *flags[3];
    line.crane = *flags[4];
    // An empty error cell leaves typicalError empty.
    if (!c[17].isEmpty())
        line.typicalError = untext(QString::fromUtf8(c[17]));
    return line;
}
