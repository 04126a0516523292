// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Installing as a teacher does: the menu entry and the metainfo pass the desktop's own
// validators, the menu entry starts the installed program in its program folder, where the
// start is counted, and neither a second install nor an uninstall touches the settings or a
// score file.

#include "platform/Files.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsFile.h"
#include "tests/packaging/Command.h"
#include "tests/packaging/DesktopEntry.h"
#include "tests/packaging/XServer.h"
#include "tests/support/FakeDialogs.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>

namespace {

const QString appId = QStringLiteral(QUENDORLA_APP_ID);
const QString installDir = QStringLiteral(QUENDORLA_INSTALL_DIR);
const QString scoreFile = QStringLiteral("Anna.qdp");

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The start count in the settings file of folder as the program reads it; -1 when it does not load.
int startCount(const QString& folder)
{
    CurrentFolder current(folder);
    SettingsModel model;
    FakeDialogs dialogs;
    return SettingsFile(model, dialogs).LoadSettings() ? model.AnzahlProgrammstarts : -1;
}

// An install into a fresh prefix whose name has a space, as home folders may.
class Installation
{
public:
    CommandResult install() const
    {
        return runCommand(QStringLiteral(CMAKE_PROGRAM), {QStringLiteral("--install"), QStringLiteral(QUENDORLA_BUILD_DIR),
                                                   QStringLiteral("--prefix"), prefix()});
    }

    QString prefix() const { return m_dir.path(); }
    QString programFolder(const QString& name = {}) const { return m_dir.filePath(installDir + QLatin1Char('/') + name); }
    QString desktopFile() const { return m_dir.filePath(QStringLiteral("share/applications/%1.desktop").arg(appId)); }
    QString metainfoFile() const { return m_dir.filePath(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId)); }
    QString iconFile() const { return m_dir.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId)); }

    // Every file below the prefix, relative to it.
    QStringList files() const
    {
        QStringList found;
        QDirIterator it(prefix(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(prefix()).relativeFilePath(it.next()));
        found.sort();
        return found;
    }

private:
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
        QVERIFY2(entry.ok && entry.output.isEmpty(), qPrintable(entry.output));
        const CommandResult metainfo = runCommand(QStringLiteral("appstreamcli"),
                                    {QStringLiteral("validate"), QStringLiteral("--no-net"), installation.metainfoFile()});
        QVERIFY2(metainfo.ok, qPrintable(metainfo.output));
        QVERIFY(QSvgRenderer(installation.iconFile()).isValid());
    }

    void menuEntryStartsTheInstalledProgramInItsFolder()
    {
        Installation installation;
        const CommandResult install = installation.install();
        QVERIFY2(install.ok, qPrintable(install.output));
        const QMap<QString, QString> entry = desktopEntry(installation.desktopFile());
        const QStringList command = QProcess::splitCommand(entry.value(QStringLiteral("Exec")));
        QVERIFY(!command.isEmpty());
        QVERIFY2(command.first().startsWith(installation.prefix() + QLatin1Char('/')), qPrintable(command.first()));
        const QString folder = entry.value(QStringLiteral("Path"));
        QCOMPARE(QDir(folder).canonicalPath(), QDir(installation.programFolder()).canonicalPath());
        const int before = startCount(folder);
        QVERIFY(before >= 0);

        XServer xServer;
        const QString display = xServer.display();
        QVERIFY2(!display.isEmpty(), qPrintable(xServer.errors()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // as from a desktop's menu: on the screen
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setWorkingDirectory(folder);
        program.start(command.first(), command.mid(1));
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

        // The start is counted once the window is shown; a program that ends ends the wait.
        QDeadlineTimer deadline(std::chrono::seconds(30));
        int count = before;
        while (count != before + 1 && program.state() == QProcess::Running && !deadline.hasExpired()) {
            program.waitForFinished(200);
            count = startCount(folder);
        }
        const QString output = QString::fromLocal8Bit(program.readAll());
        QVERIFY2(program.state() == QProcess::Running, qPrintable(output));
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
            QVERIFY(file.LoadSettings());
            model.Sound = !model.Sound;
            model.AnzahlProgrammstarts += 12;
            QVERIFY(file.SaveSettings());
            QVERIFY2(dialogs.boxes.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
            QFile score(scoreFile);
            QVERIFY(score.open(QIODevice::WriteOnly));
            score.write("Punktestand von Anna\n");
        }
        const QByteArray settings = fileBytes(installation.programFolder(QStringLiteral("Quendorla.ini")));
        const QByteArray score = fileBytes(installation.programFolder(scoreFile));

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
        QFile score(installation.programFolder(scoreFile));
        QVERIFY(score.open(QIODevice::WriteOnly));
        score.close();
        QVERIFY(QFile::exists(installation.desktopFile()));

        const CommandResult uninstall = runCommand(QStringLiteral(QUENDORLA_SOURCE_DIR "/scripts/uninstall"),
                                     {QStringLiteral(QUENDORLA_BUILD_DIR)});
        QVERIFY2(uninstall.ok, qPrintable(uninstall.output));
        QCOMPARE(installation.files(), (QStringList{installDir + QLatin1Char('/') + scoreFile,
                                                    installDir + QStringLiteral("/Quendorla.ini")}));
    }
};

QTEST_MAIN(InstallTest)
#include "InstallTest.moc"
