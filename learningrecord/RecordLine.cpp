// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learningrecord/RecordLine.h"

#include <QList>

#include <array>

namespace {

constexpr QLatin1StringView TimeFormat("yyyy-MM-ddTHH:mm:ss");
// The last column ends every whole line: a line cut short lacks it.
constexpr QLatin1StringView Format("1");

const std::array<const char*, 19> Columns{
    "Eintrag", "Zeitpunkt", "Lauf", "Kind", "Stufe", "Aufgabe", "Erste Zahl", "Zweite Zahl", "Ergebnis", "Eingabe",
    "Richtig", "Erster Versuch", "Farbige Ziffern", "Klötze auf dem Zug", "Kran", "Bewegte Klötze", "Millisekunden",
    "Typischer Fehler", "Format 1"};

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

// A text cell: a spreadsheet would run a name beginning with = + - @ as a formula, and a
// semicolon, a quote or a line end would break the line.
QString text(QString value)
{
    for (QChar& c : value) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    if (!value.isEmpty() && QStringView(u"=+-@").contains(value.front()))
        value.prepend(QLatin1Char('\''));
    if (value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('"')))
        value = QLatin1Char('"') + value.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return value;
}

QString untext(QString value)
{
    if (value.size() > 1 && value.front() == QLatin1Char('\'') && QStringView(u"=+-@").contains(value.at(1)))
        value.remove(0, 1);
    return value;
}

// The record's own time format, read without QDateTime's general parser, for which a class's
// school year of lines would wait.
QDateTime readTime(QStringView text)
{
    const auto number = [&](qsizetype at, qsizetype length) {
        int value = 0;
        for (qsizetype i = at; i < at + length; ++i) {
            if (!text[i].isDigit())
                return -1;
            value = 10 * value + text[i].digitValue();
        }
        return value;
    };
    if (text.size() != TimeFormat.size() || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':'
        || text[16] != u':')
        return {};
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

// The cells of a line without its line end; none for a quote left open.
std::optional<QStringList> cells(const QString& line)
{
    if (!line.contains(QLatin1Char('"')))
        return line.split(QLatin1Char(';'));
    QStringList result;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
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
    if (quoted)
        return std::nullopt;
    result.append(cell);
    return result;
}

std::optional<bool> readYesNo(const QString& cell)
{
    if (cell == QLatin1String("ja"))
        return true;
    if (cell == QLatin1String("nein"))
        return false;
    return std::nullopt;
}

} // namespace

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
    line.milliseconds = shownAt.msecsTo(judgedAt);
    return line;
}

QByteArray RecordLine::header()
{
    QByteArray line("\xEF\xBB\xBF");
    for (const char* column : Columns)
        line += QByteArray(column) + ';';
    line.chop(1);
    return line + "\r\n";
}

QByteArray RecordLine::toCsv() const
{
    QStringList out{Kinds[std::size_t(kind)], time.toString(TimeFormat), QString::number(run), text(pupil)};
    if (kind == Kind::Answer) {
        out << QString::number(level) << Tasks[std::size_t(task)].toString() << QString::number(first)
            << QString::number(second) << number(expected) << number(typed) << yesNo(right) << yesNo(firstAttempt)
            << yesNo(colouredDigits) << yesNo(blocksOnTrain) << yesNo(crane) << QString::number(movedBlocks)
            << QString::number(milliseconds) << text(typicalError);
    } else {
        for (int i = 4; i < int(Columns.size()) - 1; ++i)
            out << QString();
    }
    out << QString(Format);
    return out.join(QLatin1Char(';')).toUtf8() + "\r\n";
}

std::optional<RecordLine> RecordLine::fromCsv(QByteArrayView bytes)
{
    QString lineText = QString::fromUtf8(bytes);
    if (lineText.endsWith(QLatin1Char('\n')))
        lineText.chop(1);
    if (lineText.endsWith(QLatin1Char('\r')))
        lineText.chop(1);
    const std::optional<QStringList> cell = cells(lineText);
    if (!cell || cell->size() != qsizetype(Columns.size()) || cell->last() != Format)
        return std::nullopt;
    const QStringList& c = *cell;
    RecordLine line;
    const qsizetype kind = std::find(Kinds.begin(), Kinds.end(), c[0]) - Kinds.begin();
    line.time = readTime(c[1]);
    bool runOk = false;
    line.run = c[2].toInt(&runOk);
    if (kind == qsizetype(Kinds.size()) || !line.time.isValid() || !runOk)
        return std::nullopt;
    line.kind = Kind(kind);
    line.pupil = untext(c[3]);
    if (line.kind == Kind::Name)
        return line;

    const qsizetype task = std::find(Tasks.begin(), Tasks.end(), QStringView(c[5])) - Tasks.begin();
    const auto whole = [&](int i, bool* ok) { return c[i].toInt(ok); };
    const auto optional = [&](int i, bool* ok) -> std::optional<int> {
        *ok = true;
        return c[i].isEmpty() ? std::nullopt : std::optional(c[i].toInt(ok));
    };
    bool ok[8] = {};
    line.level = whole(4, &ok[0]);
    line.first = whole(6, &ok[1]);
    line.second = whole(7, &ok[2]);
    line.expected = optional(8, &ok[3]);
    line.typed = optional(9, &ok[4]);
    line.movedBlocks = whole(15, &ok[5]);
    line.milliseconds = c[16].toLongLong(&ok[6]);
    ok[7] = task < qsizetype(Tasks.size());
    const std::optional<bool> flags[] = {readYesNo(c[10]), readYesNo(c[11]), readYesNo(c[12]), readYesNo(c[13]),
                                         readYesNo(c[14])};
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
    line.typicalError = untext(c[17]);
    return line;
}
