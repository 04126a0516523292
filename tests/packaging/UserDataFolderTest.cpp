// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The packaged program's data folder of one user: made at the first start with the lab
// settings or the package's default, a replaced lab file taken at the next start with the
// user's start count kept, a damaged one reported by name, and the package's read-only files
// linked in, never copied.

#include "app/UserDataFolder.h"
#include "platform/Files.h"
#include "screens/VersionText.h"
#include "settings/Presets.h"
#include "settings/SettingsModel.h"
#include "tests/packaging/SettingsAt.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/FileBytes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// The name every settings file in these tests carries, in the data folder, the shared folder and
// the lab place alike; writeSettingsAt and settingsAt refuse other names.
const QString settingsName = QStringLiteral("Quendorla.ini");
// Two of the package's read-only files; each is written with its own name as its bytes.
const QStringList soundNames{QStringLiteral("R1.WAV"), QStringLiteral("F1.WAV")};

// QVERIFY2 in a helper returns only from the helper, but the failure is still recorded for the
// running test, with the path as its message.
void writeSettings(const QString& path, const SettingsModel& model)
{
    QVERIFY2(writeSettingsAt(path, model), qPrintable(path));
}

// What the shared folder holds: the first preset with sound switched on.
SettingsModel packageDefault()
{
    SettingsModel model;
    applyPreset(model, Preset::ErstesKennenLernen);
    model.Sound = true;
    return model;
}

// What a teacher sets up for a whole lab, after starting the program count times.
SettingsModel labSettings(Preset preset, int count)
{
    SettingsModel model;
    applyPreset(model, preset);
    model.Punktabzug = true;
    model.obKennwort = true;
    // The non-ASCII password checks that text survives the save and load through the settings file
    // unchanged.
    model.Kennwort = QStringLiteral("Frösche");
    // The lab file's own start count, which the tests expect to be replaced by the user's count.
    model.AnzahlProgrammstarts = count;
    return model;
}

// Works on a copy, so callers can derive expected settings from lab or default settings without
// changing them.
SettingsModel withStarts(SettingsModel model, int count)
{
    model.AnzahlProgrammstarts = count;
    return model;
}

// A computer with the package installed: the shared files, the place of the lab settings and
// a home whose data folder is not made yet.
class Computer
{
public:
    Computer()
    {
        // The constructor writes the package default and the sounds into the shared folder and
        // makes only the folder of the lab file, so a test adds the lab file by writing it and the
        // home stays empty.
        writeSettings(shared(settingsName), packageDefault());
        for (const QString& name : soundNames)
            writeBytes(shared(name), name.toLatin1());
        QDir().mkpath(m_root.filePath(QStringLiteral("etc/quendorla")));
    }

    UserDataFolder::Locations locations() const
    {
        // All three places lie under one temporary root, so each test's computer is separate from
        // every other.
        return {m_root.filePath(QStringLiteral("home/anna/.local/share/quendorla")),
                m_root.filePath(QStringLiteral("usr/share/quendorla")), labFile()};
    }
    QString shared(const QString& name) const { return QDir(locations().sharedFolder).filePath(name); }
    QString own(const QString& name) const { return QDir(locations().folder).filePath(name); }
    QString labFile() const { return m_root.filePath(QStringLiteral("etc/quendorla/Quendorla.ini")); }

    struct Start
    {
        // False when preparation ended the start.
        bool goesOn; // to the program
        // Each box as "title: text".
        QStringList boxes;
    };

    // One start's preparation.
    Start start() const
    {
        // A new FakeDialogs for each start, so boxes never carry over from an earlier start.
        FakeDialogs dialogs;
        const bool goesOn = UserDataFolder(locations(), dialogs).prepare();
        QStringList boxes;
        for (const FakeDialogs::Box& box : dialogs.boxes)
            boxes.append(box.title + QStringLiteral(": ") + box.text);
        return {goesOn, boxes};
    }

    // A start that goes on to the program; the boxes it showed.
    QStringList startBoxes() const
    {
        const Start result = start();
        // Prefixing "(ended)" makes a start that does not go on differ from an empty list even
        // when it showed no box, so comparing with QStringList() checks both.
        return result.goesOn ? result.boxes : QStringList{QStringLiteral("(ended)")} + result.boxes;
    }

