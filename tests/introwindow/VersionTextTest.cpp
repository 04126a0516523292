// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The intro's version label: the program file's last change and the earlier starts.
#include "introwindow/VersionText.h"
#include "tests/support/TempFolder.h"

#include <QFile>
#include <QTest>

#include <ctime>

namespace {

// Relative name, written and looked up in the current folder.
const QString ProgramFile = QStringLiteral("Quendorla");

void writeProgramFile(const QDateTime& lastChange)
{
    QFile file(ProgramFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("program");
    // Flushing before setting the time keeps a later write of buffered bytes from moving the
    // modification time again.
    file.flush();
    QVERIFY(file.setFileTime(lastChange, QFileDevice::FileModificationTime));
}

// A time zone for the test's duration.
class LocalZone
{
public:
    // Remembers whether TZ was set and its value, so the destructor can restore exactly that
    // state; tzset() makes the C library reread TZ.
    explicit LocalZone(const char* zone) : m_previous(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        // An unset TZ is unset again instead of being left as an empty value.
        if (m_had)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_previous;
    bool m_had;
};

} // namespace

class VersionTextTest : public QObject
{
    Q_OBJECT

private slots:
    void versionNamesTheFilesLastChangeAndTheEarlierStarts_data()
    {
        QTest::addColumn<QDateTime>("lastChange");
        QTest::addColumn<int>("earlierStarts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("24 March 2005, 17 starts")
            << QDateTime(QDate(2005, 3, 24), QTime(12, 0)) << 17 << QStringLiteral("1.0.24032005.17");
        QTest::newRow("first start, day and month with a leading zero")
            << QDateTime(QDate(2026, 1, 5), QTime(8, 30)) << 0 << QStringLiteral("1.0.05012026.0");
        QTest::newRow("many starts") << QDateTime(QDate(2003, 11, 30), QTime(23, 59)) << 123456
                                     << QStringLiteral("1.0.30112003.123456");
    }

    void versionNamesTheFilesLastChangeAndTheEarlierStarts()
    {
        QFETCH(QDateTime, lastChange);
        QFETCH(int, earlierStarts);
        QFETCH(QString, expected);
        TempFolder folder;
        writeProgramFile(lastChange);
        QCOMPARE(VersionText::ofProgramFile(ProgramFile, earlierStarts), expected);
    }

    void theDateIsTheLocalOne()
    {
        // Two hours east of UTC, half past eleven at night UTC is already the next day.
        const LocalZone zone("EAST-2");
        // In the POSIX rule "EAST-2" the offset -2 means two hours ahead of UTC, so 23:30 UTC on
        // the 24th is 01:30 local on the 25th.
        const QDateTime lateInUtc(QDate(2005, 3, 24), QTime(23, 30), Qt::UTC);
        QCOMPARE(VersionText::format(lateInUtc, 17), QStringLiteral("1.0.25032005.17"));
        TempFolder folder;
        writeProgramFile(lateInUtc);
        // The file's modification time is turned into a local date the same way as a given
        // QDateTime.
        QCOMPARE(VersionText::ofProgramFile(ProgramFile, 17), QStringLiteral("1.0.25032005.17"));
    }

    void aMissingProgramFileShowsItsNameInBrackets()
    {
        TempFolder folder;
        QCOMPARE(VersionText::ofProgramFile(ProgramFile, 17), QStringLiteral("(Quendorla)"));
        // Only the exact name counts: a file with a suffix beside it does not turn the bracketed
        // name into a version.
        QFile other(QStringLiteral("Quendorla.exe"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        QCOMPARE(VersionText::ofProgramFile(ProgramFile, 17), QStringLiteral("(Quendorla)"));
    }
};

QTEST_MAIN(VersionTextTest)

#include "VersionTextTest.moc"
