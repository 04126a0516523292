// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Exceptions.h"
#include "platform/Random.h"
#include "storage/GridExceptions.h"
#include "storage/GridFile.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TempFolder.h"

#include <QFile>
#include <QtTest>

namespace {

// The four ways a load can end that the test counts; it fails unless every one of them is seen at
// least once over all the trials.
enum class Outcome { Loaded, InvalidFile, TooSmallGrid, ConvertError };

// Damages a valid file the ways disks, editors and curious pupils do.
QByteArray damaged(const QByteArray& valid, RandomGenerator& random)
{
    // Works on a copy, so each trial starts again from the same saved bytes.
    QByteArray bytes = valid;
    // Cases 0 to 5 each take one value; every other value falls to the default branch.
    switch (random.next(7)) {
    case 0: // truncated anywhere
        bytes.truncate(random.next(static_cast<int>(bytes.size()) + 1));
        break;
    case 1: // flipped bytes
        // The count starts at next(20) + 1, so at least one write happens. Positions may repeat
        // and a byte may get its own value back, so fewer bytes may actually change.
        for (int i = random.next(20) + 1; i > 0; --i)
            bytes[random.next(static_cast<int>(bytes.size()))] = static_cast<char>(random.next(256));
        break;
    case 2: // binary garbage
        // This case throws away the saved content: it keeps only a random length and fills every
        // byte at random.
        bytes.resize(random.next(8000));
        for (char& b : bytes)
            b = static_cast<char>(random.next(256));
        break;
    case 3: { // a cell of odd length or with a non-hexadecimal digit
        // indexOf searches for the next CRLF from a random start and gives -1 when none follows,
        // so nothing is inserted then. The at > 0 check also skips a line end at position 0.
        const int at = static_cast<int>(bytes.indexOf("\r\n", random.next(static_cast<int>(bytes.size()))));
        if (at > 0)
            bytes.insert(at, random.next(2) ? "g" : "7");
        break;
    }
    case 4: // lines removed or doubled
        // This case only inserts: each of the one or more passes adds either an empty line or a
        // short extra line.
        for (int i = random.next(4) + 1; i > 0; --i) {
            const int at = static_cast<int>(bytes.indexOf("\r\n", random.next(static_cast<int>(bytes.size()))));
            if (at > 0)
                bytes.insert(at, random.next(2) ? QByteArray("\r\n") : QByteArray("\r\n3c\r\n"));
        }
        break;
    case 5: // mixed line ends
        // The size is read again on every pass because removals shrink the array; i + 1 < size
        // keeps the removed index in range. Removing the byte after '\r' turns roughly one CRLF in
        // three into a bare CR.
        for (int i = 0; i + 1 < bytes.size(); ++i) {
            if (bytes[i] == '\r' && random.next(3) == 0)
                bytes.remove(i + 1, 1);
        }
        break;
    default: // an overlong line now and then
        // About one time in 50 the middle gets a line of 1024 * 1024 + 10 'f' bytes, just over 1
        // MiB; otherwise a run of NUL bytes of random length goes in at a random place.
        if (random.next(50) == 0)
            bytes.insert(bytes.size() / 2, QByteArray(1024 * 1024 + 10, 'f'));
        else
            bytes.insert(random.next(static_cast<int>(bytes.size())), QByteArray(random.next(3000), '\0'));
        break;
    }
    return bytes;
}

} // namespace

class GridFuzzTest : public QObject
{
    Q_OBJECT

private slots:
    void malformedFilesLoadOrFailCleanly()
    {
        // The fresh current folder holds Quendorla.ini, since fileName is relative.
        TempFolder folder;
        FakeClock clock;
        RandomGenerator cellRandom;
        GridFile grid(clock, cellRandom);
        // Row 0 gets a blank in column 1, as every row divisible by 3 does; the other rows get
        // "TRUE".
        grid.setColumnCount(2);
        grid.setRowCount(112);
        grid.fileName = QStringLiteral("Quendorla.ini");
        for (int row = 0; row < 112; ++row) {
            grid.setCell(0, row, QStringLiteral("Zeile %1").arg(row));
            grid.setCell(1, row, row % 3 ? QStringLiteral("TRUE") : QString());
        }
        // The saved file is read back byte for byte, so each damage starts from what save really
        // writes.
        grid.save();
        QFile file(grid.fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray valid = file.readAll();
        file.close();

        RandomGenerator random(1234);
        QMap<Outcome, int> outcomes;
        for (int trial = 0; trial < 3000; ++trial) {
            // Truncate keeps a shorter damaged file from leaving a tail of the previous trial
            // behind.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged(valid, random));
            file.close();
            // Any exception other than these four escapes the slot and ends the test.
            try {
                // Each trial loads into the same grid object that earlier trials loaded into.
                grid.load();
                ++outcomes[Outcome::Loaded];
            } catch (const InvalidGridFileError&) {
                ++outcomes[Outcome::InvalidFile];
            } catch (const GridTooSmallError&) {
                ++outcomes[Outcome::TooSmallGrid];
            } catch (const ConversionError&) {
                ++outcomes[Outcome::ConvertError];
            }
        }
        // Each way out was taken, so the damage really reached the loader.
        for (const Outcome outcome : {Outcome::Loaded, Outcome::InvalidFile, Outcome::TooSmallGrid, Outcome::ConvertError})
            QVERIFY2(outcomes.value(outcome) > 0, qPrintable(QString::number(static_cast<int>(outcome))));
    }
};

QTEST_MAIN(GridFuzzTest)

#include "GridFuzzTest.moc"
