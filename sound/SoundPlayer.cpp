// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/SoundPlayer.h"

namespace {

// The extension runs from the last full stop on, unless a folder separator follows it:
// "./R1" has none.
QString extensionOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || fileName.indexOf(QLatin1Char('/'), dot) >= 0)
        return {};
    return fileName.mid(dot);
}

} // namespace

void SoundPlayer::play(const QString& fileName)
{
    if (extensionOf(fileName).toUpper() != QLatin1String(".WAV"))
        return;
    if (fileName.size() > maxFileNameLength)
        return;
    m_output.play(fileName);
}
