// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/PlayWav.h"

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

void TPlayWav::Play(const QString& FileName)
{
    if (extensionOf(FileName).toUpper() != QLatin1String(".WAV"))
        return;
    if (FileName.size() > maxFileNameLength)
        return;
    m_output.play(FileName);
}
