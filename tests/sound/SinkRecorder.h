#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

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
    QProcess m_recorder;
    QByteArray m_bytes;
};
