// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SinkRecorder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>

#include <cstdint>

namespace {

// Runs parec against a PulseAudio source and keeps what it captures as raw little-endian 16-bit
// mono samples at sampleRate, in a file inside a temporary folder. start() launches parec with the
// caller's environment and returns only once the file has its first bytes. stop() ends the process
// and decodes the file into one int per sample. A stop() on a recorder that is not running returns
// an empty vector without reading the file.
constexpr int startTimeoutMs = 8000;
constexpr int stopTimeoutMs = 5000;
constexpr int pollMs = 10;
// --latency-msec asks parec for small buffers, so captured audio reaches the file with little
// delay.
constexpr int latencyMs = 20;

} // namespace

SinkRecorder::~SinkRecorder()
{
    // Ends parec if a test returns before stopping it; the samples it recorded are discarded.
    stop();
}

QString SinkRecorder::start(const QProcessEnvironment& environment, const QString& source)
{
    if (!m_folder.isValid())
        return QStringLiteral("no temporary folder for the recording");
    // Deleting first keeps the size poll below from seeing bytes left by an earlier recording.
    QFile::remove(recording());
    m_recorder.setProcessEnvironment(environment);
    m_recorder.setStandardOutputFile(recording(), QIODevice::Truncate);
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=") + source, QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(sampleRate),
                      QStringLiteral("--latency-msec=%1").arg(latencyMs)});
    if (!m_recorder.waitForStarted(startTimeoutMs))
        return QStringLiteral("parec cannot be started: ") + m_recorder.errorString();
    // A monitor delivers silence while nothing plays, so the first bytes mean it records.
    const QDeadlineTimer deadline(startTimeoutMs);
    while (QFileInfo(recording()).size() == 0) {
        // A parec that exits, for example on an unknown source, ends the wait at once, with its
        // stderr as the reason.
        if (deadline.hasExpired() || m_recorder.state() != QProcess::Running)
            return QStringLiteral("parec delivers nothing: ") + QString::fromLocal8Bit(m_recorder.readAllStandardError());
        QThread::msleep(pollMs);
    }
    return {};
}

std::vector<int> SinkRecorder::stop()
{
    if (m_recorder.state() == QProcess::NotRunning)
        return {};
    m_recorder.terminate();
    // terminate() first, kill() only after 5 s, so parec can flush what it has before the file is
    // read.
    if (!m_recorder.waitForFinished(stopTimeoutMs)) {
        m_recorder.kill();
        m_recorder.waitForFinished(stopTimeoutMs);
    }
    QFile file(recording());
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    std::vector<int> samples;
    // The offset + 1 bound drops an odd trailing byte, because each sample needs both of its
    // bytes.
    for (qsizetype offset = 0; offset + 1 < bytes.size(); offset += 2)
        samples.push_back(qFromLittleEndian<std::int16_t>(bytes.constData() + offset));
    return samples;
}
