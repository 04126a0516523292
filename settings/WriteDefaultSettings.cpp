// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes Quendorla.ini into the current folder with the preset "erstes Kennen lernen", sound
// on, no point deduction, no password and no starts yet. An existing file is left alone.
#include "platform/Dialogs.h"
#include "settings/Presets.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsRows.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

namespace {

// Reports on the console what the program would show in a box.
class ConsoleDialogs final : public Dialogs
{
public:
    void showMessage(MessageKind, const QString&, const QString& text) override
    {
        QTextStream(stderr) << text << '\n';
        failed = true;
    }
    bool askQuestion(const QString&) override { return false; }
    int execModal(QDialog&) override { return 0; }
    QString getOpenFileName(const FileDialogRequest&) override { return {}; }
    QString getSaveFileName(const FileDialogRequest&) override { return {}; }

    bool failed = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString fileName = QString::fromLatin1(SettingsFileName);
    if (QFile::exists(fileName))
        return 0;

    SettingsModel model;
    applyPreset(model, Preset::ErstesKennenLernen);
    model.Sound = true;

    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.close();

    ConsoleDialogs dialogs;
    SettingsFile settingsFile(model, dialogs);
    settingsFile.SaveSettings();
    if (dialogs.failed) {
        QFile::remove(fileName);
        return 1;
    }
    return 0;
}
