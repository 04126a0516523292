// Prints median timings of the work the program does where a pupil or teacher could feel it.
// Start-up is measured in child processes, since an application can be created only once.
#include "app/Startup.h"
#include "app/Unit1.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "settings/Presets.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "sound/SoundOutput.h"
#include "storage/LumoStringGrid.h"

#include "bench/Timing.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int StartupRuns = 15;

// Answers every box with its default and stays silent.
class SilentDialogs final : public Dialogs
{
public:
    void showMessage(MessageKind, const QString&, const QString&) override {}
    bool askQuestion(const QString&) override { return false; }
    int execModal(QDialog&) override { return 0; }
    QString getOpenFileName(const FileDialogRequest&) override { return {}; }
    QString getSaveFileName(const FileDialogRequest&) override { return {}; }
};

class SilentSound final : public SoundOutput
{
public:
    void play(const QString&) override {}
};

void writeSettingsFile()
{
    SettingsModel model;
    applyPreset(model, Preset::ErstesKennenLernen);
    SilentDialogs dialogs;
    QFile(QStringLiteral("Quendorla.ini")).open(QIODevice::WriteOnly);
    SettingsFile(model, dialogs).SaveSettings();
}

void benchSettingsGrid()
{
    QTemporaryDir dir;
    TLumoStringGrid grid;
    grid.setColCount(2);
    grid.setRowCount(112);
    grid.Filename = dir.filePath(QStringLiteral("Quendorla.ini"));
    for (int row = 0; row < 112; ++row) {
        grid.setCells(0, row, row < 12 ? QStringLiteral("Anzahl der Programmstarts") : QStringLiteral("111"));
        grid.setCells(1, row, row < 12 ? QStringLiteral("FALSE") : QStringLiteral("110011"));
    }
    // A save ends with the file synced to disk, so that a power cut never costs the settings.
    report(QStringLiteral("settings grid 2 x 112, save + load (1000 runs)"), medianMilliseconds(1000, [&] {
        grid.SaveToFile();
        grid.LoadFromFile();
    }));
    report(QStringLiteral("settings grid 2 x 112, load alone (1000 runs)"), medianMilliseconds(1000, [&] { grid.LoadFromFile(); }));
}

// Reports the time from before the application was created to the window's first paint.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const QElapsedTimer& sinceStart) : m_sinceStart(sinceStart) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            QTextStream(stdout) << static_cast<double>(m_sinceStart.nsecsElapsed()) / 1e6 << '\n';
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& m_sinceStart;
    bool m_reported = false;
};

enum class StartupWindow { Empty, Label, Main };

int startupChild(int argc, char** argv, StartupWindow kind)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    FirstPaint firstPaint(sinceStart);
    SilentDialogs dialogs;
    SilentSound sound;
    SettingsModel settings;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<SettingsFile> settingsFile;
    if (kind == StartupWindow::Main) {
        settingsFile = std::make_unique<SettingsFile>(settings, dialogs);
        window = std::make_unique<TForm1>(TForm1Services{settings, *settingsFile, dialogs, Clock::system(), sound});
        if (!loadSettingsAtStart(*settingsFile, dialogs))
            return 1;
    } else {
        window = std::make_unique<QWidget>();
        window->resize(792, 573);
        // Any text pays for starting the font system; this window shows what that costs.
        if (kind == StartupWindow::Label)
            new QLabel(QStringLiteral("S T A R T"), window.get());
    }
    window->installEventFilter(&firstPaint);
    window->show();
    return QApplication::exec();
}

double startupMedian(const QString& program, const QString& kind, const QString& folder)
{
    std::vector<double> samples;
    for (int i = 0; i < StartupRuns; ++i) {
        QProcess child;
        child.setWorkingDirectory(folder);
        child.start(program, {QStringLiteral("--startup"), kind});
        child.waitForFinished();
        samples.push_back(child.readAllStandardOutput().trimmed().toDouble());
    }
    return median(samples);
}

void benchStartup(const QString& program)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    writeSettingsFile();
    QDir::setCurrent(previous);
    report(QStringLiteral("empty Qt window, application to first paint"), startupMedian(program, QStringLiteral("empty"), dir.path()));
    report(QStringLiteral("Qt window with one label, application to first paint"),
           startupMedian(program, QStringLiteral("label"), dir.path()));
    report(QStringLiteral("main window with settings, application to first paint"),
           startupMedian(program, QStringLiteral("main"), dir.path()));
}

} // namespace

int main(int argc, char** argv)
{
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
