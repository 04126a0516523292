// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/Encryp.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Clock;
class RandomGenerator;

// A table of text cells that saves itself to a text file with enciphered cells and loads
// itself back. Nothing in the program shows it, so it is a plain table without a display.
class TLumoStringGrid
{
public:
    using Notification = std::function<void(TLumoStringGrid& sender)>;
    using CellChanged = std::function<void(TLumoStringGrid& sender, int col, int row, const QString& value)>;

    static constexpr auto HeaderLine = "encrypted StringGrid - do not change data!!! (Fabelwerk Ulme)";
    // The key every file of the program is enciphered with.
    static constexpr auto DefaultGridKey = "Wupmarle";

    TLumoStringGrid();
    TLumoStringGrid(Clock& clock, RandomGenerator& random);
    virtual ~TLumoStringGrid() = default;

    int ColCount() const { return m_colCount; }
    int RowCount() const { return m_rowCount; }
    void setColCount(int count);
    void setRowCount(int count);
    int FixedCols = 1;
    int FixedRows = 1;

    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);

    Notification OnSortedAsc;
    Notification OnSortedDesc;
    CellChanged OnUserChangedCell;
    bool CaseSensitive = false;
    bool SortByFixedCol = false;
    bool BlanksDown = true;
    QString Filename = QStringLiteral("TLumoStringGrid.txt");
    bool Encryption = true;
    // Kept by the grid only: the cipher got its key when the grid was made.
    QString EncryptionKey;

    int sortColumn() const { return m_sortColumn; }

    QString Encipher(const QString& text);
    QString Decipher(const QString& text);

    // Both throw FileError; loading also EInvalidFile, ETooSmallGrid and ConversionError.
    // A failed save leaves the file as it was.
    void SaveToFile();
    // Returns how many cells the file filled, row by row; a file that ends early leaves the
    // remaining cells as they were.
    int LoadFromFile();

    // Throws EWrongCol for a fixed column unless SortByFixedCol is on.
    virtual void SortColumn(int col, bool ascending);

    // The in-place editor reports the start and the end of editing a cell here.
    void beginCellEdit(int col, int row);
    void endCellEdit(int col, int row, const QString& text);

private:
    QString& cell(int col, int row) { return m_cells[static_cast<std::size_t>(row * m_colCount + col)]; }
    void resize(int colCount, int rowCount);
    int firstSwappedColumn() const { return SortByFixedCol ? 0 : FixedCols; }
    bool lessThan(const QString& a, const QString& b) const;
    void quickSort(int col, int low, int high);
    void swapRows(int a, int b);
    bool isBlankRow(int row) const;
    void moveBlankRowsDown();

    int m_colCount = 5;
    int m_rowCount = 5;
    std::vector<QString> m_cells = std::vector<QString>(25);
    int m_sortColumn = 0;
    TZefEncryption m_cipher;
    bool m_editing = false;
    QString m_editStartText;
};

// The program's grids, for settings and for scores, are configured alike: no fixed rows, one
// fixed column, cells enciphered, and the program's key (which does not reach the cipher).
void configureProgramGrid(TLumoStringGrid& grid, int colCount, int rowCount);
