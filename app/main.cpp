// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstalledLayout.h"
#include "app/Startup.h"
#include "app/MainWindow.h"
#include "app/Whiteboard.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "sound/QtSoundOutput.h"

#include <QStyleFactory>

int main(int argc, char** argv)
{
    const bool whiteboard = Whiteboard::requested(argc, argv);
    if (whiteboard)
        Whiteboard::scaleEveryWindowToFit(argc, argv, MainWindow::ClientSize);
    QtDialogs dialogs;
    QuendorlaApplication app(argc, argv, dialogs);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Before the main window is made: it counts the sound files in the program folder.
    if (InstalledLayout::FilesInUserDataFolder
        && !enterUserDataFolder({UserDataFolder::ofCurrentUser(), QString::fromUtf8(InstalledLayout::SharedFolder),
                                 QString::fromUtf8(InstalledLayout::LabSettingsFile)},
                                dialogs))
        return 1;

    SettingsModel settings;
    SettingsFile settingsFile(settings, dialogs, Clock::system());
    if (InstalledLayout::FilesInUserDataFolder)
        settingsFile.sealEachSave();
    QtSoundOutput soundOutput;
    MainWindow form({settings, settingsFile, dialogs, Clock::system(), soundOutput});
    dialogs.setParent(&form);

    if (!loadSettingsAtStart(settingsFile, dialogs))
        return 1;

    return form.run(whiteboard);
}
