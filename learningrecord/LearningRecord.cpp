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
    // Subtracting the milliseconds of the time of day drops the fraction of a second, so
    // 10:15:30.742 becomes 10:15:30, which is all the record's time format can hold.
    return time.addMSecs(-time.time().msec());
}

} // namespace

LearningRecord::LearningRecord(const Setup& setup, Dialogs& dialogs)
    : m_dialogs(dialogs), m_retentionDays(setup.retentionDays), m_pupil(setup.pupil)
{
    // The own file is always added first, so files() lists it first; it gets owner-only reading,
    // while a class file also lets the folder's group read.
    m_files.emplace_back(setup.ownFile, RecordFile::Readers::Owner);
    if (!setup.classFile.isEmpty())
        m_files.emplace_back(setup.classFile, RecordFile::Readers::OwnerAndGroup);
}

void LearningRecord::startRun(int run, const QDateTime& now)
{
    m_run = run;
    for (RecordFile& file : m_files) {
        try {
            // Each file is trimmed on its own: a failure is reported and the next file is still
            // trimmed. With 365 retention days, a line stays only if it is no older than 365 days
            // before now.
            file.removeLinesBefore(now.addDays(-m_retentionDays));
        } catch (const FileError& error) {
            report(error.message());
        }
    }
}

void LearningRecord::nameRun(const QString& scoreFile, const QDateTime& now)
{
    // m_pupil changes before the naming line is written, so every later answer of this run carries
    // the new name as well.
    m_pupil = QFileInfo(scoreFile).completeBaseName();
    append(RecordLine::naming(toTheSecond(now), m_run, m_pupil));
}

void LearningRecord::write(RecordLine answer)
{
    answer.time = toTheSecond(answer.time);
    answer.run = m_run;
    answer.pupil = m_pupil;
    const bool arithmetic = answer.task == RecordLine::Task::Addition || answer.task == RecordLine::Task::Subtraction;
    // Only a wrong addition or subtraction with a typed number can show a typical error; counting
    // and loading lines never get one.
    if (arithmetic && !answer.right && answer.typed) {
        if (const std::optional<TypicalError> error =
                typicalError(answer.first, answer.second, answer.task == RecordLine::Task::Addition, *answer.typed))
            answer.typicalError = textOf(*error).key;
    }
    append(answer);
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
    // std::exchange sets the flag and returns its old value, so only the first fault of this
    // object opens a dialog and later ones are dropped.
    if (std::exchange(m_reported, true))
        return;
    m_dialogs.error(QStringLiteral("Der Lernverlauf kann nicht geschrieben werden.\n%1\nQuendorla übt weiter; was bis zum "
                                   "nächsten Start nicht geschrieben werden kann, fehlt im Lernverlauf.")
                        .arg(fault));
}
