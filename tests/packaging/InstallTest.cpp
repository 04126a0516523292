// Installing as a teacher does: the menu entry and the metainfo pass the desktop's own
// validators, the menu entry starts the installed program in its program folder, where the
// start is counted, and neither a second install nor an uninstall touches the settings or a
// score file.

#include "settings/SettingsModel.h"
#include "settings/SettingsFile.h"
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

struct Result
{
    bool ok; // started and ended with exit code 0
    QString output;
};

// A missing program fails like a failing one: scripts/install-deps installs each used here.
Result run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(-1))
        return {false, program + QStringLiteral(": ") + process.errorString()};
    const QString output = QString::fromUtf8(process.readAll());
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output};
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program names its settings file relative to the current folder.
class CurrentFolder
{
public:
    explicit CurrentFolder(const QString& folder) : m_previous(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// The start count in the settings file of folder as the program reads it; -1 when it does not load.
int startCount(const QString& folder)
{
    CurrentFolder current(folder);
    SettingsModel model;
    FakeDialogs dialogs;
    return SettingsFile(model, dialogs).LoadSettings() ? model.AnzahlProgrammstarts : -1;
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString& path)
{
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(fileBytes(path)).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inGroup && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.section(QLatin1Char('='), 0, 0).trimmed(), line.section(QLatin1Char('='), 1).trimmed());
    }
    return keys;
}

// An install into a fresh prefix whose name has a space, as home folders may.
class Installation
{
public:
    Result install() const
    {
        return run(QStringLiteral(CMAKE_PROGRAM), {QStringLiteral("--install"), QStringLiteral(QUENDORLA_BUILD_DIR),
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

// A private X server on the first free display while the object lives.
class XServer
{
public:
    XServer()
    {
        m_process.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                                 QStringLiteral("0"), QStringLiteral("1024x768x24"),
                                                 QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    }
    ~XServer()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

    // ":n" once the server takes clients, which is when it names its display; empty when it failed.
    QString display()
    {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(-1)) {
        }
        const QByteArray number = m_process.readLine().trimmed();
        return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
    }
    QString errors() { return m_process.errorString() + QLatin1Char('\n') + QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QProcess m_process;
};

} // namespace

class InstallTest : public QObject
{
    Q_OBJECT

private slots:
    void installedFilesPassTheDesktopValidators()
    {
        Installation installation;
        const Result install = installation.install();
        QVERIFY2(install.ok, qPrintable(install.output));

        const Result entry = run(QStringLiteral("desktop-file-validate"), {installation.desktopFile()});
        QVERIFY2(entry.ok && entry.output.isEmpty(), qPrintable(entry.output));
        const Result metainfo = run(QStringLiteral("appstreamcli"),
                                    {QStringLiteral("validate"), QStringLiteral("--no-net"), installation.metainfoFile()});
        QVERIFY2(metainfo.ok, qPrintable(metainfo.output));
        QVERIFY(QSvgRenderer(installation.iconFile()).isValid());
    }

    void menuEntryStartsTheInstalledProgramInItsFolder()
    {
        Installation installation;
        const Result install = installation.install();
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
        const Result first = installation.install();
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

        const Result second = installation.install();
        QVERIFY2(second.ok, qPrintable(second.output));
        QCOMPARE(fileBytes(installation.programFolder(QStringLiteral("Quendorla.ini"))), settings);
        QCOMPARE(fileBytes(installation.programFolder(scoreFile)), score);
    }

    void uninstallLeavesOnlySettingsAndScores()
    {
        Installation installation;
        const Result install = installation.install();
        QVERIFY2(install.ok, qPrintable(install.output));
        QFile score(installation.programFolder(scoreFile));
        QVERIFY(score.open(QIODevice::WriteOnly));
        score.close();
        QVERIFY(QFile::exists(installation.desktopFile()));

        const Result uninstall = run(QStringLiteral(QUENDORLA_SOURCE_DIR "/scripts/uninstall"),
                                     {QStringLiteral(QUENDORLA_BUILD_DIR)});
        QVERIFY2(uninstall.ok, qPrintable(uninstall.output));
        QCOMPARE(installation.files(), (QStringList{installDir + QLatin1Char('/') + scoreFile,
                                                    installDir + QStringLiteral("/Quendorla.ini")}));
    }
};

QTEST_MAIN(InstallTest)
#include "InstallTest.moc"
