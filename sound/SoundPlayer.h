// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/SoundOutput.h"

#include <QString>

// The program's one sound player: accepts only WAV names of a bounded length and hands them to
// the sound output without waiting for the sound to end.
class SoundPlayer
{
public:
    explicit SoundPlayer(SoundOutput& output) : m_output(output) {}

    // Nothing happens unless the upper-cased extension is ".WAV" and the name has at most
    // maxFileNameLength characters.
    void play(const QString& fileName);

    static constexpr int maxFileNameLength = 250;

private:
    SoundOutput& m_output;
};
