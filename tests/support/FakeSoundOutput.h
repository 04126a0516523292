// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/SoundOutput.h"

#include <QStringList>

// Records the name of every sound started, in order, instead of playing it.
class FakeSoundOutput final : public SoundOutput
{
public:
    void play(const QString& fileName) override;

    QStringList played;
};
