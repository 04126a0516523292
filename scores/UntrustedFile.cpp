// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/UntrustedFile.h"

#include "settings/SettingsModel.h"
#include "settings/SettingsRows.h"
#include "storage/GridFile.h"

namespace {

// Each call builds a fresh grid of the given shape, so no cells carry over from an earlier read.
// The cell count that load returns is set aside here, and the row readers alone judge what the
// cells hold.
GridFile loadedGrid(const QString& path, int columns, int rows)
{
    GridFile grid;
    grid.setColumnCount(columns);
    grid.setRowCount(rows);
    grid.fileName = path;
    grid.load();
    return grid;
}

} // namespace

namespace UntrustedFile {

QString readAsSettings(const QString& path)
{
    // The model only receives the rows; the caller gets nothing but the returned fault text.
    SettingsModel model;
    return SettingsRows::read(loadedGrid(path, SettingsGridColumns, SettingsGridRows), model);
}

std::variant<SavedScore, ScoreFault> readAsScore(const QString& path)
{
    return ScoreRows::read(loadedGrid(path, ScoreGridColumns, ScoreGridRows));
}

} // namespace UntrustedFile
