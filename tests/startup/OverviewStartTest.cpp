// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start of the teacher's overview: which records it reads, and the settings' password in
// front of it where one is set.

#include "settings/SettingsModel.h"
#include "startup/Startup.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <QDialog>
#include <QtTest>

class OverviewStartTest : public QObject
{
    Q_OBJECT

private slots:
    void theOptionNamesTheFolders_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<QStringList>>("folders");
        // Without --lernstand there is no overview (empty optional); the option alone means only
        // the own record (empty list), and the arguments after it are the class folders, with
        // options before it such as --vollbild left out.
        QTest::newRow("the practice") << QStringList{"quendorla"} << std::optional<QStringList>();
        QTest::newRow("own record") << QStringList{"quendorla", "--lernstand"} << std::optional(QStringList{});
        QTest::newRow("class folders") << QStringList{"quendorla", "--lernstand", "/srv/2a", "/srv/2b"}
                                       << std::optional(QStringList{"/srv/2a", "/srv/2b"});
        QTest::newRow("on a whiteboard") << QStringList{"quendorla", "--vollbild", "--lernstand", "/srv/2a"}
                                         << std::optional(QStringList{"/srv/2a"});
    }
    void theOptionNamesTheFolders()
    {
        QFETCH(QStringList, arguments);
        QFETCH(std::optional<QStringList>, folders);
        QCOMPARE(Overview::requestedFolders(arguments), folders);
    }

    void theRecordsAreTheOwnAndEveryCsvOfEachFolder()
    {
        const TempFolder here;
        // Only the csv files are expected: Quendorla.ini here and liste.txt in the class folder
        // are left out, and the own records come from here although only the class folder is
        // passed.
        for (const char* name : {"Lernverlauf.csv", "Lernverlauf-2.csv", "Quendorla.ini"})
            writeBytes(here.path(QString::fromLatin1(name)), "x");
        QVERIFY(QDir().mkpath(here.path(QStringLiteral("klasse"))));
        for (const char* name : {"klasse/anna.csv", "klasse/ben.csv", "klasse/liste.txt"})
            writeBytes(here.path(QString::fromLatin1(name)), "x");
        const QDir at(here.path());
        // Expected order: own records first, sorted by name, so Lernverlauf-2.csv precedes
        // Lernverlauf.csv because '-' sorts before '.'; then each folder's files by name.
        QCOMPARE(Overview::recordFiles({here.path(QStringLiteral("klasse"))}),
                 (QStringList{at.absoluteFilePath(QStringLiteral("Lernverlauf-2.csv")), at.absoluteFilePath(QStringLiteral("Lernverlauf.csv")),
                              at.absoluteFilePath(QStringLiteral("klasse/anna.csv")), at.absoluteFilePath(QStringLiteral("klasse/ben.csv"))}));
    }

    // The same password that guards the settings guards the overview.
    void thePasswordGuardsTheOverview_data()
    {
        QTest::addColumn<bool>("protectedSettings");
        QTest::addColumn<int>("answer"); // of the password dialog
        QTest::addColumn<bool>("opens");
        // Without protection no dialog is shown, so Rejected still opens; the password is set in
        // every row, so the flag alone decides.
        QTest::newRow("no password") << false << int(QDialog::Rejected) << true;
        QTest::newRow("the right password") << true << int(QDialog::Accepted) << true;
        QTest::newRow("cancelled") << true << int(QDialog::Rejected) << false;
    }
    void thePasswordGuardsTheOverview()
    {
        QFETCH(bool, protectedSettings);
        QFETCH(int, answer);
        QFETCH(bool, opens);
        SettingsModel settings;
        settings.passwordProtected = protectedSettings;
        settings.password = QStringLiteral("Frösche");
        FakeDialogs dialogs;
        // Every modal dialog returns the row's answer, and the count of modal dialogs shows
        // whether the password was asked for.
        dialogs.onModal = [&](QDialog&) { return answer; };
        FakeClock clock;
        // The result converts to false when the overview did not open, which here only a cancelled
        // password dialog causes.
        const auto overview = Overview::open(settings, {}, 365, dialogs, clock);
        QCOMPARE(bool(overview), opens);
        QCOMPARE(dialogs.modalDialogs.size(), protectedSettings ? 1 : 0);
    }
};

QTEST_MAIN(OverviewStartTest)
#include "OverviewStartTest.moc"
