// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Debian package as a family or a school gets it: built the Debian way, the same bytes from
// the same sources, and checked by lintian, installed with dpkg, started from its menu entry by
// ordinary users with empty homes, each of whom gets their own data folder; the lab settings,
// placed as README.Debian says, reach new and existing users; removing and installing again
// keeps every user's files. It installs into the system and makes users, so it runs only where
// CI is set (a throwaway machine, as root).

#include "settings/Presets.h"
#include "settings/SettingsModel.h"
#include "tests/packaging/Command.h"
#include "tests/packaging/DesktopEntry.h"
#include "tests/packaging/SettingsAt.h"
#include "tests/packaging/XServer.h"
#include "tests/support/FileBytes.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

const QString packageName = QStringLiteral("quendorla");
const QString labFolder = QStringLiteral("/etc/quendorla");
const QString labFile = QStringLiteral("/etc/quendorla/Quendorla.ini");
const QString sharedFolder = QStringLiteral("/usr/share/quendorla");
const QString menuEntry = QStringLiteral("/usr/share/applications/" QUENDORLA_APP_ID ".desktop");
const QString sourcesName = QStringLiteral("quendorla");
const QString readmeDebian = QStringLiteral("/usr/share/doc/quendorla/README.Debian");
const QString dataFolder = QStringLiteral(".local/share/quendorla");
const QString settingsName = QStringLiteral("Quendorla.ini");
constexpr auto startTimeout = std::chrono::seconds(60);
constexpr int endTimeoutMs = 10000;
constexpr int pollMs = 200;

// Builds the package with the scripts/package of sources into folder; the path of the .deb, or why not.
CommandResult buildPackage(const QString& sources, const QString& folder,
                           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    const CommandResult build = runCommand(sources + QStringLiteral("/scripts/package"), {folder}, environment);
    const QString deb = build.output.trimmed().section(QLatin1Char('\n'), -1);
    if (!build.ok || !deb.endsWith(QStringLiteral(".deb")) || !QFileInfo::exists(deb))
        return {false, build.output};
    return {true, deb};
}

// Copies the files scripts/package builds from into folder, as an archive of them would unpack
// them, with file times of their own.
CommandResult unpackSources(const QString& folder)
{
    return runCommand(QStringLiteral("sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("mkdir \"$2\" && cd \"$1\" && { if git rev-parse --is-inside-work-tree >/dev/null 2>&1;"
                                      " then git ls-files -z;"
                                      " else find . -path './build*' -prune -o -type f -print0; fi; }"
                                      " | tar --null --files-from=- --ignore-failed-read --mtime=@1000000000 -cf - | tar -xf - -C \"$2\""),
                       QStringLiteral("sh"), QStringLiteral(QUENDORLA_SOURCE_DIR), folder});
}

QString sha256(const QString& path)
{
    return QString::fromLatin1(QCryptographicHash::hash(readBytes(path), QCryptographicHash::Sha256).toHex());
}

// What README.Debian tells the lab's administrator to do with the teacher's file, under the
// strictest umask an administrator might have.
CommandResult placeLabSettings(const SettingsModel& model)
{
    QTemporaryDir teacher;
    const QString file = teacher.filePath(QStringLiteral("Quendorla.ini"));
    if (!writeSettingsAt(file, model))
        return {false, QStringLiteral("no settings file for the lab")};
    return runCommand(QStringLiteral("sh"), {QStringLiteral("-c"),
                                             QStringLiteral("umask 077 && cd \"$1\" && install -D -m 0644 Quendorla.ini /etc/quendorla/Quendorla.ini"),
                                             QStringLiteral("sh"), teacher.path()});
}

bool isInstalled()
{
    const CommandResult status = runCommand(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), packageName});
    return status.ok && status.output.contains(QStringLiteral("ok installed"));
}

SettingsModel packageDefault()
{
    SettingsModel model;
    applyPreset(model, Preset::FirstAcquaintance);
    model.sound = true;
    return model;
}

// What a teacher sets up on their own account for a whole lab.
SettingsModel labSettings(Preset preset, const QString& password)
{
    SettingsModel model;
    applyPreset(model, preset);
    model.pointDeduction = true;
    model.passwordProtected = true;
    model.password = password;
    model.startCount = 23;
    return model;
}

SettingsModel withStarts(SettingsModel model, int count)
{
    model.startCount = count;
    return model;
}

// Every entry below folder: a file's bytes, a link's target.
QMap<QString, QByteArray> contents(const QString& folder)
{
    QMap<QString, QByteArray> found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            found.insert(name, "-> " + entry.symLinkTarget().toUtf8());
        else if (entry.isFile())
            found.insert(name, readBytes(entry.filePath()));
    }
    return found;
}

