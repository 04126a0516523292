#include "SoundTests.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (const auto run : {runPlayWavTest, runSoundRuleTest})
        failures += run(argc, argv) != 0 ? 1 : 0;
    return failures;
}
