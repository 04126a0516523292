// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Exceptions.h"
#include "platform/Random.h"
#include "storage/GridExceptions.h"
#include "storage/GridFile.h"
#include "tests/support/AsUser.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Configured as the program's settings grid.
std::unique_ptr<GridFile> settingsGrid(Clock& clock, RandomGenerator& random)
{
    // The grid gets the test's clock and generator, so each grid built here draws its start values
    // from the same generator.
    auto grid = std::make_unique<GridFile>(clock, random);
    grid->setColumnCount(2);
    // Two columns by 112 rows make 224 cells, each written as one line after the four header
    // lines.
    grid->setRowCount(112);
    grid->fixedRows = 0;
    grid->encryptionKey = QStringLiteral("MoosTafelQuirlStiftNebelKorbLaternePfa");
    grid->fileName = QStringLiteral("Quendorla.ini");
    return grid;
}

// Each cell gets "prefix col/row", so a value shows which fill and which cell it came from, e.g.
// "alt 1/111" for the last cell.
void fill(GridFile& grid, const QString& prefix)
{
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int col = 0; col < grid.columnCount(); ++col)
            grid.setCell(col, row, QStringLiteral("%1 %2/%3").arg(prefix).arg(col).arg(row));
    }
}

// Puts the terminator after every line, CRLF unless given, so the result looks like a saved file.
QByteArray lines(const QList<QByteArray>& list, const QByteArray& end = "\r\n")
{
    QByteArray text;
    for (const QByteArray& line : list)
        text += line + end;
    return text;
}

struct stat fileStatus(const QString& name)
{
    // Zero-initialised, so a failed stat leaves every field zero.
    struct stat status{};
    ::stat(QFile::encodeName(name).constData(), &status);
    return status;
}

// Saves the grid as the user who owns the file: root may write anywhere, so only an ordinary
// user shows what a locked folder does.
bool saveAsFileOwner(GridFile& grid)
{
    const struct stat owner = fileStatus(grid.fileName);
    // A FileError becomes false, so the caller can unlock the folder before its check fails.
    const auto save = [&grid] {
        try {
            grid.save();
            return true;
        } catch (const FileError&) {
            return false;
        }
    };
    // When the owner differs from the effective user, the save is handed to asUser with the
    // owner's user and group ids.
    return owner.st_uid == ::geteuid() ? save() : asUser(owner.st_uid, owner.st_gid, save);
}

// The header save writes before the cells: a title line and the lines "1", "0", "0"; cells start
// at line index 4.
const QList<QByteArray> header = {"encrypted StringGrid - do not change data!!! (Fabelwerk Ulme)", "1", "0", "0"};

} // namespace

class GridFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, so every test gets its own
    // temporary folder.
    void init() { m_folder = std::make_unique<TempFolder>(); }
    void cleanup() { m_folder.reset(); }

    void settingsSizedGridWrites228CrLfLines()
    {
        auto grid = settingsGrid(m_clock, m_random);
        fill(*grid, QStringLiteral("Zelle"));
        grid->save();

        const QByteArray bytes = readBytes(QStringLiteral("Quendorla.ini"));
        QVERIFY(bytes.endsWith("\r\n"));
        // Dropping the last '\n' keeps an empty piece out of the split, leaving 4 + 224 = 228
        // lines that each still end in '\r'.
        const QList<QByteArray> fileLines = bytes.chopped(1).split('\n');
        QCOMPARE(fileLines.size(), 228);
        for (const QByteArray& line : fileLines)
            QVERIFY(line.endsWith('\r'));
        QCOMPARE(fileLines.mid(0, 4), (QList<QByteArray>{header[0] + '\r', "1\r", "0\r", "0\r"}));
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{QStringLiteral("Quendorla.ini")}); // no leftovers
    }

    void encipheredCellHasTwoDigitsPerByteAfterTheStart()
    {
        auto grid = settingsGrid(m_clock, m_random);
        grid->setCell(1, 1, QStringLiteral("TRUE"));
        grid->save();
        const QList<QByteArray> fileLines = readBytes(grid->fileName).split('\n');
        const QByteArray cell = fileLines[4 + 2 * 1 + 1].chopped(1);
        // Ten digits: two for the start value and two for each of the four bytes of TRUE.
        QCOMPARE(cell.size(), 10);
        QVERIFY(QByteArray::fromHex(cell).toHex() == cell); // lowercase hexadecimal
        // Cell (0, 0) was never set, and it is written without start-value digits.
        QCOMPARE(fileLines[4].chopped(1), QByteArray()); // an empty cell is an empty line
    }

    void cellsRoundTripInBothModes_data()
    {
        QTest::addColumn<bool>("encryption");
        QTest::newRow("enciphered") << true;
        QTest::newRow("plain") << false;
    }

    void cellsRoundTripInBothModes()
    {
        QFETCH(bool, encryption);
        auto written = settingsGrid(m_clock, m_random);
        written->encrypted = encryption;
        // Umlaut, euro sign and ß all exist in Windows-1252, so the plain mode is tested beyond
        // ASCII.
        fill(*written, QStringLiteral("gelöst € Straße"));
        written->setCell(0, 5, QString());
        // An empty cell and a trailing space must both come back unchanged.
        written->setCell(1, 5, QStringLiteral("Passwört mit Leerzeichen "));
        written->save();

        auto read = settingsGrid(m_clock, m_random);
        read->encrypted = encryption;
        // load returns the number of cell lines read, here all 224.
        QCOMPARE(read->load(), 2 * 112);
        for (int row = 0; row < 112; ++row) {
            for (int col = 0; col < 2; ++col)
                QCOMPARE(read->cell(col, row), written->cell(col, row));
        }
    }

    void plainFileHoldsWindows1252()
    {
        auto grid = settingsGrid(m_clock, m_random);
        grid->encrypted = false;
        grid->setCell(0, 0, QStringLiteral("gelöst"));
        grid->save();
        // In the plain file 'ö' is the single byte 0xf6.
        QVERIFY(readBytes(grid->fileName).contains(QByteArray("gel\xf6st\r\n")));
    }

    void fileEndingInTheHeaderIsInvalid_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("three lines") << lines(header.mid(0, 3));
    }

    void fileEndingInTheHeaderIsInvalid()
    {
        QFETCH(QByteArray, content);
        writeBytes(QStringLiteral("Quendorla.ini"), content);
        auto grid = settingsGrid(m_clock, m_random);
        try {
            grid->load();
            // QFAIL is reached only if load returns normally.
            QFAIL("loaded");
        } catch (const InvalidGridFileError& error) {
            QCOMPARE(error.message(), QStringLiteral("Invalid file. Program cannot read data"));
        }
    }

    void headerOnlyFileChangesNoCell()
    {
        writeBytes(QStringLiteral("Quendorla.ini"), lines(header));
        auto grid = settingsGrid(m_clock, m_random);
        fill(*grid, QStringLiteral("alt"));
        // With no cell lines load reports 0 and every cell keeps its earlier value.
        QCOMPARE(grid->load(), 0);
        QCOMPARE(grid->cell(0, 0), QStringLiteral("alt 0/0"));
        QCOMPARE(grid->cell(1, 111), QStringLiteral("alt 1/111"));
    }

    void oneLineTooManyFillsEveryCellThenFails()
    {
        auto grid = settingsGrid(m_clock, m_random);
        grid->encrypted = false;
        fill(*grid, QStringLiteral("neu"));
        grid->save();
        QFile file(grid->fileName);
        QVERIFY(file.open(QIODevice::Append));
        // The extra line makes 225 cell lines for 224 cells.
        file.write("zu viel\r\n");
        file.close();

        fill(*grid, QStringLiteral("alt"));
        try {
            grid->load();
            QFAIL("loaded");
        } catch (const GridTooSmallError& error) {
            QCOMPARE(error.message(), QStringLiteral("Grid too small. Could not load all data"));
        }
        // Cells read before the failure stay set; the last cell holds the new value, so all 224
        // were filled before the extra line raised.
        QCOMPARE(grid->cell(0, 0), QStringLiteral("neu 0/0"));
        QCOMPARE(grid->cell(1, 111), QStringLiteral("neu 1/111"));
    }

    void truncatedFileKeepsTheLaterCells()
    {
        writeBytes(QStringLiteral("Quendorla.ini"), lines(header + QList<QByteArray>{"a", "b", "c"}));
        auto grid = settingsGrid(m_clock, m_random);
        grid->encrypted = false;
        fill(*grid, QStringLiteral("alt"));
        // The three lines fill (0, 0), (1, 0) and (0, 1) in that order, and later cells are not
        // cleared.
        QCOMPARE(grid->load(), 3);
        QCOMPARE(grid->cell(0, 0), QStringLiteral("a"));
        QCOMPARE(grid->cell(1, 0), QStringLiteral("b"));
        QCOMPARE(grid->cell(0, 1), QStringLiteral("c"));
        QCOMPARE(grid->cell(1, 1), QStringLiteral("alt 1/1"));
    }

    void plainFileReadWithEncryptionFailsAtTheFirstCell()
    {
        auto grid = settingsGrid(m_clock, m_random);
        grid->encrypted = false;
        fill(*grid, QStringLiteral("klar"));
        grid->setCell(0, 0, QString());
        // These are the digits of TRUE enciphered under the cipher test's key, so the reader takes
        // this line as a valid cell.
        grid->setCell(1, 0, QStringLiteral("3cc76fb494")); // happens to be hexadecimal
        grid->save();

        auto reader = settingsGrid(m_clock, m_random);
        fill(*reader, QStringLiteral("alt"));
        // The reader stays in the enciphered mode: the empty line and the hex line pass, and "klar
        // 0/1" raises.
        QVERIFY_THROWS_EXCEPTION(ConversionError, reader->load());
        QCOMPARE(reader->cell(0, 0), QString());
        QCOMPARE(reader->cell(1, 0), QStringLiteral("TRUE"));
        // The failing cell (0, 1) keeps its old value, like every cell after it.
        QCOMPARE(reader->cell(0, 1), QStringLiteral("alt 0/1"));
    }

    void editedHeaderDoesNotMatter()
    {
        auto grid = settingsGrid(m_clock, m_random);
        fill(*grid, QStringLiteral("Wert"));
        grid->save();
        QByteArray bytes = readBytes(grid->fileName);
        bytes.replace(0, header[0].size(), "von Hand geaendert");
        // Only the header can match: a non-empty enciphered cell has at least four digits, so
        // single-character lines occur only in the header.
        bytes.replace("\r\n1\r\n0\r\n0\r\n", "\r\nx\r\ny\r\nz\r\n");
        writeBytes(grid->fileName, bytes);

        auto reader = settingsGrid(m_clock, m_random);
        reader->load();
        QCOMPARE(reader->cell(1, 111), QStringLiteral("Wert 1/111"));
    }

    void anyLineEndIsAccepted_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
    }

    void anyLineEndIsAccepted()
    {
        QFETCH(QByteArray, end);
        auto grid = settingsGrid(m_clock, m_random);
        fill(*grid, QStringLiteral("Zeile"));
        grid->save();
        QByteArray bytes = readBytes(grid->fileName);
        // Every CRLF becomes a lone LF or a lone CR, and the cells must still split correctly.
        bytes.replace("\r\n", end);
        writeBytes(grid->fileName, bytes);

        auto reader = settingsGrid(m_clock, m_random);
        reader->load();
        QCOMPARE(reader->cell(0, 0), QStringLiteral("Zeile 0/0"));
        QCOMPARE(reader->cell(1, 111), QStringLiteral("Zeile 1/111"));
    }

    void overlongLineIsAnInvalidFile()
    {
        // One byte over 1024 × 1024 = 1,048,576 is rejected; the second load shows a line of
        // exactly that length is read.
        writeBytes(QStringLiteral("Quendorla.ini"), lines(header + QList<QByteArray>{QByteArray(1024 * 1024 + 1, 'a')}));
        auto grid = settingsGrid(m_clock, m_random);
        // Plain mode, so the line is read as text and only its length decides.
        grid->encrypted = false;
        QVERIFY_THROWS_EXCEPTION(InvalidGridFileError, grid->load());

        writeBytes(QStringLiteral("Quendorla.ini"), lines(header + QList<QByteArray>{QByteArray(1024 * 1024, 'a')}));
        grid->load();
        QCOMPARE(grid->cell(0, 0).size(), 1024 * 1024);
    }

    void missingFileIsAFileError()
    {
        auto grid = settingsGrid(m_clock, m_random);
        try {
            grid->load();
            QFAIL("loaded");
        } catch (const FileError& error) {
            // The error message has to name the file.
            QVERIFY(error.message().contains(QStringLiteral("Quendorla.ini")));
        }
    }

    void failedSaveLeavesTheOldFileIntact()
    {
        auto grid = settingsGrid(m_clock, m_random);
        fill(*grid, QStringLiteral("alt"));
        grid->save();
        const QByteArray before = readBytes(grid->fileName);
        // Read-only for everyone; the save below must fail and leave the bytes as they were.
        QVERIFY(QFile::setPermissions(grid->fileName, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        fill(*grid, QStringLiteral("neu"));
        QVERIFY_THROWS_EXCEPTION(FileError, grid->save());
        QCOMPARE(readBytes(grid->fileName), before);

        // A path into a folder that does not exist must fail with FileError as well.
        grid->fileName = QStringLiteral("kein/Ordner/Quendorla.ini");
        QVERIFY_THROWS_EXCEPTION(FileError, grid->save());
    }

    void saveThatFailsHalfWayLeavesTheOldFileIntact()
    {
        auto grid = settingsGrid(m_clock, m_random);
        fill(*grid, QStringLiteral("alt"));
        grid->save();
        const QByteArray before = readBytes(grid->fileName);

        // Files may grow to 1000 bytes only: the write stops half-way, as on a full disk.
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        // Ignoring SIGXFSZ turns a write past the limit into a failed write instead of ending the
        // process.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        small.rlim_cur = 1000;
        // The full file is far larger: each of the 224 "neu" cells enciphers to at least sixteen
        // digits.
        setrlimit(RLIMIT_FSIZE, &small);
        fill(*grid, QStringLiteral("neu"));
        bool failed = false;
        try {
            grid->save();
        } catch (const FileError&) {
            failed = true;
        }
        // Limit and handler are restored before any check, since a failing QVERIFY returns from
        // the function and would leave them set for later tests.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(failed);
        QCOMPARE(readBytes(grid->fileName), before);
        // No temporary file may remain after the failed save.
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{QStringLiteral("Quendorla.ini")});
    }

    void saveKeepsOwnerAndPermissions_data()
    {
        QTest::addColumn<bool>("folderLocked");
        QTest::addColumn<bool>("othersFile");
        QTest::addColumn<bool>("replaced");
        // Replaced means the saved file has a new inode; in place means it keeps the old one.
        QTest::newRow("own file in a writable folder: replaced") << false << false << true;
        QTest::newRow("folder locked, file writable: in place") << true << false << false;
        QTest::newRow("another user's file: in place") << false << true << false;
    }

    // A shared classroom install: the file in a folder the pupil's account cannot change, or a
    // file that belongs to another account.
    void saveKeepsOwnerAndPermissions()
    {
        QFETCH(bool, folderLocked);
        QFETCH(bool, othersFile);
        QFETCH(bool, replaced);
        const passwd* nobody = ::getpwnam("nobody");
        const bool root = ::geteuid() == 0;
        // Root may write anywhere: a locked folder is shown by an ordinary user saving.
        const bool giveAway = othersFile || (folderLocked && root);
        if (giveAway && (!root || !nobody))
            QSKIP("only root can give a file to another user");

        auto grid = settingsGrid(m_clock, m_random);
        fill(*grid, QStringLiteral("alt"));
        grid->save();
        const QByteArray folder = QFile::encodeName(QDir::currentPath());
        const QByteArray file = QFile::encodeName(grid->fileName);
        // A set mode makes the comparison after saving show whether the save kept it.
        QCOMPARE(::chmod(file.constData(), 0640), 0);
        if (giveAway) {
            QCOMPARE(::chown(file.constData(), nobody->pw_uid, nobody->pw_gid), 0);
            QCOMPARE(::chmod(file.constData(), 0660), 0);
            QCOMPARE(::chmod(folder.constData(), 0755), 0); // the other user may enter, not add
        } else if (folderLocked) {
            QCOMPARE(::chmod(folder.constData(), 0555), 0);
        }
        const struct stat before = fileStatus(grid->fileName);

        fill(*grid, QStringLiteral("neu"));
        // For a locked folder the save runs as the file's owner; otherwise as the test's own user.
        const bool saved = folderLocked ? saveAsFileOwner(*grid) : (grid->save(), true);
        ::chmod(folder.constData(), 0700);

        // The folder was made writable again before this check, so TempFolder can remove it even
        // when the check fails.
        QVERIFY(saved);
        const struct stat after = fileStatus(grid->fileName);
        // Only a replaced file has a new inode; owner, group and mode must match in every row.
        QCOMPARE(after.st_ino != before.st_ino, replaced);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
        // Reloading shows the new values reached the file.
        grid->load();
        QCOMPARE(grid->cell(1, 111), QStringLiteral("neu 1/111"));
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{QStringLiteral("Quendorla.ini")});
    }

    void encryptionKeyDoesNotReachTheCipher()
    {
        auto grid = settingsGrid(m_clock, m_random); // encryptionKey set after construction
        grid->setCell(1, 0, QStringLiteral("Version 1.0"));
        grid->save();
        const QByteArray cell = readBytes(grid->fileName).split('\n')[5].chopped(1);
        // The cell deciphers under the cipher test's key rather than under the grid's
        // encryptionKey.
        QCOMPARE(StringCipher::decipher(QString::fromLatin1(cell), "Wupmarle"), QByteArray("Version 1.0"));
    }

private:
    // Held by pointer so init and cleanup can create and drop a folder for each test.
    std::unique_ptr<TempFolder> m_folder;
    FakeClock m_clock;
    // Shared by every grid a test builds through settingsGrid.
    RandomGenerator m_random;
};

QTEST_MAIN(GridFileTest)

#include "GridFileTest.moc"
