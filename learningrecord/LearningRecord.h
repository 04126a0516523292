// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learningrecord/RecordFile.h"

#include <QString>

#include <vector>

class Dialogs;

// The pupil's learning record as the program keeps it: a line for every judged answer, in the
// record beside the settings and, where the school names a class folder, in the pupil's file
// there too. A run of the program belongs to the pupil whose score file it loads or saves;
// until then to the name it starts with, the login name in the installed program. Writing never
// stops the practice: a failure is reported once per run.
class LearningRecord
{
public:
    struct Setup
    {
        QString ownFile;   // e.g. Lernverlauf.csv beside the settings
        QString classFile; // <class folder>/<login>.csv; empty without a class folder
        QString pupil;     // the name a run starts with; empty for none
        int retentionDays = 365;
    };

    LearningRecord(const Setup& setup, Dialogs& dialogs);

    // A run begins with its start count: lines older than the retention period go.
    void startRun(int run, const QDateTime& now);
    // A score file loaded or saved: its stem names the run from here on, and the lines of the
    // run that have no name yet.
    void nameRun(const QString& scoreFile, const QDateTime& now);
    // Fills in the run and its pupil, and the typical error a wrong answer shows.
    void write(RecordLine answer);
    // The files the lines go to, the own one first.
    QStringList files() const;

private:
    void append(const RecordLine& line);
    void report(const QString& fault);

    std::vector<RecordFile> m_files;
    Dialogs& m_dialogs;
    int m_retentionDays;
    int m_run = 0;
    QString m_pupil;
    bool m_reported = false;
};
