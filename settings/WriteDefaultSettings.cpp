// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes Quendorla.ini into the current folder with the preset "erstes Kennen lernen", sound
// on, no point deduction, no password and no starts yet. An existing file is left alone.
// With SOURCE_DATE_EPOCH set, as in a package build, the cipher's start values come from that
// time instead of the clock, so that the same sources give the same file.
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "settings/Presets.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsRows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTextStream>

#include <optional>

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

// The moment SOURCE_DATE_EPOCH names, standing still.
class SourceDateClock final : public Clock
{
public:
    explicit SourceDateClock(qint64 seconds) : m_moment(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)) {}

    QDateTime now() const override { return m_moment.toLocalTime(); }
    int msecsOfUtcDay() const override { return m_moment.time().msecsSinceStartOfDay(); }
    void wait(int) override {}

private:
    QDateTime m_moment;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::optional<SourceDateClock> sourceDateClock;
    if (!qEnvironmentVariableIsEmpty("SOURCE_DATE_EPOCH")) {
        bool ok = false;
        const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
        if (!ok || seconds < 0) {
            QTextStream(stderr) << "SOURCE_DATE_EPOCH is no count of seconds: " << qEnvironmentVariable("SOURCE_DATE_EPOCH") << '\n';
            return 1;
        }
        sourceDateClock.emplace(seconds);
    }
    Clock& clock = sourceDateClock ? static_cast<Clock&>(*sourceDateClock) : Clock::system();

    const QString fileName = QString::fromLatin1(SettingsFileName);
    if (QFile::exists(fileName))
        return 0;

    SettingsModel model;
    applyPreset(model, Preset::FirstAcquaintance);
    model.sound = true;

    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.close();

    ConsoleDialogs dialogs;
    SettingsFile settingsFile(model, dialogs, clock);
    settingsFile.saveSettings();
    if (dialogs.failed) {
        QFile::remove(fileName);
        return 1;
    }
    return 0;
}
