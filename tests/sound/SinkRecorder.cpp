#include "SinkRecorder.h"

#include <QDeadlineTimer>
#include <QtEndian>

#include <cstdint>

namespace {

constexpr int startTimeoutMs = 8000;
constexpr int stopTimeoutMs = 5000;
constexpr int latencyMs = 20;

} // namespace

SinkRecorder::~SinkRecorder()
{
    stop();
}

QString SinkRecorder::start(const QProcessEnvironment& environment, const QString& source)
{
    m_bytes.clear();
    m_recorder.setProcessEnvironment(environment);
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=") + source, QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(sampleRate),
                      QStringLiteral("--latency-msec=%1").arg(latencyMs)});
    if (!m_recorder.waitForStarted(startTimeoutMs))
        return QStringLiteral("parec cannot be started: ") + m_recorder.errorString();
    // A monitor delivers silence while nothing plays, so the first bytes mean it records.
    if (!m_recorder.waitForReadyRead(startTimeoutMs))
        return QStringLiteral("parec delivers nothing: ") + QString::fromLocal8Bit(m_recorder.readAllStandardError());
    m_bytes += m_recorder.readAllStandardOutput();
    return {};
}

std::vector<int> SinkRecorder::stop()
{
    if (m_recorder.state() != QProcess::NotRunning) {
        m_bytes += m_recorder.readAllStandardOutput();
        m_recorder.terminate();
        if (!m_recorder.waitForFinished(stopTimeoutMs)) {
            m_recorder.kill();
            m_recorder.waitForFinished(stopTimeoutMs);
        }
        m_bytes += m_recorder.readAllStandardOutput();
    }
    std::vector<int> samples;
    for (qsizetype offset = 0; offset + 1 < m_bytes.size(); offset += 2)
        samples.push_back(qFromLittleEndian<std::int16_t>(m_bytes.constData() + offset));
    m_bytes.clear();
    return samples;
}
