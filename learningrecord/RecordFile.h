// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learningrecord/RecordLine.h"

#include <QList>
#include <QString>

#include <functional>

// One file of the learning record. Lines are only appended, each batch in one write under a
// lock, so that two programs of one pupil lose none; a line cut short by a full disk stays
// alone on its line. A file that is not a record of this format, or not the user's own, is
// never touched: the record goes on in a new file beside it.
class RecordFile
{
public:
    // Who may read a file the program makes: its owner, or also the folder's group, as the
    // teachers in a class folder.
    enum class Readers { Owner, OwnerAndGroup };

    RecordFile(const QString& path, Readers readers);

    // Where the lines go: the path, or the first free or own file beside it.
    const QString& path() const { return m_path; }

    // Throws FileError with its cause; what was written before stays.
    void append(const QByteArray& lines);
    // Removes the lines written before cutoff, at once for the whole file. Throws FileError.
    void removeLinesBefore(const QDateTime& cutoff);
    // Removes the lines that keep does not keep, at once for the whole file, every other byte as
    // it was; keep gets each line with its line end, the header first. The number removed.
    // Throws FileError.
    int removeLines(const std::function<QList<bool>(const QList<QByteArray>& lines)>& keep);

    // The whole lines of the record at path, in order; none when it is no record.
    static QList<RecordLine> read(const QString& path);

    struct Reading
    {
        QList<RecordLine> lines;
        int damagedLines = 0;
        // Why the file is no record that can be read, in German; empty where it is one.
        QString fault;
    };
    // The lines with what is wrong with the file.
    static Reading readChecked(const QString& path);

private:
    QString m_path;
    Readers m_readers;
};
