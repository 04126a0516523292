// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Installing as a teacher does: the menu entry and the metainfo pass the desktop's own
// validators, the icons show the program at every size, the menu entry starts the installed
// program in its program folder, where the start is counted, and neither a second install nor
// an uninstall touches the settings or a score file. The default settings of a package build
// are the same for the same sources.

#include "platform/Files.h"
#include "platform/Random.h"
#include "settings/Presets.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "tests/packaging/Command.h"
#include "tests/packaging/DesktopEntry.h"
#include "tests/packaging/SettingsAt.h"
#include "tests/packaging/XServer.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/FileBytes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <chrono>

namespace {

// Both come from the build. The application id names the menu, metainfo and icon files, and
// installDir is the program folder below the prefix.
const QString appId = QStringLiteral(QUENDORLA_APP_ID);
const QString installDir = QStringLiteral(QUENDORLA_INSTALL_DIR);
// The name of a score file, placed in the program folder to show that install and uninstall leave
// such files alone.
const QString scoreFile = QStringLiteral("Anna.qdp");

// A missing or unreadable file reads as empty bytes.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The start count in the settings file of folder as the program reads it; -1 when it does not load.
int startCount(const QString& folder)
{
    // Loads into a fresh model with FakeDialogs while current lives. Returns -1 when loadSettings
    // fails, which callers check with >= 0.
    CurrentFolder current(folder);
    SettingsModel model;
    FakeDialogs dialogs;
    return SettingsFile(model, dialogs).loadSettings() ? model.startCount : -1;
}

// An install into a fresh prefix whose name has a space, as home folders may.
class Installation
{
public:
    // Installs the build tree into this object's own prefix with cmake --install; calling it a
    // second time installs over the first.
    CommandResult install() const
    {
        return runCommand(QStringLiteral(CMAKE_PROGRAM), {QStringLiteral("--install"), QStringLiteral(QUENDORLA_BUILD_DIR),
                                                   QStringLiteral("--prefix"), prefix()});
    }

    QString prefix() const { return m_dir.path(); }
    // The program folder below the prefix, or a file in it; with no name, the path ends in a
    // slash.
    QString programFolder(const QString& name = {}) const { return m_dir.filePath(installDir + QLatin1Char('/') + name); }
    QString desktopFile() const { return m_dir.filePath(QStringLiteral("share/applications/%1.desktop").arg(appId)); }
    QString metainfoFile() const { return m_dir.filePath(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId)); }
    QString iconFile() const { return m_dir.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId)); }
    QString pixelIconFile(int size) const
    {
        // For size 48 this is share/icons/hicolor/48x48/apps/<app id>.png.
        return m_dir.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId));
    }

    // Every file below the prefix, relative to it.
    QStringList files() const
    {
        QStringList found;
        // Hidden is included so that dot files left behind count too.
        QDirIterator it(prefix(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(prefix()).relativeFilePath(it.next()));
        // Sorted, so the result can be compared with a sorted expected list whatever order the
        // iterator found the files in.
        found.sort();
        return found;
    }

private:
    // The XXXXXX is replaced to make each prefix unique, and the folder and everything below it go
    // away with the object.
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/Quendorla Installation-XXXXXX")};
};

} // namespace

class InstallTest : public QObject
{
    Q_OBJECT

private slots:
    void installedFilesPassTheDesktopValidators()
    {
        Installation installation;
        const CommandResult install = installation.install();
        QVERIFY2(install.ok, qPrintable(install.output));

        const CommandResult entry = runCommand(QStringLiteral("desktop-file-validate"), {installation.desktopFile()});
        // Any output at all fails the test, so warnings count as well as errors.
        QVERIFY2(entry.ok && entry.output.isEmpty(), qPrintable(entry.output));
        // --no-net keeps the check offline, and --pedantic reports even the smallest findings.
        const CommandResult metainfo = runCommand(QStringLiteral("appstreamcli"),
                                    {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
                                     installation.metainfoFile()});
        // Each finding, down to a pedantic one, is a line of its own: "P: id:~: releases-info-missing".
        static const QRegularExpression finding(QStringLiteral("^[EWIP]: "), QRegularExpression::MultilineOption);
        // MultilineOption anchors ^ at each line, so a single finding anywhere fails the test even
        // when the exit code is 0.
        QVERIFY2(metainfo.ok && !metainfo.output.contains(finding), qPrintable(metainfo.output));
        // The scalable icon must at least parse as SVG.
        QVERIFY(QSvgRenderer(installation.iconFile()).isValid());
    }

