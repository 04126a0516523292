// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where SoundPlayer sends a sound. The program uses QtSoundOutput; tests record the names.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Starts playing the WAV file and returns at once; a new sound cuts off one still playing.
    virtual void play(const QString& fileName) = 0;
};
