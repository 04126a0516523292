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
