// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/GridFile.h"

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

// Every file starts with four header lines before the cells. load() reads past them without
// checking them, and save() writes HeaderLine followed by the three constant lines.
constexpr int headerLineCount = 4;
// Lines 2 to 4 are constant; they do not record the grid's settings.
constexpr const char* constantHeaderLines[] = {"1", "0", "0"};
// Every line that save() writes ends in CR LF, the last cell included.
constexpr char lineEnd[] = "\r\n";

char upperAscii(char c)
{
    // Only ASCII a to z are folded, so Windows-1252 letters above 127 keep their own byte value
    // even when sorting ignores case.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isBlank(const QString& text)
{
    // Control characters, space and DEL count as blank, and an empty string is blank too.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 32 || c.unicode() == 127; });
}

} // namespace

GridFile::GridFile() : GridFile(Clock::system(), processRandom()) {}

// The cipher's key is chosen here, at construction, from encryptionKey as it stands then.
GridFile::GridFile(Clock& clock, RandomGenerator& random) : m_cipher(clock, random)
{
    // The key is set once, while encryptionKey is still empty.
    m_cipher.setKey(encryptionKey.isEmpty() ? QString::fromLatin1(DefaultGridKey) : encryptionKey);
}

void GridFile::setColumnCount(int count)
{
    resize(count, m_rowCount);
}

void GridFile::setRowCount(int count)
{
    resize(m_colCount, count);
}

void GridFile::resize(int colCount, int rowCount)
{
    // The grid is never smaller than 1×1. The overlapping top-left block is kept, row by row:
    // going from 3×2 to 2×4 keeps columns 0–1 of rows 0–1, and every other cell starts empty.
    colCount = std::max(colCount, 1);
    rowCount = std::max(rowCount, 1);
    std::vector<QString> cells(static_cast<std::size_t>(colCount * rowCount));
    for (int row = 0; row < std::min(rowCount, m_rowCount); ++row) {
        for (int col = 0; col < std::min(colCount, m_colCount); ++col)
            cells[static_cast<std::size_t>(row * colCount + col)] = std::move(cellAt(col, row));
    }
    m_cells = std::move(cells);
    m_colCount = colCount;
    m_rowCount = rowCount;
}

QString GridFile::cell(int col, int row) const
{
    // Out-of-range reads give an empty string, and out-of-range writes in setCell are dropped.
    if (col < 0 || col >= m_colCount || row < 0 || row >= m_rowCount)
        return {};
    return m_cells[static_cast<std::size_t>(row * m_colCount + col)];
}

void GridFile::setCell(int col, int row, const QString& text)
{
    if (col < 0 || col >= m_colCount || row < 0 || row >= m_rowCount)
        return;
    cellAt(col, row) = text;
}

QString GridFile::encipher(const QString& text)
{
    // encipher() and decipher() share one cipher object and set its direction before each run.
    m_cipher.direction = CipherDirection::Encipher;
    m_cipher.setInput(text);
    m_cipher.run();
    return m_cipher.output();
}

QString GridFile::decipher(const QString& text)
{
    m_cipher.direction = CipherDirection::Decipher;
    m_cipher.setInput(text);
    m_cipher.run();
    return m_cipher.output();
}

void GridFile::save()
{
    // An existing read-only file is refused before any text is built. Otherwise the file gets 4 +
    // columns × rows lines, one cell per line in row-major order.
    if (QFile::exists(fileName) && isReadOnly(fileName))
        throw FileError(fileName, QStringLiteral("Zugriff verweigert"));

    QByteArray text = QByteArray(HeaderLine) + lineEnd;
    for (const char* line : constantHeaderLines)
        text += QByteArray(line) + lineEnd;
    for (int row = 0; row < m_rowCount; ++row) {
        for (int col = 0; col < m_colCount; ++col) {
            const QString& value = cellAt(col, row);
            text += toWindows1252(encrypted ? encipher(value) : value) + lineEnd;
        }
    }
    saveFile(fileName, text);
}

