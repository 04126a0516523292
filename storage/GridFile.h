// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/StringCipher.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Clock;
class RandomGenerator;

// A table of text cells that saves itself to a text file with enciphered cells and loads
// itself back. Nothing in the program shows it, so it is a plain table without a display.
class GridFile
{
public:
    using Notification = std::function<void(GridFile& sender)>;
    using CellChanged = std::function<void(GridFile& sender, int col, int row, const QString& value)>;

    static constexpr auto HeaderLine = "encrypted StringGrid - do not change data!!! (Fabelwerk Ulme)";
    // The key every file of the program is enciphered with.
    static constexpr auto DefaultGridKey = "Wupmarle";

    GridFile();
    GridFile(Clock& clock, RandomGenerator& random);
    virtual ~GridFile() = default;

    int columnCount() const { return m_colCount; }
    int rowCount() const { return m_rowCount; }
    void setColumnCount(int count);
    void setRowCount(int count);
    int fixedColumns = 1;
    int fixedRows = 1;

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    Notification sortedAscending;
    Notification sortedDescending;
    CellChanged userChangedCell;
    bool caseSensitive = false;
    bool sortByFixedColumn = false;
    bool blanksDown = true;
    QString fileName = QStringLiteral("grid.txt");
    bool encrypted = true;
    // Kept by the grid only: the cipher got its key when the grid was made.
    QString encryptionKey;

    int sortedColumn() const { return m_sortColumn; }

    QString encipher(const QString& text);
    QString decipher(const QString& text);

    // Both throw FileError; loading also InvalidGridFileError, GridTooSmallError and ConversionError.
    // A failed save leaves the file as it was.
    void save();
    // Returns how many cells the file filled, row by row; a file that ends early leaves the
    // remaining cells as they were.
    int load();

    // Throws FixedColumnSortError for a fixed column unless sortByFixedColumn is on.
    virtual void sortByColumn(int col, bool ascending);

    // The in-place editor reports the start and the end of editing a cell here.
    void beginCellEdit(int col, int row);
    void endCellEdit(int col, int row, const QString& text);

private:
    QString& cellAt(int col, int row) { return m_cells[static_cast<std::size_t>(row * m_colCount + col)]; }
    void resize(int colCount, int rowCount);
    int firstSwappedColumn() const { return sortByFixedColumn ? 0 : fixedColumns; }
    bool lessThan(const QString& a, const QString& b) const;
    void quickSort(int col, int low, int high);
    void swapRows(int a, int b);
    bool isBlankRow(int row) const;
    void moveBlankRowsDown();

    int m_colCount = 5;
    int m_rowCount = 5;
    std::vector<QString> m_cells = std::vector<QString>(25);
    int m_sortColumn = 0;
    StringCipher m_cipher;
    bool m_editing = false;
    QString m_editStartText;
};

// The program's grids, for settings and for scores, are configured alike: no fixed rows, one
// fixed column, cells enciphered, and the program's key (which does not reach the cipher).
void configureProgramGrid(GridFile& grid, int colCount, int rowCount);
