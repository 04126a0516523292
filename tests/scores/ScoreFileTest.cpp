// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "scores/ScoreFile.h"
#include "tests/support/AsUser.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

namespace {

// The grid cipher written out on its own, so that the file format is checked against
// something other than the code that makes it.
constexpr char GridKey[] = "Wupmarle";
// Counts the eight letters without the terminating null that sizeof includes, so the key index in
// encipher and decipher wraps back to the first letter after the last.
constexpr int GridKeyLength = sizeof GridKey - 1;

// Writes the seed as two lower-case hex digits, then for each byte adds it to the previous output
// value modulo 255, XORs that with the key letter at the byte's position, and writes the result as
// two more hex digits that become the next previous value. With seed 0 and the text "A" (65): (0 +
// 65) % 255 = 65, and 65 XOR 'W' (87) = 22, so the output is "0016".
QByteArray encipher(const QByteArray& plain, unsigned char seed)
{
    // Held as an int so that the previous value plus a byte of up to 255 is summed in full before
    // the % 255.
    int s = seed;
    QByteArray out = QByteArray::number(s, 16).rightJustified(2, '0');
    for (int i = 0; i < plain.size(); ++i) {
        // The cast to unsigned char keeps bytes above 127, such as the \xf6 in the cells, positive
        // in the sum.
        s = ((s + static_cast<unsigned char>(plain[i])) % 255) ^ GridKey[i % GridKeyLength];
        out += QByteArray::number(s, 16).rightJustified(2, '0');
    }
    return out;
}

// Undoes encipher: takes the first hex pair as the starting value, XORs each later pair with its
// key letter to get the sum modulo 255, and subtracts the previous cipher value, adding 255 when
// the difference is not positive. For "0016": previous 0, 22 XOR 87 = 65, 65 − 0 = 65, giving "A".
QByteArray decipher(const QByteArray& cipher)
{
    int previous = cipher.left(2).toInt(nullptr, 16);
    QByteArray plain;
    for (int i = 2, k = 0; i < cipher.size(); i += 2, ++k) {
        const int c = cipher.mid(i, 2).toInt(nullptr, 16);
        const int e = c ^ GridKey[k % GridKeyLength];
        plain += static_cast<char>(previous < e ? e - previous : e - previous + 255);
        previous = c;
    }
    return plain;
}

// The four CRLF-ended lines that come before the cells; a save must begin with exactly these bytes
// in clear text.
const QByteArray header = "encrypted StringGrid - do not change data!!! (Fabelwerk Ulme)\r\n1\r\n0\r\n0\r\n";

// Cells in Windows-1252 ("gel\xf6st"), row by row.
const QList<QByteArray> cellsOf37 = {"Fabelwerk Ulme", "Version 1.0", "Datum", "02.03.2026", "bearbeitete Aufgaben",
                                     "5", "auf Anhieb richtig gel\xf6st", "608", "Punkte", "4958"};

// Members are built in declaration order, so dialogs and clock exist before scoreFile receives
// them, and path lies inside the temporary folder made just before it.
struct Fixture
{
    TempFolder folder;
    FakeClock clock;
    FakeDialogs dialogs;
    ScoreFile scoreFile{dialogs, clock};
    QString path = folder.path(QStringLiteral("Anna.qdp"));
};

} // namespace

class ScoreFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Both requests must share filter, suffix and folder; the folder is the executable's directory
    // with a trailing slash, which applicationDirPath leaves off.
    void dialogsOpenInTheProgramFolder()
    {
        const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        const FileDialogRequest save = ScoreFile::saveDialog();
        const FileDialogRequest open = ScoreFile::openDialog();
        QCOMPARE(save.title, QStringLiteral("Punktestand speichern"));
        QCOMPARE(open.title, QStringLiteral("Punktestand laden"));
        for (const FileDialogRequest& request : {save, open}) {
            QCOMPARE(request.filter, QStringLiteral("Punktestand-Datei (*.qdp)"));
            QCOMPARE(request.defaultSuffix, QStringLiteral("qdp"));
            QCOMPARE(request.folder, folder);
        }
    }

    void savedFileHasTheGridFormat()
    {
        Fixture f;
        // The stored values are 4 × 152 = 608 for the first attempts and 37 × 134 = 4958 for the
        // score, as cellsOf37 lists.
        f.scoreFile.save(f.path, {37, 5, 4});
        const QByteArray bytes = readBytes(f.path);
        QVERIFY(bytes.startsWith(header));
        // Splitting on the line feed leaves each line's carriage return in place and, because the
        // file ends with CRLF, an empty last element.
        QList<QByteArray> lines = bytes.mid(header.size()).split('\n');
        QCOMPARE(lines.takeLast(), QByteArray()); // the last line ends too
        QCOMPARE(lines.size(), cellsOf37.size());
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].endsWith('\r'), lines[i].constData());
            // chopped(1) drops the carriage return before the hex text is deciphered and compared
            // with the Windows-1252 bytes.
            QCOMPARE(decipher(lines[i].chopped(1)), cellsOf37[i]);
        }
    }

    void fileInTheGridFormatLoads()
    {
        Fixture f;
        QByteArray bytes = header;
        // seed += 51 gives the cells the seeds 51, 102, 153, 204, 255, then 50 after the unsigned
        // char wraps, so loading must take every cell's seed from its own first hex pair.
        unsigned char seed = 0;
        for (const QByteArray& cell : cellsOf37)
            bytes += encipher(cell, seed += 51) + "\r\n";
        writeBytes(f.path, bytes);

        QCOMPARE(f.scoreFile.load(f.path), SavedScore({37, 5, 4}));
        // Column 0 of row 3: the \xf6 byte from the file has to come back as ö.
        QCOMPARE(f.scoreFile.grid().cell(0, 3), QStringLiteral("auf Anhieb richtig gelöst"));
        QVERIFY(f.dialogs.boxes.isEmpty());
    }

    void savingOverAScoreFileReplacesIt()
    {
        Fixture f;
        f.scoreFile.save(f.path, {37, 5, 4});
        f.scoreFile.save(f.path, {12, 30, 7});
        // Only the second values load, so the second save wrote over the recognised score file
        // without any box.
        QCOMPARE(f.scoreFile.load(f.path), SavedScore({12, 30, 7}));
        QVERIFY(f.dialogs.boxes.isEmpty());
    }

    // Each row is a file that is no complete score grid: plain text, nothing, the header alone,
    // nine of the ten cells, and a settings file from the fuzz corpus.
    void savingOverAnyOtherFileIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray(5000, 'x');
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header lines only") << header;
        QByteArray cutShort = header;
        unsigned char seed = 0;
        for (const QByteArray& cell : cellsOf37.mid(0, 9))
            cutShort += encipher(cell, seed += 51) + "\r\n";
        QTest::newRow("score file cut short") << cutShort;
        QTest::newRow("settings file") << readBytes(QStringLiteral(QUENDORLA_SCORE_CORPUS "/settings.ini"));
    }

    void savingOverAnyOtherFileIsRefused()
    {
        QFETCH(QByteArray, bytes);
        Fixture f;
        writeBytes(f.path, bytes);
        // The refusal must appear as exactly one error box naming the path, and the bytes on disk
        // must equal those written before.
        f.scoreFile.save(f.path, {12, 30, 7});
        QCOMPARE(f.dialogs.texts(), QStringList{QStringLiteral("Datei \"%1\" ist keine Punktestands-Datei und wird nicht "
                                                               "überschrieben. Bitte einen anderen Dateinamen wählen!")
                                                    .arg(f.path)});
        QCOMPARE(f.dialogs.boxes[0].kind, MessageKind::Error);
        QCOMPARE(readBytes(f.path), bytes);
    }

    // A pupil's account that may read the file but change neither it nor its folder.
    void failedSaveLeavesTheFileAsItWas()
    {
        Fixture f;
        f.scoreFile.save(f.path, {12, 30, 7});
        const QByteArray before = readBytes(f.path);
        const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto exe = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        // The folder keeps read and search rights but loses write, so nothing can be created,
        // renamed or removed in it, and the file itself becomes read-only.
        QVERIFY(QFile::setPermissions(f.folder.path(), readOnly | exe));
        QVERIFY(QFile::setPermissions(f.path, readOnly));
        // True only when save throws FileError; a save that returns normally counts as not
        // refused.
        const auto saveRefused = [&f] {
            try {
                f.scoreFile.save(f.path, {99, 1, 1});
            } catch (const FileError&) {
                return true;
            }
            return false;
        };
        // Root is not held back by permission bits, so when the effective user id is 0 the save
        // goes through asUser with the uid and gid of the account nobody; if getpwnam finds no
        // such account, refused is false and the test fails.
        const passwd* nobody = ::getpwnam("nobody");
        const bool refused = ::geteuid() != 0 ? saveRefused() : nobody && asUser(nobody->pw_uid, nobody->pw_gid, saveRefused);
        // Owner rights on the folder come back before any check, because a failing QVERIFY leaves
        // the slot at once and would skip this line.
        QFile::setPermissions(f.folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(refused);
        QCOMPARE(readBytes(f.path), before);
    }

    // Each row changes one cell in column 1: row 4 to 4959, no multiple of 134; row 0 to the
    // version in capitals; or row 4 to 13400 = 100 × 134, a score refused with a plain box rather
    // than an error box.
    void refusalsShowTheirBoxAndKeepTheFile_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        const QString file = QStringLiteral("Fataler Fehler: Punktestands-Datei \"%1\"");
        QTest::newRow("no multiple") << 4 << QStringLiteral("4959") << int(MessageKind::Error)
                                     << file + QStringLiteral(" enthält falsche Daten!");
        QTest::newRow("version") << 0 << QStringLiteral("VERSION 1.0") << int(MessageKind::Error)
                                 << file + QStringLiteral(" enthält falsche Versionsnummer!");
        QTest::newRow("score 100")
            << 4 << QStringLiteral("13400") << int(MessageKind::Plain)
            << QStringLiteral("Der gespeicherte Punktestand beträgt mind. 100 und kann nicht geladen werden werden!");
    }

    void refusalsShowTheirBoxAndKeepTheFile()
    {
        QFETCH(int, row);
        QFETCH(QString, value);
        QFETCH(int, kind);
        QFETCH(QString, text);
        Fixture f;
        f.scoreFile.save(f.path, {37, 5, 4});
        // The grid is opened directly, sized like a score grid, so that one cell can be changed
        // and written back without going through ScoreFile.
        GridFile grid;
        grid.setColumnCount(ScoreGridColumns);
        grid.setRowCount(ScoreGridRows);
        grid.fileName = f.path;
        grid.load();
        grid.setCell(1, row, value);
        grid.save();

        // Every refusal makes load return nullopt and show exactly one box, while the file stays
        // on disk.
        QCOMPARE(f.scoreFile.load(f.path), std::nullopt);
        QCOMPARE(f.dialogs.boxes.size(), 1);
        QCOMPARE(int(f.dialogs.boxes[0].kind), kind);
        // Plain boxes expect a different title from error boxes, and only texts holding %1 get the
        // path filled in.
        QCOMPARE(f.dialogs.boxes[0].title, kind == int(MessageKind::Plain) ? QStringLiteral("Quendorla") : QStringLiteral("Fehler"));
        QCOMPARE(f.dialogs.boxes[0].text, text.contains(QLatin1String("%1")) ? text.arg(f.path) : text);
        QVERIFY(QFile::exists(f.path));
    }

    // A file cut off in its header is no score file; one that cannot be read goes on to the
    // general error handler, in German.
    void gridFailuresAreRefusedOrGoOnAndKeepTheFile()
    {
        Fixture f;
        // Twenty bytes end inside the first header line; that counts as wrong data and is shown in
        // a box, not thrown.
        writeBytes(f.path, header.left(20));
        QCOMPARE(f.scoreFile.load(f.path), std::nullopt);
        QCOMPARE(f.dialogs.texts(), QStringList{QStringLiteral("Fataler Fehler: Punktestands-Datei \"%1\" enthält "
                                                               "falsche Daten!").arg(f.path)});
        QVERIFY(QFile::exists(f.path));
        const QString missing = f.folder.path(QStringLiteral("fehlt.qdp"));
        // A missing file is not turned into a box: load has to throw FileError, and reaching QFAIL
        // means it returned instead.
        try {
            f.scoreFile.load(missing);
            QFAIL("a missing file loaded");
        } catch (const FileError& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("Ein-/Ausgabefehler bei der Datei \"%1\": Datei oder Ordner nicht gefunden").arg(missing));
        }
    }

    void removeTellsWhetherTheFileIsGone()
    {
        Fixture f;
        f.scoreFile.save(f.path, {37, 5, 4});
        // The first remove deletes the saved file and reports it in an information box; the second
        // finds nothing to delete and shows an error box, so exactly two texts are expected in
        // that order.
        f.scoreFile.remove(f.path);
        QVERIFY(!QFile::exists(f.path));
        f.scoreFile.remove(f.path);
        QCOMPARE(f.dialogs.texts(), QStringList({QStringLiteral("Datei %1 wurde eingelesen und gelöscht.").arg(f.path),
                                                 QStringLiteral("Datei %1 konnte nicht gelöscht werden.").arg(f.path)}));
        QCOMPARE(f.dialogs.boxes[0].kind, MessageKind::Information);
        QCOMPARE(f.dialogs.boxes[1].kind, MessageKind::Error);
    }
};

// QTEST_MAIN supplies main, which runs the private slots in declaration order, each _data slot
// feeding its namesake one row at a time.
QTEST_MAIN(ScoreFileTest)

#include "ScoreFileTest.moc"