int GridFile::load()
{
    requireRegularFile(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(fileName, FileCause::fromSystem(file.errorString()));

    LineReader reader(file);
    QByteArray line;
    // A file that ends within its header throws InvalidGridFileError, and no cell has been touched
    // yet.
    for (int i = 0; i < headerLineCount; ++i) {
        if (reader.atEnd() || !reader.readLine(line))
            throw InvalidGridFileError();
    }
    int filled = 0;
    // Cells fill in row-major order. A short file leaves the remaining cells as they were, not
    // cleared: a 2×3 grid read from 4 cell lines fills rows 0–1, returns 4 and leaves row 2
    // unchanged.
    for (int row = 0; row < m_rowCount && !reader.atEnd(); ++row) {
        for (int col = 0; col < m_colCount && !reader.atEnd(); ++col) {
            if (!reader.readLine(line))
                throw InvalidGridFileError();
            const QString text = fromWindows1252(line);
            cellAt(col, row) = encrypted ? decipher(text) : text;
            ++filled;
        }
    }
    // Lines left over after the last cell throw GridTooSmallError, but the cells already filled
    // stay.
    if (!reader.atEnd())
        throw GridTooSmallError();
    return filled;
}

void GridFile::sortByColumn(int col, bool ascending)
{
    if (col < fixedColumns && !sortByFixedColumn)
        throw FixedColumnSortError();
    m_sortColumn = col;

    // Rows above fixedRows never move, and at least two unfixed rows are needed to sort.
    if (fixedRows < m_rowCount - 1)
        quickSort(col, fixedRows, m_rowCount - 1);

    if (!ascending) {
        // Descending order is the ascending result reversed, so blanksDown applies only to
        // ascending sorts.
        for (int top = fixedRows, bottom = m_rowCount - 1; top < bottom; ++top, --bottom)
            swapRows(top, bottom);
        if (sortedDescending)
            sortedDescending(*this);
        return;
    }
    if (blanksDown)
        moveBlankRowsDown();
    if (sortedAscending)
        sortedAscending(*this);
}

bool GridFile::lessThan(const QString& a, const QString& b) const
{
    // Comparison is by unsigned Windows-1252 byte value, not by locale, and a prefix sorts before
    // the longer text.
    const QByteArray left = toWindows1252(a);
    const QByteArray right = toWindows1252(b);
    const auto byteOf = [this](char c) { return static_cast<unsigned char>(caseSensitive ? c : upperAscii(c)); };
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [&](char x, char y) { return byteOf(x) < byteOf(y); });
}

// Hoare partitioning around the middle row's value. The pivot is copied because swaps move cells.
// The left part is sorted recursively and the right part by the outer loop, which keeps recursion
// on one side.
void GridFile::quickSort(int col, int low, int high)
{
    int i = low;
    do {
        i = low;
        int j = high;
        const QString pivot = cellAt(col, (low + high) / 2);
        do {
            while (lessThan(cellAt(col, i), pivot))
                ++i;
            while (lessThan(pivot, cellAt(col, j)))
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

void GridFile::swapRows(int a, int b)
{
    // Columns before firstSwappedColumn() stay in place when rows swap.
    for (int col = firstSwappedColumn(); col < m_colCount; ++col)
        std::swap(cellAt(col, a), cellAt(col, b));
}

bool GridFile::isBlankRow(int row) const
{
    for (int col = firstSwappedColumn(); col < m_colCount; ++col) {
        if (!isBlank(cell(col, row)))
            return false;
    }
    return true;
}

void GridFile::moveBlankRowsDown()
{
    // This acts only when the first unfixed row is blank. The leading blank block is rotated to
    // the end in order: with fixedRows 1, blank rows 1–2 and filled rows 3–5, the swaps (1,3),
    // (2,4) and (3,5) give filled 3, 4, 5 and then the two blanks.
    if (fixedRows >= m_rowCount || !isBlankRow(fixedRows))
        return;
    int firstFilled = fixedRows + 1;
    while (firstFilled < m_rowCount && isBlankRow(firstFilled))
        ++firstFilled;
    for (int target = fixedRows, source = firstFilled; source < m_rowCount; ++target, ++source)
        swapRows(target, source);
}

void GridFile::beginCellEdit(int col, int row)
{
    m_editing = true;
    m_editStartText = cell(col, row);
}

void GridFile::endCellEdit(int col, int row, const QString& text)
{
    // Without a preceding beginCellEdit() the new text is dropped. The callback fires once, and
    // only when the text differs from what the edit started with.
    if (!m_editing)
        return;
    m_editing = false;
    setCell(col, row, text);
    if (text != m_editStartText && userChangedCell)
        userChangedCell(*this, col, row, text);
}

void configureProgramGrid(GridFile& grid, int colCount, int rowCount)
{
    grid.setColumnCount(colCount);
    grid.setRowCount(rowCount);
    // Program files have no fixed rows, one fixed column and enciphered cells.
    grid.fixedRows = 0;
    grid.fixedColumns = 1;
    grid.encrypted = true;
    grid.encryptionKey = QStringLiteral("MoosTafelQuirlStiftNebelKorbLaternePfa");
}
