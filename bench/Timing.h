// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

// Takes the samples by value, so nth_element reorders only this copy. For an even count it returns
// the upper of the two middle samples: 4, 1, 3, 2 give 3.
inline double median(std::vector<double> samples)
{
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2), samples.end());
    return samples[samples.size() / 2];
}

// The median of runs timings of work; prepare(i) runs before each, outside the timing.
inline double medianMilliseconds(int runs, const std::function<void(int)>& prepare, const std::function<void()>& work)
{
    std::vector<double> samples;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        // Runs before the timer starts, so the preparation's cost stays out of the sample.
        prepare(i);
        timer.start();
        work();
        // Nanoseconds divided by 10^6 give fractional milliseconds.
        samples.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return median(samples);
}

inline double medianMilliseconds(int runs, const std::function<void()>& work)
{
    // The same timing with nothing to prepare between runs.
    return medianMilliseconds(runs, [](int) {}, work);
}

inline void report(const QString& what, double milliseconds)
{
    QTextStream(stdout) << what << QStringLiteral(": median %1 ms\n").arg(milliseconds, 0, 'f', 3);
}
