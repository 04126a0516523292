// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/SoundOutput.h"

#include <QObject>

#include <memory>

class QAudioSink;
class QBuffer;

// Plays WAV files through Qt Multimedia's default audio output. A file that cannot be read or
// played, or a machine without audio output, gives silence and one warning for the whole run.
class QtSoundOutput final : public QObject, public SoundOutput
{
    Q_OBJECT

public:
    explicit QtSoundOutput(QObject* parent = nullptr);
    ~QtSoundOutput() override;

    void play(const QString& fileName) override;

private:
    void stop();
    void warnOnce(const QString& reason);

    // Declared before the sink, so that the sink is gone before its data.
    std::unique_ptr<QBuffer> m_data;
    std::unique_ptr<QAudioSink> m_sink;
    bool m_warned = false;
};
