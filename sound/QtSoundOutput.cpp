// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/QtSoundOutput.h"

#include "sound/WavReader.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtDebug>

namespace {

// Short enough that a new sound cuts in promptly, long enough not to stutter.
constexpr qsizetype bufferMilliseconds = 100;
constexpr qsizetype millisecondsPerSecond = 1000;

} // namespace

QtSoundOutput::QtSoundOutput(QObject* parent) : QObject(parent) {}

QtSoundOutput::~QtSoundOutput()
{
    stop();
}

void QtSoundOutput::play(const QString& fileName)
{
    stop();

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        warnOnce(QStringLiteral("no audio output"));
        return;
    }
    auto sound = readWav(fileName);
    if (!sound) {
        warnOnce(QStringLiteral("cannot play %1").arg(fileName));
        return;
    }

    m_data = std::make_unique<QBuffer>();
    m_data->setData(sound->samples);
    m_data->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, sound->format);
    m_sink->setBufferSize(sound->format.bytesForDuration(bufferMilliseconds * millisecondsPerSecond));
    connect(m_sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // Idle before the data has all been read is an underrun (a busy machine, or the thread
        // blocked in a pause): the sink goes on by itself once it is fed again.
        if (state == QAudio::IdleState && m_sink && m_data->atEnd())
            m_sink->stop();
    });
    m_sink->start(m_data.get());
    if (m_sink->error() != QAudio::NoError) {
        warnOnce(QStringLiteral("audio output refused %1").arg(fileName));
        stop();
    }
}

void QtSoundOutput::stop()
{
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
    }
    m_sink.reset();
    m_data.reset();
}

void QtSoundOutput::warnOnce(const QString& reason)
{
    if (m_warned)
        return;
    m_warned = true;
    qWarning().noquote() << "Sound is silent:" << reason;
}
