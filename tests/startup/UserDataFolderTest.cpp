// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The packaged program's data folder of one user: made at the first start with the lab
// settings or the package's default, a replaced lab file taken at the next start with the
// user's start count kept, a damaged one reported by name, a damaged own file put aside and
// replaced, a file changed outside the program giving way to the lab settings, and the
// package's read-only files linked in, never copied.

#include "introwindow/VersionText.h"
#include "platform/Files.h"
#include "settings/Presets.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "startup/UserDataFolder.h"
#include "tests/packaging/SettingsAt.h"
#include "tests/support/AsUser.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PlantedPipe.h"
#include "tests/support/SmallDisk.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString settingsName = QStringLiteral("Quendorla.ini");
const QStringList soundNames{QStringLiteral("R1.WAV"), QStringLiteral("F1.WAV")};

void writeSettings(const QString& path, const SettingsModel& model)
{
    QVERIFY2(writeSettingsAt(path, model), qPrintable(path));
}

SettingsModel packageDefault()
{
    SettingsModel model;
    applyPreset(model, Preset::FirstAcquaintance);
    model.sound = true;
    return model;
}

// What a teacher sets up for a whole lab, after starting the program count times.
SettingsModel labSettings(Preset preset, int count)
{
    SettingsModel model;
    applyPreset(model, preset);
    model.pointDeduction = true;
    model.passwordProtected = true;
    model.password = QStringLiteral("Frösche");
    model.startCount = count;
    return model;
}

SettingsModel withStarts(SettingsModel model, int count)
{
    model.startCount = count;
    return model;
}

// A computer with the package installed: the shared files, the place of the lab settings and
// a home whose data folder is not made yet.
class Computer
{
public:
    Computer()
    {
        writeSettings(shared(settingsName), packageDefault());
        for (const QString& name : soundNames)
            writeBytes(shared(name), name.toLatin1());
        QDir().mkpath(m_root.filePath(QStringLiteral("etc/quendorla")));
    }

    UserDataFolder::Locations locations() const
    {
        return {m_root.filePath(QStringLiteral("home/anna/.local/share/quendorla")),
                m_root.filePath(QStringLiteral("usr/share/quendorla")), labFile(),
                m_root.filePath(QStringLiteral("etc/quendorla/quendorla.conf"))};
    }
    QString shared(const QString& name) const { return QDir(locations().sharedFolder).filePath(name); }
    QString own(const QString& name) const { return QDir(locations().folder).filePath(name); }
    QString labFile() const { return m_root.filePath(QStringLiteral("etc/quendorla/Quendorla.ini")); }

    struct Start
    {
        bool goesOn; // to the program
        QStringList boxes;
    };

    // One start's preparation.
    Start start() const
    {
        FakeDialogs dialogs;
        UserDataFolder folder(locations(), dialogs);
        const bool goesOn = folder.prepare();
        QStringList boxes;
        for (const FakeDialogs::Box& box : dialogs.boxes)
            boxes.append(box.title + QStringLiteral(": ") + box.text);
        return {goesOn, boxes};
    }

    // A start that goes on to the program; the boxes it showed.
    QStringList startBoxes() const
    {
        const Start result = start();
        return result.goesOn ? result.boxes : QStringList{QStringLiteral("(ended)")} + result.boxes;
    }

    // What the packaged program does at a start once the folder is prepared: load the settings
    // and save them with the start counted. False when that showed a box.
    bool programStart() const
    {
        CurrentFolder here(locations().folder);
        SettingsModel settings;
        FakeDialogs dialogs;
        SettingsFile settingsFile(settings, dialogs);
        settingsFile.sealEachSave();
        if (!settingsFile.loadSettings())
            return false;
        ++settings.startCount;
        return settingsFile.saveSettings() && dialogs.boxes.isEmpty();
    }
    void countStart() const { QVERIFY(programStart()); }

    // A save of the packaged program, which seals the file.
    void saveInTheProgram(const SettingsModel& settings) const
    {
        writeSettings(own(settingsName), settings);
        SettingsFile::seal(own(settingsName));
    }

    // The files whose names begin with prefix, in the user's data folder.
    QStringList ownNamed(const char* prefix, QDir::Filters filters) const
    {
        return QDir(locations().folder).entryList({QString::fromUtf8(prefix) + QLatin1Char('*')}, filters);
    }

