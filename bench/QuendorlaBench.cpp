// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints median timings of the work the program does where a pupil or teacher could feel it.
// Start-up is measured in child processes, from their launch to the window's first paint, on
// the X server of DISPLAY (run it under xvfb-run) or, without one, offscreen.
#include "learningrecord/LearningRecord.h"
#include "mainwindow/MainWindow.h"
#include "platform/Clock.h"
#include "settings/Presets.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "sound/SoundOutput.h"
#include "startup/Startup.h"
#include "storage/GridFile.h"
#include "widgets/Fonts.h"

#include "SilentDialogs.h"
#include "Timing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int StartupRuns = 21;

// Answers every box with its default and stays silent.
class SilentSound final : public SoundOutput
{
public:
    void play(const QString&) override {}
};

void writeSettingsFile()
{
    SettingsModel model;
    applyPreset(model, Preset::FirstAcquaintance);
    SilentDialogs dialogs;
    QFile(QStringLiteral("Quendorla.ini")).open(QIODevice::WriteOnly);
    SettingsFile(model, dialogs).saveSettings();
}

void benchSettingsGrid()
{
    QTemporaryDir dir;
    GridFile grid;
    grid.setColumnCount(2);
    grid.setRowCount(112);
    grid.fileName = dir.filePath(QStringLiteral("Quendorla.ini"));
    for (int row = 0; row < 112; ++row) {
        grid.setCell(0, row, row < 12 ? QStringLiteral("Anzahl der Programmstarts") : QStringLiteral("111"));
        grid.setCell(1, row, row < 12 ? QStringLiteral("FALSE") : QStringLiteral("110011"));
    }
    // A save ends with the file synced to disk, so that a power cut never costs the settings.
    report(QStringLiteral("settings grid 2 x 112, save + load (1000 runs)"), medianMilliseconds(1000, [&] {
        grid.save();
        grid.load();
    }));
    report(QStringLiteral("settings grid 2 x 112, load alone (1000 runs)"), medianMilliseconds(1000, [&] { grid.load(); }));
}

// The machine's monotonic clock, the same in the parent and in its children.
double monotonicMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Prints the clock at the first paint of any widget, then ends the child.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            QTextStream(stdout) << QString::number(monotonicMilliseconds(), 'f', 3) << '\n';
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_reported = false;
};

enum class StartupWindow { Empty, Label, Main };

int startupChild(int argc, char** argv, StartupWindow kind)
{
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    SilentDialogs dialogs;
    SilentSound sound;
    SettingsModel settings;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<SettingsFile> settingsFile;
    std::unique_ptr<LearningRecord> record;
    if (kind == StartupWindow::Main) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); // as the program
        settingsFile = std::make_unique<SettingsFile>(settings, dialogs);
        record = std::make_unique<LearningRecord>(LearningRecord::Setup{QStringLiteral("Lernverlauf.csv")}, dialogs);
        window = std::make_unique<MainWindow>(MainWindowServices{settings, *settingsFile, dialogs, Clock::system(), sound, *record});
        if (!loadSettingsAtStart(*settingsFile, dialogs))
            return 1;
    } else {
        window = std::make_unique<QWidget>();
        window->resize(792, 573);
        // Any text pays for starting the font system and loading its font; this window shows
        // what that costs, in the main window's font.
        if (kind == StartupWindow::Label) {
            window->setFont(uiFont(FontSize::Pt8));
            new QLabel(QStringLiteral("S T A R T"), window.get());
        }
    }
    app.installEventFilter(&firstPaint);
    window->show();
    return QApplication::exec();
}

double launchToFirstPaint(const QString& program, const QString& kind, const QString& folder)
{
    QProcess child;
    child.setWorkingDirectory(folder);
    const double launched = monotonicMilliseconds();
    child.start(program, {QStringLiteral("--startup"), kind});
    child.waitForFinished();
    return child.readAllStandardOutput().trimmed().toDouble() - launched;
}

void benchStartup(const QString& program)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    writeSettingsFile();
    QDir::setCurrent(previous);
    const QString where = qEnvironmentVariableIsEmpty("DISPLAY") ? QStringLiteral("offscreen") : QStringLiteral("on X");
    // Interleaved, so that whatever the machine does meanwhile falls on all three alike.
    std::vector<double> empty, label, main;
    for (int i = 0; i < StartupRuns; ++i) {
        empty.push_back(launchToFirstPaint(program, QStringLiteral("empty"), dir.path()));
        label.push_back(launchToFirstPaint(program, QStringLiteral("label"), dir.path()));
        main.push_back(launchToFirstPaint(program, QStringLiteral("main"), dir.path()));
    }
    report(QStringLiteral("empty 792 x 573 Qt window %1, launch to first paint (%2 runs)").arg(where).arg(StartupRuns),
           median(empty));
    report(QStringLiteral("Qt window with one label in the main window's font %1, launch to first paint").arg(where),
           median(label));
    report(QStringLiteral("main window with settings %1, launch to first paint").arg(where), median(main));
    QTextStream(stdout) << QStringLiteral("main window / empty window: %1\n").arg(median(main) / median(empty), 0, 'f', 2)
                        << QStringLiteral("main window / window with one label: %1\n").arg(median(main) / median(label), 0, 'f', 2);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && QByteArray(argv[1]) == "--startup")
    {
        const QByteArray kind(argv[2]);
        return startupChild(argc, argv, kind == "main" ? StartupWindow::Main : kind == "label" ? StartupWindow::Label : StartupWindow::Empty);
    }

    QApplication app(argc, argv);
    benchSettingsGrid();
    benchStartup(QCoreApplication::applicationFilePath());
    return 0;
}
