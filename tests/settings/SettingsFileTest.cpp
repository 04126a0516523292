// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "settings/Presets.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRows.h"
#include "storage/GridExceptions.h"
#include "tests/support/AsUser.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/PlantedPipe.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

// The name is relative, so the helpers, SettingsFile and the permission calls here all work on the
// file in the current folder.
const QString fileName = QStringLiteral("Quendorla.ini");

QByteArray fileBytes()
{
    QFile file(fileName);
    // A missing or unreadable file gives an empty array, so before and after comparisons still
    // run.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QByteArray& bytes)
{
    QFile file(fileName);
    // When QVERIFY fails inside this void helper, it returns only from the helper. The calling
    // test is marked as failed but goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A model in which every field differs from a fresh one.
SettingsModel everyFieldSet()
{
    // The preset fills the bars, and the single changes below move one cell of bar 4 and one of
    // bar 8 away from it. A round trip that lost any field would then show up.
    SettingsModel model;
    applyPreset(model, Preset::GeneralExercises);
    model.bars[4].points[0] = false;
    model.bars[8].points[99] = false;
    model.allowAddition[6] = false;
    model.allowSubtraction[2] = false;
    model.sound = true;
    model.pointDeduction = true;
    model.passwordProtected = true;
    model.password = QStringLiteral("Frösche über Brücken");
    // 4711 reappears as the text in cell (1, 5) of the written grid.
    model.startCount = 4711;
    return model;
}

} // namespace

class SettingsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets a new temporary folder, and the recorded message boxes are cleared, so
        // the box counts in every test start at zero.
        m_folder = std::make_unique<TempFolder>();
        m_dialogs.boxes.clear();
    }
    // Resetting the pointer removes the folder after each test, together with any file, pipe or
    // seal left in it.
    void cleanup() { m_folder.reset(); }

    void textToBoolIsTrueOnlyForTRUE_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        // Only the exact text TRUE reads as true. Other letter case, FALSE, an empty cell or a
        // trailing blank all read as false.
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("True") << "True" << false;
        QTest::newRow("FALSE") << "FALSE" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank after") << "TRUE " << false;
    }

    void textToBoolIsTrueOnlyForTRUE()
    {
        QFETCH(QString, text);
        QFETCH(bool, value);
        QCOMPARE(textToBool(text), value);
        // Writing always gives upper case, so whatever a file held, a value written back reads as
        // TRUE or FALSE.
        QCOMPARE(boolToText(value), value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    }

    void everyFieldRoundTrips()
    {
        SettingsModel written = everyFieldSet();
        save(written);
        // Neither the save nor the load may show a box. A message would mean a fault even if the
        // values matched.
        QVERIFY(m_dialogs.boxes.isEmpty());

        SettingsModel read;
        SettingsFile settingsFile(read, m_dialogs);
        QVERIFY(settingsFile.loadSettings());
        QVERIFY(read == written);
        QVERIFY(m_dialogs.boxes.isEmpty());
    }

    void rowLayoutIsAsTeachersFilesHaveIt()
    {
        SettingsModel model = everyFieldSet();
        model.passwordProtected = false; // the password is written all the same
        SettingsFile settingsFile(model, m_dialogs);
        save(model);
        // grid() is a reference taken before the load and read after it, so the cells checked
        // below are the ones loadSettings just filled from the saved file.
        const GridFile& grid = settingsFile.grid();
        settingsFile.loadSettings();
        // Cells are addressed as (column, row). Row 0 holds the signature and the version, row 5
        // the start count with its label.
        QCOMPARE(grid.cell(0, 0), QStringLiteral("Fabelwerk Ulme"));
        QCOMPARE(grid.cell(1, 0), QStringLiteral("Version 1.0"));
        QCOMPARE(grid.cell(0, 5), QStringLiteral("Anzahl der Programmstarts"));
        QCOMPARE(grid.cell(1, 4), QStringLiteral("Frösche über Brücken"));
        QCOMPARE(grid.cell(1, 5), QStringLiteral("4711"));
        QCOMPARE(grid.cell(0, 11), QStringLiteral("FALSE")); // AllowAdd[6]
        QCOMPARE(grid.cell(1, 7), QStringLiteral("FALSE"));  // AllowSub[2]
        // The point rows start at row 12, one row per point, so point 100 is row 111. Column 0
        // holds the aid digits and column 1 the six level digits.
        QCOMPARE(grid.cell(0, 12), QStringLiteral("111"));
        QCOMPARE(grid.cell(1, 12), QStringLiteral("001000")); // point 1: level 3 only
        QCOMPARE(grid.cell(1, 111), QStringLiteral("000000"));
    }

    void passwordIsReadOnlyWhenProtectionIsOn()
    {
        SettingsModel written = everyFieldSet();
        written.passwordProtected = false;
        save(written);
        SettingsModel read;
        // The password read from an unprotected file is cleared, not left at the model's earlier
        // value, even though the file holds a password.
        read.password = QStringLiteral("vorher");
        SettingsFile settingsFile(read, m_dialogs);
        QVERIFY(settingsFile.loadSettings());
        QVERIFY(!read.passwordProtected);
        QCOMPARE(read.password, QString());
    }

    void faultyFilesGiveTheirFatalMessage_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("message");
        const QString prefix = QStringLiteral("Fataler Fehler: Einstellungs-Datei \"Quendorla.ini\" ");
        QTest::newRow("signature case") << 0 << 0 << "fabelwerk ulme" << prefix + "enthält falsche Daten!";
        QTest::newRow("version") << 1 << 0 << "Version 1.1" << prefix + "enthält falsche Versionsnummer!";
        // The message names the first digit that fails. The level digits map to BitBar[3] to
        // BitBar[8], so the 'x' in place of level 2 is BitBar[4], and point 1 is points[0].
        QTest::newRow("level 2 at point 1") << 1 << 12 << "0x0000" << prefix + "enthält falsche Daten! (BitBar[4].points[0])";
        // Row 20 is point 9, so points[8]. The aid digits map to BitBar[0] to BitBar[2], and "11"
        // lacks the third digit, BitBar[2].
        QTest::newRow("short aid row") << 0 << 20 << "11" << prefix + "enthält falsche Daten! (BitBar[2].points[8])";
        // Row 111 is point 100, so points[99]. An empty cell already lacks level 1, which is
        // BitBar[3].
        QTest::newRow("empty level row") << 1 << 111 << "" << prefix + "enthält falsche Daten! (BitBar[3].points[99])";
    }

    void faultyFilesGiveTheirFatalMessage()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, cell);
        QFETCH(QString, message);
        // writeFileWithCell builds a valid file and changes this one cell, so the cell under test
        // is the only fault the load can meet.
        writeFileWithCell(col, row, cell);
        const QByteArray before = fileBytes();

        SettingsModel model;
        SettingsFile settingsFile(model, m_dialogs);
        QVERIFY(!settingsFile.loadSettings());
        QCOMPARE(m_dialogs.texts(), QStringList{message});
        // Data faults are shown as an error box and loadSettings returns false. They are not
        // thrown.
        QCOMPARE(m_dialogs.boxes.constFirst().kind, MessageKind::Error);
        // A failed load leaves the file byte for byte as it was; it is never rewritten or
        // repaired.
        QCOMPARE(fileBytes(), before);
    }

    void missingFileIsFatal()
    {
        SettingsModel model;
        SettingsFile settingsFile(model, m_dialogs);
        QVERIFY(!settingsFile.loadSettings());
        QCOMPARE(m_dialogs.texts(),
                 QStringList{"Fataler Fehler: Einstellungs-Datei \"Quendorla.ini\" nicht gefunden!"});
        // The missing file is reported but not created.
        QVERIFY(!QFile::exists(fileName));
    }

    void headerOnlyFileFailsTheSignatureCheckOnAFreshGrid()
    {
        save(everyFieldSet());
        // The file is cut right after the first "\r\n0\r\n0\r\n". The +8 is that sequence's own
        // length, so the sequence stays and nothing after it does.
        writeBytes(fileBytes().left(fileBytes().indexOf("\r\n0\r\n0\r\n") + 8));
        SettingsModel model;
        SettingsFile fresh(model, m_dialogs);
        QVERIFY(!fresh.loadSettings());
        QVERIFY(m_dialogs.texts().constFirst().endsWith(QStringLiteral("enthält falsche Daten!")));
    }

    void truncatedFileIsFatalAndStaysAsItWas()
    {
        save(everyFieldSet());
        // Half of a saved file still gets through the header. It fails at a point row, and exactly
        // one box names that BitBar cell.
        writeBytes(fileBytes().left(fileBytes().size() / 2));
        const QByteArray before = fileBytes();
        SettingsModel model;
        SettingsFile fresh(model, m_dialogs);
        QVERIFY(!fresh.loadSettings());
        QCOMPARE(m_dialogs.boxes.size(), 1);
        QVERIFY(m_dialogs.texts().constFirst().contains(QStringLiteral("enthält falsche Daten! (BitBar[")));
        QCOMPARE(fileBytes(), before);
    }

    // The grid's English texts and a cell that is no number say nothing to a teacher.
    void brokenFilesShowTheSettingsFilesOwnBox()
    {
        save(everyFieldSet());
        const QByteArray valid = fileBytes();
        SettingsModel model;
        // One SettingsFile loads four broken files in turn. The boxes pile up in order, and each
        // must be the same generic message, not the grid's own text.
        SettingsFile settingsFile(model, m_dialogs);
        const QString wrongData = QStringLiteral("Fataler Fehler: Einstellungs-Datei \"Quendorla.ini\" enthält falsche Daten!");

        // The four breaks are: an extra cell after the end, the last 8 bytes replaced by "zz",
        // only the first 20 bytes, and a start count that is no number.
        writeBytes(valid + "3c\r\n");
        QVERIFY(!settingsFile.loadSettings());
        writeBytes(valid.left(valid.size() - 8) + "zz\r\n");
        QVERIFY(!settingsFile.loadSettings());
        writeBytes(valid.left(20));
        QVERIFY(!settingsFile.loadSettings());
        writeFileWithCell(1, 5, QStringLiteral("viele"));
        QVERIFY(!settingsFile.loadSettings());
        QCOMPARE(m_dialogs.texts(), QStringList(4, wrongData));
    }

    void aFileThatCannotBeReadGoesToTheErrorHandlerInGerman()
    {
        // A named pipe stands where the file should be. It is not a regular file, and opening one
        // for reading can wait for a writer.
        const PlantedPipe pipe(fileName);
        QVERIFY(pipe.made());
        SettingsModel model;
        SettingsFile settingsFile(model, m_dialogs);
        try {
            settingsFile.loadSettings();
            QFAIL("a pipe was read as settings");
        } catch (const FileError& error) {
            // An input or output fault is thrown as FileError with a German text, while the data
            // faults above become boxes.
            QCOMPARE(error.message(), QStringLiteral("Ein-/Ausgabefehler bei der Datei \"Quendorla.ini\": keine gewöhnliche Datei"));
        }
        // The pipe must be rejected without being opened at all.
        QVERIFY(!pipe.wasOpened());
    }

    // The packaged program tells its own writes from a file put in place from outside.
    void sealedSavesShowAFileChangedOutside()
    {
        SettingsModel model = everyFieldSet();
        save(model);
        // save() does not call sealEachSave, so its file has no seal until the static seal() is
        // called on it.
        QVERIFY(!SettingsFile::isSealed(fileName)); // written without a seal
        SettingsFile::seal(fileName);
        QVERIFY(SettingsFile::isSealed(fileName));

        SettingsFile settingsFile(model, m_dialogs);
        // With sealEachSave on, saveSettings seals the file again after writing it. That keeps the
        // changed start count sealed.
        settingsFile.sealEachSave();
        QVERIFY(settingsFile.loadSettings());
        model.startCount += 1;
        QVERIFY(settingsFile.saveSettings());
        QVERIFY(SettingsFile::isSealed(fileName));

        const QByteArray sealed = fileBytes();
        // A save without sealing breaks the seal. Putting the sealed bytes back makes it hold
        // again, so the seal follows the file's contents.
        save(everyFieldSet()); // the same settings, written by another hand
        QVERIFY(!SettingsFile::isSealed(fileName));
        writeBytes(sealed);
        QVERIFY(SettingsFile::isSealed(fileName));
        // A plain checksum beside the file is no seal.
        QFile seal(fileName + QStringLiteral(".seal"));
        QVERIFY(seal.open(QIODevice::WriteOnly));
        // The .seal file is overwritten with the file's SHA-256 in hex. That alone is not accepted
        // as a seal.
        seal.write(QCryptographicHash::hash(sealed, QCryptographicHash::Sha256).toHex() + '\n');
        seal.close();
        QVERIFY(!SettingsFile::isSealed(fileName));
        QVERIFY(m_dialogs.boxes.isEmpty());
    }

    // A copy without the lab's password must not become the program's own by the save that
    // counts the start, whichever file it replaced.
    void noSaveSealsAFileThatWasNotSealed_data()
    {
        QTest::addColumn<bool>("staleSeal"); // the seal of the file the copy replaced stays
        QTest::newRow("no seal") << false;
        QTest::newRow("the replaced file's seal") << true;
    }
    void noSaveSealsAFileThatWasNotSealed()
    {
        QFETCH(bool, staleSeal);
        save(everyFieldSet());
        // With staleSeal, the .seal file written for the earlier contents stays beside the copy
        // that replaces them.
        if (staleSeal)
            SettingsFile::seal(fileName);
        save(SettingsModel()); // the copy

        SettingsModel model;
        SettingsFile settingsFile(model, m_dialogs);
        settingsFile.sealEachSave();
        QVERIFY(settingsFile.loadSettings());
        model.startCount += 1;
        QVERIFY(settingsFile.saveSettings());
        // Loading an unsealed file and saving it with sealEachSave on still leaves it unsealed,
        // whether or not an old .seal file lies beside it.
        QVERIFY(!SettingsFile::isSealed(fileName));
        QVERIFY(m_dialogs.boxes.isEmpty());
    }

    // Another account's file copied with its seal, or the own one moved, is no file of the
    // program's at the new place.
    void aSealHoldsForItsUserAndItsPlaceOnly()
    {
        save(everyFieldSet());
        SettingsFile::seal(fileName);
        QVERIFY(QDir().mkdir(QStringLiteral("anderswo")));
        // Both the file and its .seal are copied. At the new path the seal does not hold, so it is
        // bound to the place and not only to the bytes.
        for (const QString& name : {fileName, fileName + QStringLiteral(".seal")})
            QVERIFY(QFile::copy(name, QStringLiteral("anderswo/") + name));
        QVERIFY(SettingsFile::isSealed(fileName));
        QVERIFY(!SettingsFile::isSealed(QStringLiteral("anderswo/") + fileName));

        // The check for another account needs root, so the rest of this test is skipped for other
        // users.
        if (::geteuid() != 0)
            QSKIP("only root can read the file as another user");
        const passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        // The folder and the file are made readable to other users, so that as nobody the file
        // exists and can be read. Only the seal check can then fail.
        QVERIFY(QFile::setPermissions(m_folder->path(), QFile::permissions(m_folder->path()) | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(fileName, QFile::permissions(fileName) | QFile::ReadOther));
        const QString path = m_folder->path(fileName);
        QVERIFY(asUser(nobody->pw_uid, nobody->pw_gid, [&] { return QFile::exists(path) && !SettingsFile::isSealed(path); }));
    }

    // A seal that cannot be written is named: the settings themselves were saved.
    void aSealThatCannotBeWrittenIsNamed()
    {
        SettingsModel model = everyFieldSet();
        save(model);
        SettingsFile::seal(fileName);
        SettingsFile settingsFile(model, m_dialogs);
        settingsFile.sealEachSave();
        QVERIFY(settingsFile.loadSettings());
        // The .seal file is replaced by a folder of that name, so writing the seal fails after the
        // settings file itself has been written.
        QVERIFY(QFile::remove(fileName + QStringLiteral(".seal")));
        QVERIFY(QDir().mkdir(fileName + QStringLiteral(".seal")));
        model.startCount = 5;
        // saveSettings still returns true, and the one box names the .seal file. The reload below
        // shows that the start count of 5 was saved.
        QVERIFY(settingsFile.saveSettings());
        QCOMPARE(m_dialogs.texts(), QStringList{QStringLiteral("Ein-/Ausgabefehler bei der Datei \"Quendorla.ini.seal\": "
                                                               "keine gewöhnliche Datei")});
        SettingsModel saved;
        // A temporary SettingsFile on a fresh model reads what is now on disk.
        SettingsFile(saved, m_dialogs).loadSettings();
        QCOMPARE(saved.startCount, 5);
    }

    void readOnlyFileIsNotWritten()
    {
        SettingsModel model = everyFieldSet();
        save(model);
        const QByteArray before = fileBytes();
        // Every write permission is removed. The save then returns false and shows a message
        // without a cause, unlike the failed write below.
        QVERIFY(QFile::setPermissions(fileName, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        model.startCount = 1;
        SettingsFile settingsFile(model, m_dialogs);
        QVERIFY(!settingsFile.saveSettings());
        QCOMPARE(m_dialogs.texts(), QStringList{"Einstellungs-Datei \"Quendorla.ini\" kann nicht geschrieben "
                                                "werden (evtl. schreibgeschützter Ordner)!"});
        QCOMPARE(fileBytes(), before);
    }

    void failedWriteIsReportedAndTheRunGoesOn()
    {
        SettingsModel model = everyFieldSet();
        // A folder where the file should be makes the write fail after the checks.
        QVERIFY(QDir().mkpath(fileName + QStringLiteral("/x")));
        SettingsFile settingsFile(model, m_dialogs);
        // Here saveSettings returns true although nothing was written. The fault is only reported,
        // and the message adds the cause after "\n\r".
        QVERIFY(settingsFile.saveSettings());
        QCOMPARE(m_dialogs.texts(), QStringList{"Einstellungs-Datei \"Quendorla.ini\" kann nicht geschrieben "
                                                "werden!\n\rUrsache: keine gewöhnliche Datei."});
    }

    // A full disk must not read as a locked folder.
    void aFullDiskIsNamedAsTheCause()
    {
        if (::geteuid() != 0)
            QSKIP("a small file system of its own needs root to mount it");
        const QString small = QDir(QStringLiteral("klein")).absolutePath();
        // A small file system of its own is mounted, the current folder is changed into it, an
        // empty file is created and the disk is then filled.
        const SmallDisk disk(small, 16);
        QVERIFY(disk.mounted());
        const CurrentFolder inSmall(small);
        writeBytes({});
        disk.fill();

        SettingsModel model = everyFieldSet();
        SettingsFile settingsFile(model, m_dialogs);
        QVERIFY(settingsFile.saveSettings());
        // The cause named is the full disk, not the read-only folder text.
        QCOMPARE(m_dialogs.texts(), QStringList{"Einstellungs-Datei \"Quendorla.ini\" kann nicht geschrieben "
                                                "werden!\n\rUrsache: der Datenträger ist voll."});
        // The empty file stays empty; nothing partly written is left behind.
        QCOMPARE(fileBytes(), QByteArray());
    }

private:
    void save(const SettingsModel& model)
    {
        // When no file exists, an empty one is put in place first, so each save here writes over
        // an existing file.
        if (!QFile::exists(fileName))
            writeBytes({});
        // SettingsFile is built on a non-const model, so the caller's const model is copied first.
        SettingsModel copy = model;
        SettingsFile settingsFile(copy, m_dialogs);
        QVERIFY(settingsFile.saveSettings());
    }

    // A valid file with one cell replaced.
    void writeFileWithCell(int col, int row, const QString& text)
    {
        SettingsModel model = everyFieldSet();
        // The grid is filled by SettingsRows::write directly, bypassing SettingsFile, so one cell
        // can be changed before grid.save writes the file.
        writeBytes({});
        GridFile grid;
        grid.setColumnCount(SettingsGridColumns);
        grid.setRowCount(SettingsGridRows);
        grid.fileName = fileName;
        SettingsRows::write(model, grid);
        grid.setCell(col, row, text);
        grid.save();
    }

    // Held by pointer so that init can make a new folder for each test and cleanup can remove it.
    std::unique_ptr<TempFolder> m_folder;
    // Records each message box with its kind and text instead of showing it. One instance serves
    // every SettingsFile in a test.
    FakeDialogs m_dialogs;
};

QTEST_MAIN(SettingsFileTest)

#include "SettingsFileTest.moc"