    // Runs the step as an ordinary user, as whom permissions hold: nobody when the tests run as
    // root. The folders are opened to every user first, as on a real computer.
    bool asPupil(const std::function<bool()>& step) const
    {
        openToEveryone();
        if (::geteuid() != 0)
            return step();
        const passwd* nobody = ::getpwnam("nobody");
        return nobody && asUser(nobody->pw_uid, nobody->pw_gid, step);
    }

    void setAdminConfig(const QByteArray& text) const { writeBytes(locations().adminConfig, text); }

    // Lets every user of the computer reach the folders, as on a real one.
    void openToEveryone() const
    {
        const QString home = m_root.filePath(QStringLiteral("home/anna"));
        QVERIFY(QDir().mkpath(home));
        for (const QString& folder : {m_root.path(), m_root.filePath(QStringLiteral("home")), m_root.filePath(QStringLiteral("etc"))})
            QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(home, QFile::permissions(home) | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    }

private:
    QTemporaryDir m_root;
};

} // namespace

class UserDataFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartWithoutLabSettingsTakesThePackageDefault()
    {
        Computer computer;
        QCOMPARE(computer.startBoxes(), QStringList());
        QCOMPARE(readBytes(computer.own(settingsName)), readBytes(computer.shared(settingsName)));
        QVERIFY(!QFileInfo(computer.own(settingsName)).isSymLink());
    }

    void soundsAreLinkedToTheSharedFilesNotCopied()
    {
        Computer computer;
        QCOMPARE(computer.startBoxes(), QStringList());
        for (const QString& name : soundNames) {
            const QFileInfo sound(computer.own(name));
            QVERIFY2(sound.isSymLink(), qPrintable(name));
            QCOMPARE(sound.symLinkTarget(), computer.shared(name));
        }
        // Beside the sounds, only the settings and the seal the program keeps of them.
        QCOMPARE(QDir(computer.locations().folder).entryList(QDir::Files, QDir::Name),
                 (QStringList{"F1.WAV", "Quendorla.ini", "Quendorla.ini.seal", "R1.WAV"}));
    }

    // An install into the data folder left its own program files and settings there.
    void filesOfAnEarlierInstallStay()
    {
        Computer computer;
        writeSettings(computer.own(settingsName), withStarts(labSettings(Preset::SimpleExercises, 0), 9));
        const QByteArray settings = readBytes(computer.own(settingsName));
        writeBytes(computer.own(soundNames.first()), "eigener Klang");

        QCOMPARE(computer.startBoxes(), QStringList());
        QCOMPARE(readBytes(computer.own(settingsName)), settings);
        QVERIFY(!QFileInfo(computer.own(soundNames.first())).isSymLink());
        QCOMPARE(readBytes(computer.own(soundNames.first())), QByteArray("eigener Klang"));
        QVERIFY(QFileInfo(computer.own(soundNames.last())).isSymLink());
    }

    void labSettingsReachEveryUserWithTheirOwnStartCount_data()
    {
        QTest::addColumn<int>("ownStarts"); // -1: no settings yet
        QTest::newRow("first start") << -1;
        QTest::newRow("settings from an earlier install") << 17;
    }
    void labSettingsReachEveryUserWithTheirOwnStartCount()
    {
        QFETCH(int, ownStarts);
        Computer computer;
        if (ownStarts >= 0)
            writeSettings(computer.own(settingsName), withStarts(packageDefault(), ownStarts));
        const SettingsModel lab = labSettings(Preset::GeneralExercises, 42);
        writeSettings(computer.labFile(), lab);

        QCOMPARE(computer.startBoxes(), QStringList());
        const std::optional<SettingsModel> taken = settingsAt(computer.own(settingsName));
        QVERIFY(taken);
        QCOMPARE(*taken, withStarts(lab, std::max(ownStarts, 0)));
    }

    void unchangedLabSettingsLeaveTheUsersOwnChanges()
    {
        Computer computer;
        writeSettings(computer.labFile(), labSettings(Preset::SimpleExercises, 3));
        QCOMPARE(computer.startBoxes(), QStringList());
        computer.countStart();
        computer.saveInTheProgram(withStarts(packageDefault(), 5)); // changed in the dialog
        const QByteArray own = readBytes(computer.own(settingsName));

        QCOMPARE(computer.startBoxes(), QStringList());
        QCOMPARE(readBytes(computer.own(settingsName)), own);
    }

    void replacedLabSettingsReachAnExistingUserAtTheNextStart()
    {
        Computer computer;
        writeSettings(computer.labFile(), labSettings(Preset::SimpleExercises, 3));
        QCOMPARE(computer.startBoxes(), QStringList());
        computer.countStart();
        computer.countStart();

        const SettingsModel newer = labSettings(Preset::GeneralExercises, 30);
        writeSettings(computer.labFile(), newer);
        QCOMPARE(computer.startBoxes(), QStringList());
        const std::optional<SettingsModel> taken = settingsAt(computer.own(settingsName));
        QVERIFY(taken);
        QCOMPARE(*taken, withStarts(newer, 2));
    }

    // A user who deleted their settings starts over with the lab settings.
    void missingOwnSettingsAreTakenFromTheLabAgain()
    {
        Computer computer;
        const SettingsModel lab = labSettings(Preset::SimpleExercises, 3);
        writeSettings(computer.labFile(), lab);
        QCOMPARE(computer.startBoxes(), QStringList());
        QVERIFY(QFile::remove(computer.own(settingsName)));

        QCOMPARE(computer.startBoxes(), QStringList());
        const std::optional<SettingsModel> taken = settingsAt(computer.own(settingsName));
        QVERIFY(taken);
        QCOMPARE(*taken, withStarts(lab, 0));
    }

    void labSettingsThatCannotBeTakenAreReportedByName_data()
    {
        QTest::addColumn<QByteArray>("lab"); // "folder" or "pipe" in place of the file, else its bytes
        QTest::addColumn<bool>("ownSettings");
        const QByteArray garbage("Das ist keine Einstellungs-Datei.\r\n");
        QTest::newRow("damaged, first start") << garbage << false;
        QTest::newRow("damaged, later start") << garbage << true;
        QTest::newRow("folder, first start") << QByteArray("folder") << false;
        QTest::newRow("folder, later start") << QByteArray("folder") << true;
        // Opening a pipe would block the start for good.
        QTest::newRow("pipe, first start") << QByteArray("pipe") << false;
        QTest::newRow("pipe, later start") << QByteArray("pipe") << true;
    }
    void labSettingsThatCannotBeTakenAreReportedByName()
    {
        QFETCH(QByteArray, lab);
        QFETCH(bool, ownSettings);
        Computer computer;
        if (ownSettings)
            writeSettings(computer.own(settingsName), withStarts(labSettings(Preset::SimpleExercises, 0), 8));
        const QByteArray before = ownSettings ? readBytes(computer.own(settingsName)) : readBytes(computer.shared(settingsName));
        std::unique_ptr<PlantedPipe> pipe;
        if (lab == "folder")
            QVERIFY(QDir().mkpath(computer.labFile()));
        else if (lab == "pipe")
            pipe = std::make_unique<PlantedPipe>(computer.labFile());
        else
            writeBytes(computer.labFile(), lab);

        const QStringList boxes = computer.startBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().startsWith(QStringLiteral("Fehler: ")), qPrintable(boxes.first()));
        QVERIFY2(boxes.first().contains(QLatin1Char('"') + computer.labFile() + QLatin1Char('"')), qPrintable(boxes.first()));
        QCOMPARE(readBytes(computer.own(settingsName)), before);
        QVERIFY(!QFileInfo::exists(computer.own(QString::fromLatin1(UserDataFolder::TakenLabSettingsName))));
        QVERIFY(!pipe || (pipe->made() && !pipe->wasOpened()));
    }

    // Without a write bit the program's own settings stay, for root too, and each lab file is
    // reported once: a box at every start would teach the pupil to click it away.
    void readOnlyOwnSettingsStayAndEachLabFileIsReportedOnce()
    {
        Computer computer;
        computer.saveInTheProgram(withStarts(packageDefault(), 8));
        const QByteArray before = readBytes(computer.own(settingsName));
        QVERIFY(QFile::setPermissions(computer.own(settingsName), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        writeSettings(computer.labFile(), labSettings(Preset::GeneralExercises, 3));

        const QStringList boxes = computer.startBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(QLatin1Char('"') + computer.labFile() + QLatin1Char('"')), qPrintable(boxes.first()));
        QVERIFY2(boxes.first().contains(QStringLiteral("schreibgeschützt")), qPrintable(boxes.first()));
        QCOMPARE(computer.startBoxes(), QStringList());
        QCOMPARE(computer.startBoxes(), QStringList());

        writeSettings(computer.labFile(), labSettings(Preset::SimpleExercises, 4));
        QCOMPARE(computer.startBoxes().size(), 1);
        QCOMPARE(computer.startBoxes(), QStringList());
        QCOMPARE(readBytes(computer.own(settingsName)), before);
    }

    // As the pupil: the package's default, which has no password, copied over the own file, and
    // the own file or the data folder locked against writing for a start. No start may make the
    // copy the program's own: once the folder lets it, the lab settings take its place.
    void aCopyWithoutThePasswordGivesWayWhereverItIsLocked_data()
    {
        QTest::addColumn<bool>("lockFolder"); // chmod 555 for one start, else chmod 444 on the copy
        QTest::newRow("data folder locked for a start") << true;
        QTest::newRow("copy read-only") << false;
    }
    void aCopyWithoutThePasswordGivesWayWhereverItIsLocked()
    {
        QFETCH(bool, lockFolder);
        Computer computer;
        const SettingsModel lab = labSettings(Preset::GeneralExercises, 3);
        writeSettings(computer.labFile(), lab);
        const QString folder = computer.locations().folder;
        const QString own = computer.own(settingsName);
        const QString defaults = computer.shared(settingsName);
        constexpr auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
        const auto step = [](bool done, const char* what) {
            if (!done)
                qWarning("as the pupil: %s", what);
            return done;
        };
        const auto copyAndLock = [&] {
            const bool copied = step(computer.startBoxes().isEmpty(), "first start")
                && step(computer.programStart(), "first program start")
                && step(QFile::remove(own) && QFile::copy(defaults, own)
                            && QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner), "copy");
            if (!copied)
                return false;
            if (lockFolder) {
                const bool lockedStart = step(QFile::setPermissions(folder, readOnly), "lock")
                    && step(computer.startBoxes().size() == 1, "one box in the locked folder")
                    && step(computer.programStart(), "program start in the locked folder")
                    && step(QFile::setPermissions(folder, readOnly | QFile::WriteOwner), "unlock");
                if (!lockedStart)
                    return false;
            } else if (!step(QFile::setPermissions(own, QFile::ReadOwner | QFile::ReadGroup), "read-only copy")) {
                return false;
            }
            return step(computer.startBoxes().isEmpty(), "no box once the copy can give way")
                && step(settingsAt(own) == std::optional(withStarts(lab, lockFolder ? 1 : 0)), "lab settings taken");
        };
        QVERIFY(computer.asPupil(copyAndLock));
    }

    // What holds against a pupil who can forge a seal: the administrator's file makes every
    // start take the lab settings, whatever the own file is, and keeps the pupil's start count.
    void labSettingsOnEveryStartReplaceAnyOwnFile_data()
    {
        QTest::addColumn<QString>("own");
        QTest::newRow("changed in the program") << "changed";
        QTest::newRow("a copy") << "copy";
        QTest::newRow("read-only") << "read-only";
        QTest::newRow("deleted") << "deleted";
    }
    void labSettingsOnEveryStartReplaceAnyOwnFile()
    {
        QFETCH(QString, own);
        Computer computer;
        const SettingsModel lab = labSettings(Preset::GeneralExercises, 3);
        writeSettings(computer.labFile(), lab);
        computer.setAdminConfig("[Schule]\nGemeinsameEinstellungenBeiJedemStart=ja\n");
        QCOMPARE(computer.startBoxes(), QStringList());
        computer.countStart();
        computer.countStart();

        const QString file = computer.own(settingsName);
        if (own == QLatin1String("changed")) {
            computer.saveInTheProgram(withStarts(packageDefault(), 2));
        } else if (own == QLatin1String("copy")) {
            writeSettings(file, withStarts(packageDefault(), 2));
        } else if (own == QLatin1String("read-only")) {
            computer.saveInTheProgram(withStarts(packageDefault(), 2));
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else {
            QVERIFY(QFile::remove(file));
        }

        QCOMPARE(computer.startBoxes(), QStringList());
        QCOMPARE(settingsAt(file), std::optional(withStarts(lab, own == QLatin1String("deleted") ? 0 : 2)));
    }

    // The administrator's word holds only with a "ja"; without lab settings it changes nothing.
    void theAdministratorsFileSaysJaOrNothing_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("onEveryStart");
        QTest::newRow("ja") << QByteArray("[Schule]\nGemeinsameEinstellungenBeiJedemStart=ja\n") << true;
        QTest::newRow("Ja, with blanks") << QByteArray("[Schule]\r\nGemeinsameEinstellungenBeiJedemStart = Ja \r\n") << true;
        QTest::newRow("nein") << QByteArray("[Schule]\nGemeinsameEinstellungenBeiJedemStart=nein\n") << false;
        QTest::newRow("outside its section") << QByteArray("GemeinsameEinstellungenBeiJedemStart=ja\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void theAdministratorsFileSaysJaOrNothing()
    {
        QFETCH(QByteArray, config);
        QFETCH(bool, onEveryStart);
        Computer computer;
        const SettingsModel lab = labSettings(Preset::GeneralExercises, 3);
        writeSettings(computer.labFile(), lab);
        computer.setAdminConfig(config);
        QCOMPARE(computer.startBoxes(), QStringList());
        computer.saveInTheProgram(withStarts(packageDefault(), 1));

        QCOMPARE(computer.startBoxes(), QStringList());
        QCOMPARE(settingsAt(computer.own(settingsName)), std::optional(withStarts(onEveryStart ? lab : packageDefault(), 1)));

        QVERIFY(QFile::remove(computer.labFile()));
        QCOMPARE(computer.startBoxes(), QStringList());
        QCOMPARE(settingsAt(computer.own(settingsName)), std::optional(withStarts(onEveryStart ? lab : packageDefault(), 1)));
    }

    // Where the own file cannot give way, a start with other settings than the school's is no
    // start; an administrator's file that the pupil cannot read is named, and the start goes on.
    void aPupilWhoLocksTheFolderCannotStartWithOtherSettings()
    {
        Computer computer;
        const SettingsModel lab = labSettings(Preset::GeneralExercises, 3);
        writeSettings(computer.labFile(), lab);
        computer.setAdminConfig("[Schule]\nGemeinsameEinstellungenBeiJedemStart=ja\n");
        const QString folder = computer.locations().folder;
        const QString own = computer.own(settingsName);
        const QString defaults = computer.shared(settingsName);
        const QString config = computer.locations().adminConfig;
        const QString ended = QStringLiteral("Fehler: Die gemeinsame Einstellungs-Datei \"%1\" kann nicht übernommen werden: "
                                             "Ein-/Ausgabefehler beim Ordner \"%2\": keine Berechtigung\n"
                                             "Die Schule hat sie für jeden Start festgelegt; Quendorla startet nicht.")
                                  .arg(computer.labFile(), folder);
        const QString unreadable = QStringLiteral("Fehler: Die Datei \"%1\" der Schulverwaltung kann nicht gelesen werden "
                                                  "(keine Berechtigung).\nQuendorla startet ohne sie.").arg(config);
        const auto lockedOut = [&] {
            if (!computer.startBoxes().isEmpty() || !QFile::remove(own) || !QFile::copy(defaults, own)
                || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner))
                return false;
            const Computer::Start start = computer.start();
            const bool refused = !start.goesOn && start.boxes == QStringList{ended};
            if (!refused)
                qWarning() << start.goesOn << start.boxes;
            return refused && settingsAt(own) == std::optional(withStarts(packageDefault(), 0));
        };
        QVERIFY(computer.asPupil(lockedOut));

        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(computer.asPupil([&] { return computer.startBoxes() == QStringList{unreadable}; }));
    }

    // The seal and the record of the lab file taken last are the program's bookkeeping: where
    // something else stands in their place, the box names it, and the lab settings are taken.
    void bookkeepingThatCannotBeWrittenIsNamedAndTheLabSettingsAreTaken_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("seal") << "Quendorla.ini.seal";
        QTest::newRow("record of the lab file") << QString::fromLatin1(UserDataFolder::TakenLabSettingsName);
    }
    void bookkeepingThatCannotBeWrittenIsNamedAndTheLabSettingsAreTaken()
    {
        QFETCH(QString, name);
        Computer computer;
        const SettingsModel lab = labSettings(Preset::GeneralExercises, 3);
        writeSettings(computer.labFile(), lab);
        QCOMPARE(computer.startBoxes(), QStringList());
        QFile::remove(computer.own(name));
        QVERIFY(QDir().mkpath(computer.own(name) + QStringLiteral("/ordner")));
        writeSettings(computer.own(settingsName), withStarts(packageDefault(), 4)); // changed in the program
        if (!name.endsWith(QLatin1String(".seal")))
            SettingsFile::seal(computer.own(settingsName));

        const QString named = QStringLiteral("Fehler: Ein-/Ausgabefehler bei der Datei \"%1\": keine gewöhnliche Datei")
                                  .arg(computer.own(name));
        const QStringList boxes = computer.startBoxes();
        QVERIFY2(!boxes.isEmpty() && boxes.size() <= 2, qPrintable(boxes.join(u'\n')));
        for (const QString& box : boxes)
            QCOMPARE(box, named);
        QCOMPARE(settingsAt(computer.own(settingsName)), std::optional(withStarts(lab, 4)));
        QVERIFY(computer.programStart());
    }

    // A link to a file the pupil may not read is no damaged file: it stays, and the box names
    // the cause.
    void ownSettingsClosedToThePupilAreNamedAndStay()
    {
        Computer computer;
        const QString own = computer.own(settingsName);
        const QString elsewhere = computer.own(QStringLiteral("anderswo.ini"));
        const QString expected = QStringLiteral("Fehler: Die Einstellungs-Datei \"%1\" kann nicht gelesen werden "
                                                "(keine Berechtigung).\nQuendorla startet nicht.").arg(own);
        const auto closed = [&] {
            if (!computer.startBoxes().isEmpty() || !QFile::rename(own, elsewhere) || !QFile::link(elsewhere, own)
                || !QFile::setPermissions(elsewhere, QFile::WriteOwner))
                return false;
            const Computer::Start start = computer.start();
            if (start.goesOn || start.boxes != QStringList{expected})
                qWarning() << start.goesOn << start.boxes;
            return !start.goesOn && start.boxes == QStringList{expected} && QFileInfo(own).isSymLink()
                && computer.ownNamed(UserDataFolder::DamagedSettingsName, QDir::AllEntries | QDir::System).isEmpty();
        };
        QVERIFY(computer.asPupil(closed));
    }

    // A file cut in half, as a full disk or a pulled plug leaves it, must not lock the pupil
    // out: it is kept under a name that says so, and the pupil starts again with the lab
    // settings, or the package's default, and their start count.
    void damagedOwnSettingsArePutAsideAndReplaced_data()
    {
        QTest::addColumn<bool>("withLab");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("starts"); // the start count read from what is left
        QTest::newRow("cut in half, lab settings") << true << "half" << 6;
        QTest::newRow("cut in half, no lab settings") << false << "half" << 6;
        QTest::newRow("no settings file at all, lab settings") << true << "text" << 0;
        QTest::newRow("a pipe, no lab settings") << false << "pipe" << 0;
    }

    void damagedOwnSettingsArePutAsideAndReplaced()
    {
        QFETCH(bool, withLab);
        QFETCH(QString, damage);
        QFETCH(int, starts);
        Computer computer;
        const SettingsModel lab = labSettings(Preset::GeneralExercises, 3);
        if (withLab)
            writeSettings(computer.labFile(), lab);
        QCOMPARE(computer.startBoxes(), QStringList());
        for (int i = 0; i < 6; ++i)
            computer.countStart();
        const QByteArray whole = readBytes(computer.own(settingsName));
        QFile::remove(computer.own(settingsName));
        QByteArray damaged;
        std::unique_ptr<PlantedPipe> pipe;
        if (damage == QLatin1String("pipe")) {
            pipe = std::make_unique<PlantedPipe>(computer.own(settingsName));
            QVERIFY(pipe->made());
        } else {
            damaged = damage == QLatin1String("half") ? whole.left(whole.size() / 2) : QByteArray("Einkaufsliste\r\n");
            writeBytes(computer.own(settingsName), damaged);
        }

        const QStringList boxes = computer.startBoxes();
        QVERIFY(!pipe || !pipe->wasOpened());

        const QStringList aside = computer.ownNamed(UserDataFolder::DamagedSettingsName, QDir::Files | QDir::System);
        QCOMPARE(aside.size(), 1);
        if (damage != QLatin1String("pipe"))
            QCOMPARE(readBytes(computer.own(aside.first())), damaged);
        const std::optional<SettingsModel> settings = settingsAt(computer.own(settingsName));
        QVERIFY(settings);
        QCOMPARE(*settings, withStarts(withLab ? lab : packageDefault(), starts));
        const QString from = withLab ? QStringLiteral("den gemeinsamen Einstellungen der Schule")
                                     : QStringLiteral("den Standard-Einstellungen");
        QCOMPARE(boxes, QStringList{QStringLiteral("Information: Die Einstellungs-Datei \"%1\" war beschädigt. Sie ist als "
                                                   "\"%2\" aufbewahrt; Quendorla startet mit %3.")
                                        .arg(computer.own(settingsName), computer.own(aside.first()), from)});

        // The next start is an ordinary one, and a second damage keeps the first one's file.
        QCOMPARE(computer.startBoxes(), QStringList());
        writeBytes(computer.own(settingsName), "kaputt\r\n");
        QCOMPARE(computer.startBoxes().size(), 1);
        QCOMPARE(computer.ownNamed(UserDataFolder::DamagedSettingsName, QDir::Files | QDir::System).size(), 2);
    }

    // A full disk while a damaged file is repaired loses nothing and tells no wrong story: the
    // damaged file stays in its place, and once there is room the next start repairs it with
    // the start count kept.
    void aDamagedFileThatCannotBeReplacedOnAFullDiskWaitsForRoom()
    {
        if (::geteuid() != 0)
            QSKIP("a small file system of its own needs root to mount it");
        Computer computer;
        const SmallDisk disk(computer.locations().folder, 64);
        QVERIFY(disk.mounted());
        QCOMPARE(computer.startBoxes(), QStringList());
        for (int i = 0; i < 6; ++i)
            computer.countStart();
        const QByteArray whole = readBytes(computer.own(settingsName));
        const QByteArray damaged = whole.left(whole.size() / 2);
        writeBytes(computer.own(settingsName), damaged);
        disk.fill();

        const Computer::Start full = computer.start();
        QVERIFY(!full.goesOn);
        QCOMPARE(full.boxes, QStringList{QStringLiteral("Fehler: Fataler Fehler: Die Einstellungs-Datei \"%1\" ist beschädigt "
                                                        "und kann nicht ersetzt werden (der Datenträger ist voll).\n"
                                                        "Quendorla startet nicht.")
                                             .arg(computer.own(settingsName))});
        QCOMPARE(readBytes(computer.own(settingsName)), damaged);
        QCOMPARE(computer.ownNamed(UserDataFolder::DamagedSettingsName, QDir::AllEntries), QStringList());
        QCOMPARE(computer.ownNamed("settings-check", QDir::AllEntries), QStringList());

        QVERIFY(disk.makeRoom());
        const QStringList boxes = computer.startBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().startsWith(QStringLiteral("Information: ")), qPrintable(boxes.first()));
        QCOMPARE(settingsAt(computer.own(settingsName)), std::optional(withStarts(packageDefault(), 6)));
    }

    // cp /usr/share/quendorla/Quendorla.ini ~/.local/share/quendorla/ must not open the
    // settings without the lab's password.
    void aFileChangedOutsideTheProgramGivesWayToTheLabSettings()
    {
        Computer computer;
        const SettingsModel lab = labSettings(Preset::GeneralExercises, 3);
        writeSettings(computer.labFile(), lab);
        QCOMPARE(computer.startBoxes(), QStringList());
        computer.countStart();
        QVERIFY(QFile::remove(computer.own(settingsName)));
        QVERIFY(QFile::copy(computer.shared(settingsName), computer.own(settingsName)));
        writeSettings(computer.own(settingsName), withStarts(packageDefault(), 4)); // as any other hand writes it

        QCOMPARE(computer.startBoxes(), QStringList());
        QCOMPARE(settingsAt(computer.own(settingsName)), std::optional(withStarts(lab, 4)));

        // Without lab settings a family's own copy stays.
        QVERIFY(QFile::remove(computer.labFile()));
        writeSettings(computer.own(settingsName), withStarts(packageDefault(), 4));
        const QByteArray copied = readBytes(computer.own(settingsName));
        QCOMPARE(computer.startBoxes(), QStringList());
        QCOMPARE(readBytes(computer.own(settingsName)), copied);
    }

    // An administrator's umask 077 makes /etc/quendorla a folder only root may enter.
    void aLabFolderClosedToTheUserIsReported()
    {
        Computer computer;
        writeSettings(computer.labFile(), labSettings(Preset::GeneralExercises, 3));
        const QString labFolder = QFileInfo(computer.labFile()).absolutePath();
        QVERIFY(QFile::setPermissions(labFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString expected = QStringLiteral("Fehler: Die gemeinsame Einstellungs-Datei \"%1\" kann nicht gelesen werden "
                                                "(keine Berechtigung für den Ordner \"%2\").\nQuendorla startet ohne sie.")
                                     .arg(computer.labFile(), labFolder);
        QVERIFY(computer.asPupil([&] { return computer.startBoxes() == QStringList{expected}; }));
    }

    // The start must not depend on a temporary folder that may not be there.
    void labSettingsAreTakenWithoutATemporaryFolder()
    {
        Computer computer;
        const SettingsModel lab = labSettings(Preset::GeneralExercises, 3);
        writeSettings(computer.labFile(), lab);
        const QByteArray tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", "/kein/solcher/Ordner");
        const QStringList boxes = computer.startBoxes();
        qputenv("TMPDIR", tmp);
        QCOMPARE(boxes, QStringList());
        QCOMPARE(settingsAt(computer.own(settingsName)), std::optional(withStarts(lab, 0)));
        QCOMPARE(computer.ownNamed("settings-check", QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // The XDG rules: a relative XDG_DATA_HOME is ignored.
    void theDataFolderFollowsAnAbsoluteXdgDataHomeOnly_data()
    {
        QTest::addColumn<QByteArray>("dataHome");
        QTest::addColumn<QString>("folder");
        const QString home = QDir::homePath();
        QTest::newRow("unset") << QByteArray() << home + QStringLiteral("/.local/share/quendorla");
        QTest::newRow("absolute") << QByteArray("/srv/daten") << QStringLiteral("/srv/daten/quendorla");
        QTest::newRow("relative") << QByteArray("daten") << home + QStringLiteral("/.local/share/quendorla");
        QTest::newRow("dot") << QByteArray("./daten") << home + QStringLiteral("/.local/share/quendorla");
    }

    void theDataFolderFollowsAnAbsoluteXdgDataHomeOnly()
    {
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, folder);
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        if (dataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", dataHome);
        const QString found = UserDataFolder::ofCurrentUser();
        if (before.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", before);
        QCOMPARE(found, folder);
    }

    // Half a file, as a copy broken off: reported while it lasts, taken once it is whole.
    void aTruncatedLabFileIsReportedUntilItIsReplaced()
    {
        Computer computer;
        const SettingsModel lab = labSettings(Preset::GeneralExercises, 3);
        writeSettings(computer.labFile(), lab);
        const QByteArray whole = readBytes(computer.labFile());
        writeBytes(computer.labFile(), whole.left(whole.size() / 2));
        QCOMPARE(computer.startBoxes().size(), 1);
        QCOMPARE(computer.startBoxes().size(), 1);
        QCOMPARE(readBytes(computer.own(settingsName)), readBytes(computer.shared(settingsName)));

        writeBytes(computer.labFile(), whole);
        QCOMPARE(computer.startBoxes(), QStringList());
        const std::optional<SettingsModel> taken = settingsAt(computer.own(settingsName));
        QVERIFY(taken);
        QCOMPARE(*taken, withStarts(lab, 0));
    }

    void aFolderThatCannotBeMadeEndsTheStartWithItsName()
    {
        Computer computer;
        const QString blocked = QFileInfo(computer.locations().folder).absolutePath();
        QVERIFY(QDir().mkpath(QFileInfo(blocked).absolutePath()));
        writeBytes(blocked, "a file where the folder should be");

        const auto [goesOn, boxes] = computer.start();
        QVERIFY(!goesOn);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().startsWith(QStringLiteral("Fehler: ")), qPrintable(boxes.first()));
        QVERIFY2(boxes.first().contains(computer.locations().folder), qPrintable(boxes.first()));
    }

    // Last: the program keeps its files in the data folder from here on.
    void theDataFolderBecomesTheProgramFolderAndTheVersionDatesTheExecutable()
    {
        const QTemporaryDir folder;
        QVERIFY(keepFilesIn(folder.path()));
        QCOMPARE(QDir::currentPath(), QDir(folder.path()).absolutePath());
        QCOMPARE(programFolder(), QDir(folder.path()).absolutePath() + QLatin1Char('/'));
        const QDateTime executable = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
        QCOMPARE(VersionText::ofProgramFile(QString::fromLatin1(VersionText::ProgramFile), 4),
                 VersionText::format(executable, 4));
    }
};

QTEST_MAIN(UserDataFolderTest)
#include "UserDataFolderTest.moc"
