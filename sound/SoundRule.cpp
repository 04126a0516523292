// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/SoundRule.h"

#include "platform/Files.h"
#include "platform/Random.h"
#include "sound/SoundFiles.h"
#include "sound/SoundPlayer.h"

#include <QFileInfo>

namespace {

QString numberedSound(const QString& prefix, int number)
{
    return prefix + QString::number(number) + SoundFile::numberedSuffix;
}

bool soundFileExists(const QString& name)
{
    return QFileInfo(localFile(name)).isFile();
}

} // namespace

int countNumberedSounds(const QString& prefix)
{
    // Stops at the first missing number: with R1, R2 and R4 present the count is 2, and without R1
    // it is 0.
    int count = 0;
    while (soundFileExists(numberedSound(prefix, count + 1)))
        ++count;
    return count;
}

QString chooseNumberedSound(const QString& prefix, int count, RandomGenerator& random)
{
    // One is added to random.next(count), so the files are numbered from 1; a draw of 0 gives
    // prefix + "1.WAV".
    return numberedSound(prefix, random.next(count) + 1);
}

bool playSound(SoundPlayer& player, bool soundOn, const QString& name)
{
    // The file is checked just before playing, so a sound removed while the program runs is
    // skipped and reported as false.
    if (!soundOn || !soundFileExists(name))
        return false;
    player.play(localFile(name));
    return true;
}

bool playGoalFanfare(SoundPlayer& player)
{
    constexpr bool whateverTheSetting = true;
    return playSound(player, whateverTheSetting, SoundFile::fanfare);
}