    // What the program does at a start once the folder is prepared: count it.
    void countStart() const
    {
        // Reads the user's settings, raises the start count by one and saves them back, as the
        // program would.
        std::optional<SettingsModel> settings = settingsAt(own(settingsName));
        QVERIFY(settings);
        ++settings->AnzahlProgrammstarts;
        writeSettings(own(settingsName), *settings);
    }

private:
    // Removes the whole tree, home and shared folder included, when the computer goes out of
    // scope.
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
        // With no lab file, the user's settings are a byte-for-byte copy of the package default,
        // and a real file rather than a link, so the user can change them.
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
        // The two sounds plus the settings file and nothing else.
        QCOMPARE(QDir(computer.locations().folder).entryList(QDir::Files).size(), soundNames.size() + 1);
    }

    // An install into the data folder left its own program files and settings there.
    void filesOfAnEarlierInstallStay()
    {
        Computer computer;
        // Settings that differ from the package default, so a start that replaced them would show.
        writeSettings(computer.own(settingsName), withStarts(labSettings(Preset::EinfacheRechenuebungen, 0), 9));
        const QByteArray settings = readBytes(computer.own(settingsName));
        // A file of the same name as a sound must stay as it is, while the other sound is still
        // linked.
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
        const SettingsModel lab = labSettings(Preset::AllgemeineRechenuebungen, 42);
        writeSettings(computer.labFile(), lab);

        QCOMPARE(computer.startBoxes(), QStringList());
        const std::optional<SettingsModel> taken = settingsAt(computer.own(settingsName));
        QVERIFY(taken);
        // The user gets the lab settings with their own count: no settings yet gives max(-1, 0) =
        // 0, earlier settings with 17 keep 17; the lab's 42 reaches no one.
        QCOMPARE(*taken, withStarts(lab, std::max(ownStarts, 0)));
    }

    void unchangedLabSettingsLeaveTheUsersOwnChanges()
    {
        Computer computer;
        writeSettings(computer.labFile(), labSettings(Preset::EinfacheRechenuebungen, 3));
        QCOMPARE(computer.startBoxes(), QStringList());
        // The first start took the lab file; counting and then an edit in the dialog change the
        // user's copy.
        computer.countStart();
        writeSettings(computer.own(settingsName), withStarts(packageDefault(), 5)); // changed in the dialog
        const QByteArray own = readBytes(computer.own(settingsName));

        // The same lab file at the next start leaves the user's edited copy byte for byte.
        QCOMPARE(computer.startBoxes(), QStringList());
        QCOMPARE(readBytes(computer.own(settingsName)), own);
    }

    void replacedLabSettingsReachAnExistingUserAtTheNextStart()
    {
        Computer computer;
        writeSettings(computer.labFile(), labSettings(Preset::EinfacheRechenuebungen, 3));
        QCOMPARE(computer.startBoxes(), QStringList());
        // The first start took the lab file with count 0; two counted starts bring it to 2.
        computer.countStart();
        computer.countStart();

        const SettingsModel newer = labSettings(Preset::AllgemeineRechenuebungen, 30);
        writeSettings(computer.labFile(), newer);
        QCOMPARE(computer.startBoxes(), QStringList());
        const std::optional<SettingsModel> taken = settingsAt(computer.own(settingsName));
        QVERIFY(taken);
        // The newer lab settings come with the user's count 2, not the lab's 30 or the earlier 3.
        QCOMPARE(*taken, withStarts(newer, 2));
    }

    // A user who deleted their settings starts over with the lab settings.
    void missingOwnSettingsAreTakenFromTheLabAgain()
    {
        Computer computer;
        const SettingsModel lab = labSettings(Preset::EinfacheRechenuebungen, 3);
        writeSettings(computer.labFile(), lab);
        QCOMPARE(computer.startBoxes(), QStringList());
        // Without own settings, the next start takes the unchanged lab file again, with count 0.
        QVERIFY(QFile::remove(computer.own(settingsName)));

        QCOMPARE(computer.startBoxes(), QStringList());
        const std::optional<SettingsModel> taken = settingsAt(computer.own(settingsName));
        QVERIFY(taken);
        QCOMPARE(*taken, withStarts(lab, 0));
    }

    void labSettingsThatCannotBeTakenAreReportedByName_data()
    {
        QTest::addColumn<QByteArray>("lab"); // empty: a folder in place of the file, which cannot be read
        QTest::addColumn<bool>("ownSettings");
        const QByteArray garbage("Das ist keine Einstellungs-Datei.\r\n");
        QTest::newRow("damaged, first start") << garbage << false;
        QTest::newRow("damaged, later start") << garbage << true;
        QTest::newRow("unreadable, first start") << QByteArray() << false;
        QTest::newRow("unreadable, later start") << QByteArray() << true;
    }
    void labSettingsThatCannotBeTakenAreReportedByName()
    {
        QFETCH(QByteArray, lab);
        QFETCH(bool, ownSettings);
        Computer computer;
        if (ownSettings)
            writeSettings(computer.own(settingsName), withStarts(labSettings(Preset::EinfacheRechenuebungen, 0), 8));
        // What the user's settings must be after the failed take: their own file when they had
        // one, otherwise the package default copied at this first start.
        const QByteArray before = ownSettings ? readBytes(computer.own(settingsName)) : readBytes(computer.shared(settingsName));
        if (lab.isEmpty())
            QVERIFY(QDir().mkpath(computer.labFile()));
        else
            writeBytes(computer.labFile(), lab);

        const QStringList boxes = computer.startBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().startsWith(QStringLiteral("Fehler: ")), qPrintable(boxes.first()));
        QVERIFY2(boxes.first().contains(QLatin1Char('"') + computer.labFile() + QLatin1Char('"')), qPrintable(boxes.first()));
        QCOMPARE(readBytes(computer.own(settingsName)), before);
        // A failed take leaves no file of that name behind in the data folder.
        QVERIFY(!QFileInfo::exists(computer.own(QString::fromLatin1(UserDataFolder::TakenLabSettingsName))));
    }

    // Without a write bit the user's settings stay, for root too, and the lab file is reported.
    void readOnlyOwnSettingsStayWhenTheLabFileChanges()
    {
        Computer computer;
        writeSettings(computer.own(settingsName), withStarts(packageDefault(), 8));
        const QByteArray before = readBytes(computer.own(settingsName));
        // Read bits only, for owner, group and others.
        QVERIFY(QFile::setPermissions(computer.own(settingsName), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        writeSettings(computer.labFile(), labSettings(Preset::AllgemeineRechenuebungen, 3));

        const QStringList boxes = computer.startBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(QLatin1Char('"') + computer.labFile() + QLatin1Char('"')), qPrintable(boxes.first()));
        QCOMPARE(readBytes(computer.own(settingsName)), before);
    }

    // Half a file, as a copy broken off: reported while it lasts, taken once it is whole.
    void aTruncatedLabFileIsReportedUntilItIsReplaced()
    {
        Computer computer;
        const SettingsModel lab = labSettings(Preset::AllgemeineRechenuebungen, 3);
        writeSettings(computer.labFile(), lab);
        const QByteArray whole = readBytes(computer.labFile());
        // Only the first half of the saved lab file.
        writeBytes(computer.labFile(), whole.left(whole.size() / 2));
        QCOMPARE(computer.startBoxes().size(), 1);
        // A second start reports it again, so a lab file that cannot be taken is tried at every
        // start, and the user keeps the package default meanwhile.
        QCOMPARE(computer.startBoxes().size(), 1);
        QCOMPARE(readBytes(computer.own(settingsName)), readBytes(computer.shared(settingsName)));

        // The whole file in the same place is taken at the next start, with count 0.
        writeBytes(computer.labFile(), whole);
        QCOMPARE(computer.startBoxes(), QStringList());
        const std::optional<SettingsModel> taken = settingsAt(computer.own(settingsName));
        QVERIFY(taken);
        QCOMPARE(*taken, withStarts(lab, 0));
    }

    void aFolderThatCannotBeMadeEndsTheStartWithItsName()
    {
        Computer computer;
        // The parent of the data folder; a file at this path keeps the data folder from being
        // made.
        const QString blocked = QFileInfo(computer.locations().folder).absolutePath();
        QVERIFY(QDir().mkpath(QFileInfo(blocked).absolutePath()));
        writeBytes(blocked, "a file where the folder should be");

        // start rather than startBoxes, to see that the start does not go on.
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
        // keepFilesIn changes the process's current folder for the rest of the run, and QTest runs
        // the slots in the order they are declared.
        QVERIFY(keepFilesIn(folder.path()));
        QCOMPARE(QDir::currentPath(), QDir(folder.path()).absolutePath());
        // The program folder is the same absolute path, ending in a slash.
        QCOMPARE(programFolder(), QDir(folder.path()).absolutePath() + QLatin1Char('/'));
        const QDateTime executable = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
        // The version text read from the program file must match the one formatted from the test
        // executable's modification time, with the same second argument.
        QCOMPARE(VersionText::ofProgramFile(QString::fromLatin1(VersionText::ProgramFile), 4),
                 VersionText::format(executable, 4));
    }
};

// The test class is declared in this file, so its moc output is included here.
QTEST_MAIN(UserDataFolderTest)
#include "UserDataFolderTest.moc"
