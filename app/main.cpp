// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learningrecord/LearningRecord.h"
#include "mainwindow/MainWindow.h"
#include "platform/Clock.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "settingsdialog/SettingsDialog.h"
#include "sound/QtSoundOutput.h"
#include "startup/InstallPaths.h"
#include "startup/Startup.h"
#include "startup/Whiteboard.h"
#include "widgets/Application.h"
#include "widgets/QtDialogs.h"

#include <QStyleFactory>

// Returns 1 when the user data folder is not entered or the settings fail to load, 0 when the
// overview window is not opened, and otherwise whatever the main window's run returns.
int main(int argc, char** argv)
{
    // Read from the raw arguments before the application object exists. The size to fit is the
    // larger of the two client sizes in each dimension separately: for example, 800x600 and
    // 640x700 give 800x700.
    const bool whiteboard = Whiteboard::requested(argc, argv);
    if (whiteboard)
        Whiteboard::scaleEveryWindowToFit(argc, argv, MainWindow::ClientSize.expandedTo(SettingsDialog::ClientSize));
    // The one dialogs object is handed to the application, the settings file, the record and the
    // main window, and is later parented to whichever window is shown.
    QtDialogs dialogs;
    QuendorlaApplication app(argc, argv, dialogs);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Before the main window is made: it counts the sound files in the program folder.
    AdminConfig admin;
    // Without the user data folder the default-constructed AdminConfig is used as it is.
    if (InstallPaths::FilesInUserDataFolder) {
        const std::optional<AdminConfig> given =
            enterUserDataFolder({UserDataFolder::ofCurrentUser(), QString::fromUtf8(InstallPaths::SharedFolder),
                                 QString::fromUtf8(InstallPaths::LabSettingsFile),
                                 QString::fromUtf8(InstallPaths::AdminConfigFile)},
                                dialogs);
        // An empty result ends the program before any window is made.
        if (!given)
            return 1;
        admin = *given;
    }

    SettingsModel settings;
    SettingsFile settingsFile(settings, dialogs, Clock::system());
    // Sealing is switched on only in the same user-data-folder mode that supplied the admin
    // config.
    if (InstallPaths::FilesInUserDataFolder)
        settingsFile.sealEachSave();
    QtSoundOutput soundOutput;
    LearningRecord record(learningRecordSetup(admin, InstallPaths::FilesInUserDataFolder), dialogs);
    MainWindow mainWindow({settings, settingsFile, dialogs, Clock::system(), soundOutput, record});
    // Messages shown from here on belong to the main window until the overview takes them over.
    dialogs.setParent(&mainWindow);

    // Settings are loaded only after the main window exists, so it is already built when they
    // arrive.
    if (!loadSettingsAtStart(settingsFile, dialogs))
        return 1;

    // The teacher's overview instead of the practice.
    if (const std::optional<QStringList> folders = Overview::requestedFolders(QCoreApplication::arguments())) {
        const std::unique_ptr<OverviewWindow> overview =
            Overview::open(settings, Overview::recordFiles(*folders), admin.retentionDays, dialogs, Clock::system());
        // No overview window is an ordinary end with code 0; the main window is then never run.
        if (!overview)
            return 0;
        dialogs.setParent(overview.get());
        overview->show();
        return QApplication::exec();
    }

    // The practice path: the whiteboard flag decided at the start is passed on to the main window.
    return mainWindow.run(whiteboard);
}
