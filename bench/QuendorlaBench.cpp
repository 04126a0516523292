// Prints median timings of the work the program does where a pupil or teacher could feel it.
#include "storage/LumoStringGrid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

double medianMicroseconds(int runs, const std::function<void()>& work)
{
    std::vector<qint64> samples;
    samples.reserve(static_cast<std::size_t>(runs));
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        work();
        samples.push_back(timer.nsecsElapsed());
    }
    std::nth_element(samples.begin(), samples.begin() + runs / 2, samples.end());
    return static_cast<double>(samples[static_cast<std::size_t>(runs / 2)]) / 1000.0;
}

void report(const char* what, double microseconds)
{
    QTextStream(stdout) << QStringLiteral("%1: median %2 ms\n").arg(QString::fromLatin1(what)).arg(microseconds / 1000.0, 0, 'f', 3);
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
    report("settings grid 2 x 112, save + load (1000 runs)", medianMicroseconds(1000, [&] {
        grid.SaveToFile();
        grid.LoadFromFile();
    }));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchSettingsGrid();
    return 0;
}
