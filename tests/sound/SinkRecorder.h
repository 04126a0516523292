// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// Records what reaches a PulseAudio source (a sink's monitor) as 16-bit mono samples.
class SinkRecorder
{
public:
    static constexpr int sampleRate = 22050;

    SinkRecorder() = default;
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    // Starts recording and waits until samples flow; an empty text, or why not.
    QString start(const QProcessEnvironment& environment, const QString& source);
    // Stops recording and returns every sample recorded.
    std::vector<int> stop();

private:
    QString recording() const { return m_folder.filePath(QStringLiteral("recording.raw")); }

    QProcess m_recorder;
    // parec writes into a file, not a pipe: a test that blocks its thread loses nothing.
    QTemporaryDir m_folder;
};
