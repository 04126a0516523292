// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class RandomGenerator;
class SoundPlayer;

// The one rule by which every caller plays a sound file from the current folder.

// How many of prefix + "1.WAV", prefix + "2.WAV", ... exist, counting up to the first gap.
int countNumberedSounds(const QString& prefix);

// A numbered file chosen at random among the first count, e.g. "R2.WAV"; "R1.WAV" for count 0.
QString chooseNumberedSound(const QString& prefix, int count, RandomGenerator& random);

// Plays "./" + name when sound is on and the file exists right now; true when it played.
bool playSound(SoundPlayer& player, bool soundOn, const QString& name);

// The fanfare at the hundredth point plays whenever its file exists, whatever the setting says.
bool playGoalFanfare(SoundPlayer& player);
