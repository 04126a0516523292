// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A named pipe where a file should be, as a hostile user plants it. Opening it blocks until
// the other side opens it too: should the program fail to refuse it, the pipe answers from
// the other side at once and says so, so that the test fails instead of hanging.
class PlantedPipe
{
public:
    explicit PlantedPipe(const QString& path);
    ~PlantedPipe();
    PlantedPipe(const PlantedPipe&) = delete;
    PlantedPipe& operator=(const PlantedPipe&) = delete;

    bool made() const { return m_made; }
    // True once someone opened the pipe to read or write it.
    bool wasOpened() const { return m_opened; }

private:
    void answer();

    QByteArray m_path;
    bool m_made;
    std::atomic<bool> m_opened{false};
    std::atomic<bool> m_stop{false};
    std::thread m_watcher;
};
