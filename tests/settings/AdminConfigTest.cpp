// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The administrator's plain file: what it says, and what it does not say well enough to count.

#include "platform/Exceptions.h"
#include "settings/AdminConfig.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <QtTest>

// Each slot writes a file into a fresh temporary folder, or puts something else at its place, and
// reads it back through AdminConfig::read. The read either yields the three fields or throws
// FileError.
class AdminConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void theFileSaysWhatItSays_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("onEveryStart");
        QTest::addColumn<QString>("classFolder");
        QTest::addColumn<int>("retentionDays");
        // "ja" reads as true. The class folder was written with a trailing slash and comes back
        // without it.
        QTest::newRow("all three") << QByteArray("[Schule]\nGemeinsameEinstellungenBeiJedemStart=ja\n"
                                                 "Klassenordner=/srv/quendorla/klasse-2a/\nLernverlaufAufbewahrenTage=200\n")
                                   << true << "/srv/quendorla/klasse-2a" << 200;
        // An empty file yields the same defaults as a missing one: false, an empty folder and 365
        // days.
        QTest::newRow("nothing") << QByteArray() << false << "" << 365;
        // A relative folder does not count, so the folder stays empty rather than being resolved
        // against some other folder.
        QTest::newRow("a relative class folder") << QByteArray("[Schule]\nKlassenordner=klasse-2a\n") << false << "" << 365;
        QTest::newRow("no whole number of days") << QByteArray("[Schule]\nLernverlaufAufbewahrenTage=ein Jahr\n") << false << ""
                                                 << 365;
        // Zero days is treated like text that is no number: the 365-day default stays.
        QTest::newRow("no days at all") << QByteArray("[Schule]\nLernverlaufAufbewahrenTage=0\n") << false << "" << 365;
    }
    void theFileSaysWhatItSays()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, onEveryStart);
        QFETCH(QString, classFolder);
        QFETCH(int, retentionDays);
        const TempFolder folder;
        writeBytes(folder.path(QStringLiteral("quendorla.conf")), text);
        const AdminConfig config = AdminConfig::read(folder.path(QStringLiteral("quendorla.conf")));
        QCOMPARE(config.labSettingsOnEveryStart, onEveryStart);
        QCOMPARE(config.classFolder, classFolder);
        QCOMPARE(config.retentionDays, retentionDays);
    }

    void withoutAFileEverythingIsAsBefore()
    {
        // A file that is simply absent gives the defaults without an exception, unlike the folder
        // at the file's place below.
        const AdminConfig config = AdminConfig::read(QStringLiteral("/kein/solcher/Ordner/quendorla.conf"));
        QVERIFY(!config.labSettingsOnEveryStart);
        QVERIFY(config.classFolder.isEmpty());
        QCOMPARE(config.retentionDays, AdminConfig::DefaultRetentionDays);
    }

    void aFolderInItsPlaceIsNamed()
    {
        const TempFolder folder;
        // A folder at the file's own name makes the read throw FileError instead of falling back
        // to defaults.
        QVERIFY(QDir().mkdir(folder.path(QStringLiteral("quendorla.conf"))));
        QVERIFY_THROWS_EXCEPTION(FileError, AdminConfig::read(folder.path(QStringLiteral("quendorla.conf"))));
    }
};

QTEST_GUILESS_MAIN(AdminConfigTest)
#include "AdminConfigTest.moc"