    // Software centres show the newest release of the metainfo: it is the changelog's.
    void metainfoReleaseIsTheChangelogs()
    {
        Installation installation;
        const CommandResult install = installation.install();
        QVERIFY2(install.ok, qPrintable(install.output));
        QXmlStreamReader metainfo(readBytes(installation.metainfoFile()));
        // readNextStartElement steps into each child. Every element other than component and
        // releases is skipped whole, so the loop walks component, then releases, and stops at the
        // first release.
        while (metainfo.readNextStartElement() && metainfo.name() != QStringLiteral("release")) {
            if (metainfo.name() != QStringLiteral("component") && metainfo.name() != QStringLiteral("releases"))
                metainfo.skipCurrentElement();
        }
        // Reaching the end without a release leaves the reader elsewhere and fails here, with the
        // parser's error if there was one.
        QVERIFY2(!metainfo.hasError() && metainfo.name() == QStringLiteral("release"), qPrintable(metainfo.errorString()));
        const QXmlStreamAttributes release = metainfo.attributes();

        const QString changelog = QStringLiteral(QUENDORLA_SOURCE_DIR "/debian/changelog");
        // -S picks one field of the changelog's top entry: first its version, then its time in
        // seconds since the epoch.
        const CommandResult version = runCommand(QStringLiteral("dpkg-parsechangelog"), {QStringLiteral("-l"), changelog, QStringLiteral("-S"), QStringLiteral("Version")});
        const CommandResult timestamp = runCommand(QStringLiteral("dpkg-parsechangelog"), {QStringLiteral("-l"), changelog, QStringLiteral("-S"), QStringLiteral("Timestamp")});
        QVERIFY2(version.ok && timestamp.ok, qPrintable(version.output + timestamp.output));
        QCOMPARE(release.value(QStringLiteral("version")).toString(), version.output.trimmed());
        // The seconds are read as UTC, so the release date does not shift with the machine's time
        // zone; ISODate gives yyyy-MM-dd.
        const QDate date = QDateTime::fromSecsSinceEpoch(timestamp.output.trimmed().toLongLong(), Qt::UTC).date();
        QCOMPARE(release.value(QStringLiteral("date")).toString(), date.toString(Qt::ISODate));
    }

    // The pixel icons are the SVG icon drawn at their size: transparent beyond the rounded
    // corner, the sky and the red ladder's rail where the SVG has them.
    void pixelIconsShowTheIconAtTheirSize()
    {
        Installation installation;
        const CommandResult install = installation.install();
        QVERIFY2(install.ok, qPrintable(install.output));
        // The coordinates below are in the SVG's 128-unit space.
        constexpr double svgSize = 128;
        const QColor sky(0xbf, 0xe3, 0xff);
        const QColor rail(0xe3, 0x26, 0x1f);
        for (const int size : {48, 64, 128}) {
            const QImage icon(installation.pixelIconFile(size));
            QCOMPARE(icon.size(), QSize(size, size));
            // Scales an SVG point to the icon's pixels and truncates. For example, (27.5, 100)
            // lands on (10, 37) at 48, on (13, 50) at 64 and on (27, 100) at 128.
            const auto at = [&](double x, double y) { return icon.pixelColor(int(x * size / svgSize), int(y * size / svgSize)); };
            // The top-left corner lies outside the rounded corner, so it must be fully
            // transparent.
            QCOMPARE(at(0, 0).alpha(), 0);
            QCOMPARE(at(13, 64), sky);
            QCOMPARE(at(27.5, 100), rail);
        }
    }

