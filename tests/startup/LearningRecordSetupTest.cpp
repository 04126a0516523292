// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the learning record goes and whom a run belongs to before a score file names it.

#include "startup/Startup.h"
#include "tests/support/TempFolder.h"

#include <QtTest>

#include <pwd.h>
#include <unistd.h>

class LearningRecordSetupTest : public QObject
{
    Q_OBJECT

private slots:
    void theRecordLiesBesideTheSettingsAndTheClassFolderHoldsTheLoginsFile_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("classFolder");
        QTest::addColumn<bool>("named"); // the login names the run
        QTest::addColumn<bool>("inClass");
        // An empty class folder gives no class file even when installed; run beside the program,
        // the run names no pupil and has no class file either, though a class folder is set.
        QTest::newRow("installed") << true << "" << true << false;
        QTest::newRow("installed, with a class folder") << true << "/srv/quendorla/klasse-2a" << true << true;
        QTest::newRow("beside the program") << false << "/srv/quendorla/klasse-2a" << false << false;
    }
    void theRecordLiesBesideTheSettingsAndTheClassFolderHoldsTheLoginsFile()
    {
        QFETCH(bool, installed);
        QFETCH(QString, classFolder);
        QFETCH(bool, named);
        QFETCH(bool, inClass);
        // The record file is expected in this TempFolder's path while the folder exists.
        const TempFolder folder;
        AdminConfig admin;
        admin.classFolder = classFolder;
        admin.retentionDays = 200;
        // The login is the effective user's name from the password database; the class file is
        // that name plus .csv in the class folder, e.g. /srv/quendorla/klasse-2a/<login>.csv.
        const QString login = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);

        const LearningRecord::Setup setup = learningRecordSetup(admin, installed);
        QCOMPARE(setup.ownFile, QDir(folder.path()).absoluteFilePath(QStringLiteral("Lernverlauf.csv")));
        QCOMPARE(setup.pupil, named ? login : QString());
        QCOMPARE(setup.classFile, inClass ? classFolder + QLatin1Char('/') + login + QStringLiteral(".csv") : QString());
        // Retention days pass through from the admin configuration unchanged.
        QCOMPARE(setup.retentionDays, 200);
    }
};

QTEST_GUILESS_MAIN(LearningRecordSetupTest)
#include "LearningRecordSetupTest.moc"
