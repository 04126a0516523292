// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <optional>

// The sample data of a WAV file and the format to play it in.
struct WavSound
{
    QAudioFormat format;
    QByteArray samples; // whole frames only
};

// Reads uncompressed PCM (8, 16 or 32 bit integer, 32 bit float) in any channel count and rate;
// nothing for a file that is missing, unreadable or in any other encoding.
std::optional<WavSound> readWav(const QString& fileName);

// The same from bytes already in memory.
std::optional<WavSound> parseWav(const QByteArray& bytes);