// Files below folder that could be run: none may be, since schools mount homes noexec.
QStringList executables(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    constexpr auto anyExecuteBit = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (!entry.isSymLink() && (entry.permissions() & anyExecuteBit))
            found.append(entry.filePath());
    }
    return found;
}

// An ordinary user of the computer with an empty home, while the object lives.
class User
{
public:
    User(const QString& name, const QString& homes)
        : m_name(name), m_home(homes + QLatin1Char('/') + name), m_runtime(homes + QStringLiteral("/runtime-") + name)
    {
        runCommand(QStringLiteral("userdel"), {m_name}); // left by a run that was cut off
        m_made = runCommand(QStringLiteral("useradd"), {QStringLiteral("--no-create-home"), QStringLiteral("--home-dir"),
                                                        m_home, QStringLiteral("--shell"), QStringLiteral("/bin/sh"), m_name})
                     .ok;
        const passwd* account = m_made ? ::getpwnam(qPrintable(m_name)) : nullptr;
        m_made = account && ownFolder(m_home, *account) && ownFolder(m_runtime, *account)
                 && QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~User() { runCommand(QStringLiteral("userdel"), {m_name}); }
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    bool made() const { return m_made; }
    const QString& name() const { return m_name; }
    const QString& home() const { return m_home; }
    // The session's folder for sockets and the like, which a login would make.
    const QString& runtime() const { return m_runtime; }
    QString own(const QString& name = {}) const { return QDir(m_home).filePath(dataFolder + QLatin1Char('/') + name); }
    std::optional<SettingsModel> settings() const { return settingsAt(own(settingsName)); }

private:
    static bool ownFolder(const QString& folder, const passwd& account)
    {
        return QDir().mkpath(folder) && ::chown(qPrintable(folder), account.pw_uid, account.pw_gid) == 0;
    }

    QString m_name;
    QString m_home;
    QString m_runtime;
    bool m_made = false;
};

} // namespace

class PackageTest : public QObject
{
    Q_OBJECT

private:
    // Starts the program from its menu entry as user, from a working folder of no meaning, on
    // the private X server, until the start is counted as the given one; then ends it. False,
    // with the program's output, when it ended before or counted otherwise.
    bool startFromTheMenu(const User& user, int countedStart) const
    {
        const QStringList command = QProcess::splitCommand(desktopEntry(menuEntry).value(QStringLiteral("Exec")));
        QProcessEnvironment environment; // as a fresh session: nothing from the test's own
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), user.runtime());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setWorkingDirectory(QStringLiteral("/"));
        program.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), user.name(), QStringLiteral("--")} + command);

        // The start is counted once the window is shown; a program that ends ends the wait.
        QDeadlineTimer deadline(startTimeout);
        std::optional<SettingsModel> settings = user.settings();
        while (program.waitForStarted() && !(settings && settings->startCount == countedStart)
               && program.state() == QProcess::Running && !deadline.hasExpired()) {
            program.waitForFinished(pollMs);
            settings = user.settings();
        }
        const bool running = program.state() == QProcess::Running;
        program.terminate();
        program.waitForFinished(endTimeoutMs);
        const bool counted = running && settings && settings->startCount == countedStart;
        if (!counted)
            qWarning("%s's start %d was not counted (%d counted): %s %s", qPrintable(user.name()), countedStart,
                     settings ? settings->startCount : -1, qPrintable(program.errorString()),
                     qPrintable(QString::fromLocal8Bit(program.readAll())));
        return counted;
    }

    // Every file in the users' homes, by user.
    QMap<QString, QByteArray> usersFiles() const
    {
        QMap<QString, QByteArray> files;
        for (const User* user : {m_anna.get(), m_ben.get()}) {
            const QMap<QString, QByteArray> own = contents(user->home());
            for (auto file = own.cbegin(); file != own.cend(); ++file)
                files.insert(user->name() + QLatin1Char('/') + file.key(), file.value());
        }
        return files;
    }

    QString m_deb;
    QTemporaryDir m_elsewhere; // the sources once more, for a second build
    QTemporaryDir m_homes;
    std::unique_ptr<User> m_anna; // starts before there are lab settings
    std::unique_ptr<User> m_ben;  // starts first with lab settings
    std::unique_ptr<XServer> m_xServer;
    QString m_display;