    // A package build sets SOURCE_DATE_EPOCH: the cipher then starts every cell from the time
    // of that day, so that the same sources give the same file wherever and whenever they are
    // built. A value that is no count of seconds fails rather than falling back to the clock.
    void defaultSettingsFollowTheSourceDate()
    {
        constexpr qint64 sourceDate = 1797136767; // 2026-12-13 04:39:27 UTC
        // Seconds per day, 86400; epochs a whole number of days apart share the same time of day.
        constexpr qint64 day = 24 * 60 * 60;
        // Runs the default-settings writer in a fresh current folder, with SOURCE_DATE_EPOCH set
        // to epoch on top of the system environment. Returns the run's result and the
        // Quendorla.ini it left there, or empty bytes when it wrote none.
        const auto writeDefaults = [](const QString& epoch) {
            QTemporaryDir folder;
            CurrentFolder current(folder.path());
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), epoch);
            const CommandResult written = runCommand(QStringLiteral(WRITE_DEFAULT_SETTINGS), {}, environment);
            return std::pair(written, readBytes(folder.filePath(QStringLiteral("Quendorla.ini"))));
        };

        const auto [first, bytes] = writeDefaults(QString::number(sourceDate));
        QVERIFY2(first.ok && !bytes.isEmpty(), qPrintable(first.output));
        // The seed is the time of day in milliseconds: 1797136767 % 86400 = 16767 s, so the seed
        // is 16767000.
        RandomGenerator random(std::uint32_t((sourceDate % day) * 1000));
        // The generator's first value below 256 as two lowercase hex digits, zero-padded: the text
        // every enciphered line must start with.
        const QByteArray start = QByteArray::number(random.next(256), 16).rightJustified(2, '0');
        const QList<QByteArray> lines = bytes.split('\n');
        qsizetype enciphered = 0;
        for (const QByteArray& line : lines.mid(4)) { // after the grid's header lines
            if (line.trimmed().isEmpty())
                continue;
            QVERIFY2(line.startsWith(start), line.trimmed().constData());
            ++enciphered;
        }
        // More than 100 lines were checked, so the loop cannot pass by finding none.
        QVERIFY(enciphered > 100);

        QTemporaryDir loaded;
        writeBytes(loaded.filePath(QStringLiteral("Quendorla.ini")), bytes);
        SettingsModel expected;
        // Read back, the file must equal the FirstAcquaintance preset with sound on.
        applyPreset(expected, Preset::FirstAcquaintance);
        expected.sound = true;
        QCOMPARE(settingsAt(loaded.filePath(QStringLiteral("Quendorla.ini"))), std::optional(expected));

        // A day later or three days earlier, the time of day is still 16767 s, so the bytes must
        // not change; the date itself leaves no trace.
        for (const qint64 epoch : {sourceDate, sourceDate + day, sourceDate - 3 * day}) {
            const auto [again, sameBytes] = writeDefaults(QString::number(epoch));
            QVERIFY2(again.ok, qPrintable(again.output));
            QCOMPARE(sameBytes, bytes);
        }
        // A word, a negative count and a fraction must all be refused.
        for (const QString& malformed : {QStringLiteral("gestern"), QStringLiteral("-1"), QStringLiteral("17971367.5")}) {
            const auto [refused, none] = writeDefaults(malformed);
            // Refusing means a failing exit, output that names the variable, and no file written.
            QVERIFY2(!refused.ok && refused.output.contains(QStringLiteral("SOURCE_DATE_EPOCH")), qPrintable(malformed));
            QVERIFY2(none.isEmpty(), qPrintable(malformed));
        }
    }

    // The third action opens the teacher's overview from the program's folder.
    void menuEntryOffersTheOverview()
    {
        Installation installation;
        const CommandResult install = installation.install();
        QVERIFY2(install.ok, qPrintable(install.output));
        // Actions is a ;-separated list, and lernstand must be one of its entries.
        QVERIFY(desktopEntry(installation.desktopFile()).value(QStringLiteral("Actions")).split(u';').contains(QStringLiteral("lernstand")));
        const QMap<QString, QString> entry = desktopEntry(installation.desktopFile(), QStringLiteral("Desktop Action lernstand"));
        QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Quendorla – Lernstand ansehen"));
        // splitCommand honours quotes. The prefix contains a space, so the program path comes out
        // whole only if Exec quotes it.
        const QStringList command = QProcess::splitCommand(entry.value(QStringLiteral("Exec")));
        QCOMPARE(command.mid(1), QStringList{QStringLiteral("--lernstand")});
        QCOMPARE(command.first(), QDir(installation.programFolder()).filePath(QStringLiteral("Quendorla")));
    }

    // Each row gives the group of the menu entry, its shown name and the options its Exec passes.
    void menuEntryStartsTheInstalledProgramInItsFolder_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("the program") << QStringLiteral("Desktop Entry") << QStringLiteral("Quendorla") << QStringList{};
        QTest::newRow("for whiteboard and projector") << QStringLiteral("Desktop Action whiteboard")
                                                      << QStringLiteral("Quendorla für Tafel und Beamer")
                                                      << QStringList{QStringLiteral("--vollbild")};
    }

    void menuEntryStartsTheInstalledProgramInItsFolder()
    {
        QFETCH(QString, group);
        QFETCH(QString, name);
        QFETCH(QStringList, options);
        Installation installation;
        const CommandResult install = installation.install();
        QVERIFY2(install.ok, qPrintable(install.output));
        const QMap<QString, QString> entry = desktopEntry(installation.desktopFile(), group);
        QCOMPARE(entry.value(QStringLiteral("Name")), name);
        const QStringList command = QProcess::splitCommand(entry.value(QStringLiteral("Exec")));
        QVERIFY(!command.isEmpty());
        // The Exec path must lie inside this prefix, not point at a program installed somewhere
        // else.
        QVERIFY2(command.first().startsWith(installation.prefix() + QLatin1Char('/')), qPrintable(command.first()));
        QCOMPARE(command.mid(1), options);
        // An action starts in the entry's folder.
        const QString folder = desktopEntry(installation.desktopFile()).value(QStringLiteral("Path"));
        // canonicalPath resolves links and redundant parts, so two spellings of the same folder
        // compare equal.
        QCOMPARE(QDir(folder).canonicalPath(), QDir(installation.programFolder()).canonicalPath());
        // The count before starting; -1 would mean the settings did not load.
        const int before = startCount(folder);
        QVERIFY(before >= 0);

        XServer xServer;
        const QString display = xServer.display();
        // Without a display the test fails and prints the X server's errors.
        QVERIFY2(!display.isEmpty(), qPrintable(xServer.errors()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // as from a desktop's menu: on the screen
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // DISPLAY sends the program's window to the private X server.
        environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        // Started in the entry's Path folder, as a menu would start it.
        program.setWorkingDirectory(folder);
        program.start(command.first(), command.mid(1));
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

        // The start is counted once the window is shown; a program that ends ends the wait.
        QDeadlineTimer deadline(std::chrono::seconds(30));
        int count = before;
        while (count != before + 1 && program.state() == QProcess::Running && !deadline.hasExpired()) {
            // waitForFinished(200) serves as a 200 ms pause that ends early if the program exits.
            program.waitForFinished(200);
            count = startCount(folder);
        }
        const QString output = QString::fromLocal8Bit(program.readAll());
        // The program must still be running after the wait; an early exit fails here and prints
        // the program's output.
        QVERIFY2(program.state() == QProcess::Running, qPrintable(output));
        // Exactly one more start has been counted.
        QCOMPARE(count, before + 1);
        program.terminate();
        program.waitForFinished();
    }

    void secondInstallKeepsSettingsAndScores()
    {
        Installation installation;
        const CommandResult first = installation.install();
        QVERIFY2(first.ok, qPrintable(first.output));
        {
            CurrentFolder current(installation.programFolder());
            SettingsModel model;
            FakeDialogs dialogs;
            SettingsFile file(model, dialogs);
            QVERIFY(file.loadSettings());
            // Flipping sound and adding 12 starts makes the saved file differ from the installed
            // defaults, so an install that wrote them back would show.
            model.sound = !model.sound;
            model.startCount += 12;
            QVERIFY(file.saveSettings());
            // No dialog box came up while loading or saving.
            QVERIFY2(dialogs.boxes.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
            // A relative name, so the file lands in whichever folder is current.
            QFile score(scoreFile);
            QVERIFY(score.open(QIODevice::WriteOnly));
            score.write("Punktestand von Anna\n");
        }
        const QByteArray settings = fileBytes(installation.programFolder(QStringLiteral("Quendorla.ini")));
        const QByteArray score = fileBytes(installation.programFolder(scoreFile));

        // The second install goes over the first into the same prefix.
        const CommandResult second = installation.install();
        QVERIFY2(second.ok, qPrintable(second.output));
        QCOMPARE(fileBytes(installation.programFolder(QStringLiteral("Quendorla.ini"))), settings);
        QCOMPARE(fileBytes(installation.programFolder(scoreFile)), score);
    }

    void uninstallLeavesOnlySettingsAndScores()
    {
        Installation installation;
        const CommandResult install = installation.install();
        QVERIFY2(install.ok, qPrintable(install.output));
        // An empty score file is enough, since the check is only whether it is kept.
        QFile score(installation.programFolder(scoreFile));
        QVERIFY(score.open(QIODevice::WriteOnly));
        score.close();
        // The menu entry exists before, so its absence afterwards is the uninstall's doing.
        QVERIFY(QFile::exists(installation.desktopFile()));

        // The script gets only the build folder, and must still remove every file this install put
        // under the prefix.
        const CommandResult uninstall = runCommand(QStringLiteral(QUENDORLA_SOURCE_DIR "/scripts/uninstall"),
                                     {QStringLiteral(QUENDORLA_BUILD_DIR)});
        QVERIFY2(uninstall.ok, qPrintable(uninstall.output));
        // Only the score file and the settings file may remain; in sorted order, Anna.qdp comes
        // before Quendorla.ini.
        QCOMPARE(installation.files(), (QStringList{installDir + QLatin1Char('/') + scoreFile,
                                                    installDir + QStringLiteral("/Quendorla.ini")}));
    }
};

QTEST_MAIN(InstallTest)
#include "InstallTest.moc"
