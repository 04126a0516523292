// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"
#include "scores/ScoreRows.h"
#include "storage/GridFile.h"

#include <optional>

class Dialogs;
struct FileDialogRequest;

// Score files: the score grid and the steps of saving a score to a file the pupil named and
// loading it back.
class ScoreFile
{
public:
    // The clock gives the date of the file and times its cipher.
    explicit ScoreFile(Dialogs& dialogs, Clock& clock = Clock::system());

    static FileDialogRequest saveDialog();
    static FileDialogRequest openDialog();

    // Replaces a score file without a question; any other file is refused with a box and kept.
    // Throws FileError; a failed save leaves an existing file as it was.
    void save(const QString& path, const SavedScore& values);
    // The file's values, or none after a refusal, whose box has been shown: every way a file
    // fails to be a score file is refused alike. A file that cannot be read (FileError) is
    // thrown on to the general error handler.
    std::optional<SavedScore> load(const QString& path);
    // After a good load: deletes the file and tells whether it could. A file without write
    // permission stays.
    void remove(const QString& path);

    // The pupil names the file in the save dialog; a cancel saves nothing. The file saved;
    // empty after a cancel.
    QString saveToChosenFile(const SavedScore& values);

    const GridFile& grid() const { return m_grid; }

private:
    bool holdsScore(const QString& path);

    Dialogs& m_dialogs;
    Clock& m_clock;
    GridFile m_grid;
};
