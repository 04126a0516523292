// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/LumoStringGrid.h"

#include "platform/Clock.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Windows1252.h"
#include "storage/GridExceptions.h"
#include "storage/LineReader.h"

#include <QFile>

#include <algorithm>

namespace {

// The header line plus the three constant lines; loading skips this many lines without comparing
// their text.
constexpr int headerLineCount = 4;
// Lines 2 to 4 are constant; they do not record the grid's settings.
constexpr const char* constantHeaderLines[] = {"1", "0", "0"};
constexpr char lineEnd[] = "\r\n";

char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Spaces, control characters and DEL count as blank; an empty text is blank too, since all_of
// holds on an empty range.
bool isBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 32 || c.unicode() == 127; });
}

} // namespace

TLumoStringGrid::TLumoStringGrid() : TLumoStringGrid(Clock::system(), processRandom()) {}

TLumoStringGrid::TLumoStringGrid(Clock& clock, RandomGenerator& random) : m_cipher(clock, random)
{
    // The key is set once, while EncryptionKey is still empty.
    m_cipher.setKey(EncryptionKey.isEmpty() ? QString::fromLatin1(DefaultGridKey) : EncryptionKey);
}

void TLumoStringGrid::setColCount(int count)
{
    resize(count, m_rowCount);
}

void TLumoStringGrid::setRowCount(int count)
{
    resize(m_colCount, count);
}

// Sizes are clamped to at least 1. The overlapping block is moved over while cell() still indexes
// with the old ColCount, so the counts change only afterwards. Example: 5x5 to 3x7 keeps columns 0
// to 2 of rows 0 to 4, and rows 5 and 6 start empty.
void TLumoStringGrid::resize(int colCount, int rowCount)
{
    colCount = std::max(colCount, 1);
    rowCount = std::max(rowCount, 1);
    std::vector<QString> cells(static_cast<std::size_t>(colCount * rowCount));
    for (int row = 0; row < std::min(rowCount, m_rowCount); ++row) {
        for (int col = 0; col < std::min(colCount, m_colCount); ++col)
            cells[static_cast<std::size_t>(row * colCount + col)] = std::move(cell(col, row));
    }
    m_cells = std::move(cells);
    m_colCount = colCount;
    m_rowCount = rowCount;
}

QString TLumoStringGrid::Cells(int col, int row) const
{
    if (col < 0 || col >= m_colCount || row < 0 || row >= m_rowCount)
        return {};
    return m_cells[static_cast<std::size_t>(row * m_colCount + col)];
}

void TLumoStringGrid::setCells(int col, int row, const QString& text)
{
    if (col < 0 || col >= m_colCount || row < 0 || row >= m_rowCount)
        return;
    cell(col, row) = text;
}

QString TLumoStringGrid::Encipher(const QString& text)
{
    m_cipher.Action = TActionType::atEncryption;
    m_cipher.setInput(text);
    m_cipher.Execute();
    return m_cipher.Output();
}

QString TLumoStringGrid::Decipher(const QString& text)
{
    m_cipher.Action = TActionType::atDecryption;
    m_cipher.setInput(text);
    m_cipher.Execute();
    return m_cipher.Output();
}

// A read-only target is refused up front. The whole file is then built in memory as CR LF lines,
// header first, and written by saveFile in one call.
void TLumoStringGrid::SaveToFile()
{
    if (QFile::exists(Filename) && isReadOnly(Filename))
        throw FileError(Filename, QStringLiteral("Zugriff verweigert"));

    QByteArray text = QByteArray(HeaderLine) + lineEnd;
    for (const char* line : constantHeaderLines)
        text += QByteArray(line) + lineEnd;
    for (int row = 0; row < m_rowCount; ++row) {
        for (int col = 0; col < m_colCount; ++col) {
            const QString& value = cell(col, row);
            text += toWindows1252(Encryption ? Encipher(value) : value) + lineEnd;
        }
    }
    saveFile(Filename, text);
}

int TLumoStringGrid::LoadFromFile()
{
    requireRegularFile(Filename);
    QFile file(Filename);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(Filename, FileCause::fromSystem(file.errorString()));

    LineReader reader(file);
    QByteArray line;
    // Each of the four header lines must be present and within LineReader's length limit; their
    // content is not checked against HeaderLine.
    for (int i = 0; i < headerLineCount; ++i) {
        if (reader.atEnd() || !reader.readLine(line))
            throw EInvalidFile();
    }
    int filled = 0;
    // Both loops stop quietly when the file runs out, so the count can be short. Example: a grid
    // of 2 columns and 3 rows with four cell lines fills rows 0 and 1, returns 4 and leaves row 2
    // as it was.
    for (int row = 0; row < m_rowCount && !reader.atEnd(); ++row) {
        for (int col = 0; col < m_colCount && !reader.atEnd(); ++col) {
            if (!reader.readLine(line))
                throw EInvalidFile();
            const QString text = fromWindows1252(line);
            cell(col, row) = Encryption ? Decipher(text) : text;
            ++filled;
        }
    }
    // Data left after every cell is filled means the file holds more cells than the grid, reported
    // as ETooSmallGrid; the cells already read stay overwritten.
    if (!reader.atEnd())
        throw ETooSmallGrid();
    return filled;
}