private slots:
    void initTestCase()
    {
        QVERIFY2(::geteuid() == 0, "installs a package and makes users: run as root");
        QVERIFY2(!isInstalled() && !QFileInfo::exists(labFolder), "Quendorla is installed here already; it stays untouched");
        QVERIFY(QFile::setPermissions(m_homes.path(), QFile::permissions(m_homes.path()) | QFile::ExeOther | QFile::ExeGroup));

        // Taken just before the first build, so that both build the same files.
        const CommandResult unpacked = unpackSources(m_elsewhere.filePath(sourcesName));
        QVERIFY2(unpacked.ok, qPrintable(unpacked.output));
        QElapsedTimer timer;
        timer.start();
        const CommandResult build = buildPackage(QStringLiteral(QUENDORLA_SOURCE_DIR), QStringLiteral(QUENDORLA_BUILD_DIR "/package"));
        QVERIFY2(build.ok, qPrintable(build.output));
        qInfo("scripts/package took %lld s", timer.elapsed() / 1000);
        m_deb = build.output;

        m_anna = std::make_unique<User>(QStringLiteral("qtest-anna"), m_homes.path());
        m_ben = std::make_unique<User>(QStringLiteral("qtest-ben"), m_homes.path());
        QVERIFY(m_anna->made() && m_ben->made());
        m_xServer = std::make_unique<XServer>();
        m_display = m_xServer->display();
        QVERIFY2(!m_display.isEmpty(), qPrintable(m_xServer->errors()));
    }

    void cleanupTestCase()
    {
        runCommand(QStringLiteral("dpkg"), {QStringLiteral("--purge"), packageName});
        m_xServer.reset();
        m_anna.reset();
        m_ben.reset();
    }

    // Anyone can check that a .deb comes from its sources by building it again: the same files
    // unpacked elsewhere as from an archive, with file times of their own, built later and in
    // another time zone, give the same bytes.
    void sameSourcesBuildTheSameBytes()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TZ"), QStringLiteral("Pacific/Kiritimati"));
        const CommandResult again = buildPackage(m_elsewhere.filePath(sourcesName), m_elsewhere.filePath(QStringLiteral("package")), environment);
        QVERIFY2(again.ok, qPrintable(again.output));
        const QString secondDeb = again.output;
        qInfo("SHA-256 %s  %s", qPrintable(sha256(m_deb)), qPrintable(m_deb));
        qInfo("SHA-256 %s  %s", qPrintable(sha256(secondDeb)), qPrintable(secondDeb));
        QVERIFY2(readBytes(m_deb) == readBytes(secondDeb), "the two builds differ: compare them with diffoscope");

        // The package build leaves the benchmarks out.
        const QString version = QFileInfo(secondDeb).fileName().section(QLatin1Char('_'), 1, 1);
        const QDir buildTree = QFileInfo(secondDeb).dir().filePath(packageName + QLatin1Char('-') + version);
        const QStringList objectFolders = buildTree.entryList({QStringLiteral("obj-*")}, QDir::Dirs);
        QCOMPARE(objectFolders.size(), 1);
        QVERIFY(QFileInfo::exists(buildTree.filePath(objectFolders.first() + QStringLiteral("/app"))));
        QVERIFY(!QFileInfo::exists(buildTree.filePath(objectFolders.first() + QStringLiteral("/bench"))));
    }

    void lintianFindsNoErrorAndTheRuntimeNeedsAreDependencies()
    {
        const CommandResult lintian = runCommand(QStringLiteral("lintian"), {QStringLiteral("--allow-root"), QStringLiteral("--display-info"), m_deb});
        qInfo("lintian:\n%s", qPrintable(lintian.output));
        for (const QString& line : lintian.output.split(QLatin1Char('\n')))
            QVERIFY2(!line.startsWith(QStringLiteral("E:")), qPrintable(lintian.output));

        const CommandResult depends = runCommand(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_deb, QStringLiteral("Depends")});
        QVERIFY2(depends.ok, qPrintable(depends.output));
        qInfo("Depends: %s", qPrintable(depends.output.trimmed()));
        for (const QString& needed : {QStringLiteral("libqt6widgets6"), QStringLiteral("libqt6svg6"), QStringLiteral("libqt6multimedia6"),
                                      QStringLiteral("fonts-liberation")})
            QVERIFY2(depends.output.contains(needed), qPrintable(needed));
        // The sounds go through Qt Multimedia straight to PulseAudio: no GStreamer plugin plays them.
        QVERIFY2(!depends.output.contains(QStringLiteral("gstreamer")), qPrintable(depends.output));
    }

    void installsLikeAnyDebianProgram()
    {
        const CommandResult install = runCommand(QStringLiteral("dpkg"), {QStringLiteral("-i"), m_deb});
        QVERIFY2(install.ok, qPrintable(install.output));

        QCOMPARE(QFileInfo(QStringLiteral("/usr/bin/quendorla")).canonicalFilePath(), QStringLiteral("/usr/lib/quendorla/Quendorla"));
        const QMap<QString, QString> entry = desktopEntry(menuEntry);
        QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("quendorla"));
        QVERIFY(!entry.contains(QStringLiteral("Path")));
        const CommandResult validate = runCommand(QStringLiteral("desktop-file-validate"), {menuEntry});
        QVERIFY2(validate.ok && validate.output.isEmpty(), qPrintable(validate.output));
        const CommandResult manual = runCommand(QStringLiteral("man"), {QStringLiteral("-w"), packageName});
        QVERIFY2(manual.ok && manual.output.startsWith(QStringLiteral("/usr/share/man/man1/quendorla.1")), qPrintable(manual.output));
        QCOMPARE(settingsAt(QDir(sharedFolder).filePath(settingsName)), std::optional(packageDefault()));
        for (const int size : {48, 64, 128}) {
            const QImage icon(QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/" QUENDORLA_APP_ID ".png").arg(size));
            QCOMPARE(icon.size(), QSize(size, size));
        }
        const QString readme = QString::fromUtf8(readBytes(readmeDebian));
        QVERIFY2(readme.contains(QStringLiteral("sudo install -D -m 0644 Quendorla.ini /etc/quendorla/Quendorla.ini")), qPrintable(readme));
    }

    void firstStartMakesTheUsersOwnFolderWithOneStart()
    {
        const User& anna = *m_anna;
        QVERIFY(startFromTheMenu(anna, 1));
        QCOMPARE(anna.settings(), std::optional(withStarts(packageDefault(), 1)));
        QCOMPARE(QFileInfo(anna.own()).owner(), anna.name());
        const QFileInfo sound(anna.own(QStringLiteral("R1.WAV")));
        QVERIFY(sound.isSymLink());
        QCOMPARE(sound.symLinkTarget(), QDir(sharedFolder).filePath(QStringLiteral("R1.WAV")));
        QCOMPARE(executables(anna.home()), QStringList());
        // Nothing written under /usr or /etc.
        const CommandResult verify = runCommand(QStringLiteral("dpkg"), {QStringLiteral("--verify"), packageName});
        QVERIFY2(verify.ok && verify.output.isEmpty(), qPrintable(verify.output));
        QVERIFY(!QFileInfo::exists(labFolder));
    }

    void labSettingsReachNewAndExistingUsers()
    {
        const User& anna = *m_anna;
        const User& ben = *m_ben;
        const SettingsModel lab = labSettings(Preset::SimpleExercises, QStringLiteral("Frösche"));
        const CommandResult placed = placeLabSettings(lab);
        QVERIFY2(placed.ok, qPrintable(placed.output));
        QVERIFY(startFromTheMenu(ben, 1));
        QCOMPARE(ben.settings(), std::optional(withStarts(lab, 1)));
        QVERIFY(startFromTheMenu(anna, 2));
        QCOMPARE(anna.settings(), std::optional(withStarts(lab, 2)));

        const SettingsModel newer = labSettings(Preset::GeneralExercises, QStringLiteral("Kran"));
        const CommandResult replaced = placeLabSettings(newer);
        QVERIFY2(replaced.ok, qPrintable(replaced.output));
        QVERIFY(startFromTheMenu(ben, 2));
        QCOMPARE(ben.settings(), std::optional(withStarts(newer, 2)));
    }

    void removingAndInstallingAgainKeepsTheUsersFiles()
    {
        writeBytes(m_anna->own(QStringLiteral("Anna.qdp")), "Punktestand von Anna\r\n");
        const QMap<QString, QByteArray> before = usersFiles();
        const QByteArray lab = readBytes(labFile);
        QVERIFY(before.contains(QStringLiteral("qtest-anna/") + dataFolder + QStringLiteral("/Anna.qdp")));
        QVERIFY(before.contains(QStringLiteral("qtest-ben/") + dataFolder + QLatin1Char('/') + settingsName));

        const CommandResult remove = runCommand(QStringLiteral("dpkg"), {QStringLiteral("-r"), packageName});
        QVERIFY2(remove.ok, qPrintable(remove.output));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/usr/lib/quendorla/Quendorla")));
        QCOMPARE(usersFiles(), before);
        QCOMPARE(readBytes(labFile), lab);

        const CommandResult install = runCommand(QStringLiteral("dpkg"), {QStringLiteral("-i"), m_deb});
        QVERIFY2(install.ok, qPrintable(install.output));
        QCOMPARE(usersFiles(), before);
        QCOMPARE(readBytes(labFile), lab);
    }

    void purgeTakesTheLabSettingsAndLeavesTheUsersFiles()
    {
        const QMap<QString, QByteArray> before = usersFiles();
        QVERIFY(QFileInfo::exists(labFile));
        const CommandResult purge = runCommand(QStringLiteral("dpkg"), {QStringLiteral("--purge"), packageName});
        QVERIFY2(purge.ok, qPrintable(purge.output));
        QVERIFY(!QFileInfo::exists(labFolder));
        QCOMPARE(usersFiles(), before);
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("CI")) {
        std::puts("Skipped: installs a package and makes users, which only a throwaway machine allows; set CI to run it.");
        return QUENDORLA_SKIP_CODE;
    }
    QApplication app(argc, argv);
    PackageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PackageTest.moc"
