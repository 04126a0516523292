// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learningrecord/LearningRecord.h"

#include "exercise/TypicalErrors.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QFileInfo>

namespace {

// The record is kept to the second.
QDateTime toTheSecond(const QDateTime& time)
{
    return time.addMSecs(-time.time().msec());
}

} // namespace

LearningRecord::LearningRecord(const Places& places, Dialogs& dialogs) : m_dialogs(dialogs)
{
    m_files.emplace_back(places.ownFile, RecordFile::Readers::Owner);
    if (!places.classFile.isEmpty())
        m_files.emplace_back(places.classFile, RecordFile::Readers::OwnerAndGroup);
}

void LearningRecord::startRun(int run, const QString& pupil)
{
    m_run = run;
    m_pupil = pupil;
}

void LearningRecord::nameRun(const QString& scoreFile, const QDateTime& now)
{
    m_pupil = QFileInfo(scoreFile).completeBaseName();
    append(RecordLine::naming(toTheSecond(now), m_run, m_pupil));
}

void LearningRecord::write(RecordLine answer)
{
    answer.time = toTheSecond(answer.time);
    answer.run = m_run;
    answer.pupil = m_pupil;
    const bool arithmetic = answer.task == RecordLine::Task::Addition || answer.task == RecordLine::Task::Subtraction;
    if (arithmetic && !answer.right && answer.typed) {
        if (const std::optional<TypicalError> error =
                typicalError(answer.first, answer.second, answer.task == RecordLine::Task::Addition, *answer.typed))
            answer.typicalError = textOf(*error).key;
    }
    append(answer);
}

void LearningRecord::removeLinesOlderThan(int days, const QDateTime& now)
{
    for (RecordFile& file : m_files) {
        try {
            file.removeLinesBefore(now.addDays(-days));
        } catch (const FileError& error) {
            report(error.message());
        }
    }
}

QStringList LearningRecord::files() const
{
    QStringList paths;
    for (const RecordFile& file : m_files)
        paths.append(file.path());
    return paths;
}

void LearningRecord::append(const RecordLine& line)
{
    const QByteArray bytes = line.toCsv();
    for (RecordFile& file : m_files) {
        try {
            file.append(bytes);
        } catch (const FileError& error) {
            report(error.message());
        }
    }
}

void LearningRecord::report(const QString& fault)
{
    if (std::exchange(m_reported, true))
        return;
    m_dialogs.error(QStringLiteral("Der Lernverlauf kann nicht geschrieben werden.\n%1\nQuendorla übt weiter; was bis zum "
                                   "nächsten Start nicht geschrieben werden kann, fehlt im Lernverlauf.")
                        .arg(fault));
}
