#include "FakeSoundOutput.h"

void FakeSoundOutput::play(const QString& fileName)
{
    played.append(fileName);
}
