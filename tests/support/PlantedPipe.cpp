// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlantedPipe.h"

#include <QFile>

#include <chrono>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PlantedPipe::PlantedPipe(const QString& path)
    : m_path(QFile::encodeName(path)), m_made(::mkfifo(m_path.constData(), 0600) == 0)
{
    if (m_made)
        m_watcher = std::thread([this] { answer(); });
}

PlantedPipe::~PlantedPipe()
{
    m_stop = true;
    if (m_watcher.joinable())
        m_watcher.join();
}

void PlantedPipe::answer()
{
    while (!m_stop) {
        // A waiting reader lets a writer in: it gets the end of the file at once.
        const int writer = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            m_opened = true;
            ::close(writer);
        }
        // A waiting writer is let in by a reader, which takes all it writes.
        const int reader = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
        if (reader >= 0) {
            char bytes[4096];
            while (!m_stop) {
                const ssize_t got = ::read(reader, bytes, sizeof bytes);
                if (got == 0)
                    break;
                if (got > 0 || errno == EAGAIN) {
                    m_opened = true;
                    if (got < 0)
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    continue;
                }
                break;
            }
            ::close(reader);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