void TLumoStringGrid::SortColumn(int col, bool ascending)
{
    if (col < FixedCols && !SortByFixedCol)
        throw EWrongCol();
    m_sortColumn = col;

    if (FixedRows < m_rowCount - 1)
        quickSort(col, FixedRows, m_rowCount - 1);

    if (!ascending) {
        for (int top = FixedRows, bottom = m_rowCount - 1; top < bottom; ++top, --bottom)
            swapRows(top, bottom);
        if (OnSortedDesc)
            OnSortedDesc(*this);
        return;
    }
    if (BlanksDown)
        moveBlankRowsDown();
    if (OnSortedAsc)
        OnSortedAsc(*this);
}

// Compares unsigned Windows-1252 bytes and folds only a to z when CaseSensitive is off, so "apfel"
// and "Apfel" are then equal and neither is less.
bool TLumoStringGrid::lessThan(const QString& a, const QString& b) const
{
    const QByteArray left = toWindows1252(a);
    const QByteArray right = toWindows1252(b);
    const auto byteOf = [this](char c) { return static_cast<unsigned char>(CaseSensitive ? c : upperAscii(c)); };
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [&](char x, char y) { return byteOf(x) < byteOf(y); });
}

// Hoare-style partition around the middle row's text; the left part recurses and the outer loop
// takes the right part, swapping whole rows.
void TLumoStringGrid::quickSort(int col, int low, int high)
{
    int i = low;
    do {
        i = low;
        int j = high;
        // The pivot is copied, since swapRows moves the cell it was taken from.
        const QString pivot = cell(col, (low + high) / 2);
        do {
            while (lessThan(cell(col, i), pivot))
                ++i;
            while (lessThan(pivot, cell(col, j)))
                --j;
            if (i <= j) {
                if (i != j)
                    swapRows(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (low < j)
            quickSort(col, low, j);
        low = i;
    } while (i < high);
}

// Fixed columns stay in place unless SortByFixedCol is on, so a label column keeps its row
// position while the data rows move.
void TLumoStringGrid::swapRows(int a, int b)
{
    for (int col = firstSwappedColumn(); col < m_colCount; ++col)
        std::swap(cell(col, a), cell(col, b));
}

bool TLumoStringGrid::isBlankRow(int row) const
{
    for (int col = firstSwappedColumn(); col < m_colCount; ++col) {
        if (!isBlank(Cells(col, row)))
            return false;
    }
    return true;
}

// Acts only when the first unfixed row is blank, and then rows from the first filled one shift up
// in order. Example: FixedRows 1, rows 1 and 2 blank, rows 3 and 4 filled: it swaps 1 with 3 and 2
// with 4.
void TLumoStringGrid::moveBlankRowsDown()
{
    if (FixedRows >= m_rowCount || !isBlankRow(FixedRows))
        return;
    int firstFilled = FixedRows + 1;
    while (firstFilled < m_rowCount && isBlankRow(firstFilled))
        ++firstFilled;
    for (int target = FixedRows, source = firstFilled; source < m_rowCount; ++target, ++source)
        swapRows(target, source);
}

void TLumoStringGrid::beginCellEdit(int col, int row)
{
    m_editing = true;
    m_editStartText = Cells(col, row);
}

void TLumoStringGrid::endCellEdit(int col, int row, const QString& text)
{
    // An end without a matching begin is ignored, so a second end for the same edit neither writes
    // nor notifies.
    if (!m_editing)
        return;
    m_editing = false;
    setCells(col, row, text);
    // The cell is written even when unchanged; only a real change fires OnUserChangedCell, with
    // the text as given.
    if (text != m_editStartText && OnUserChangedCell)
        OnUserChangedCell(*this, col, row, text);
}

void configureProgramGrid(TLumoStringGrid& grid, int colCount, int rowCount)
{
    grid.setColCount(colCount);
    grid.setRowCount(rowCount);
    grid.FixedRows = 0;
    grid.FixedCols = 1;
    grid.Encryption = true;
    grid.EncryptionKey = QStringLiteral("MoosTafelQuirlStiftNebelKorbLaternePfa");
}
