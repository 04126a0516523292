// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundTests.h"

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    // No audio output for this executable, whatever the machine has: the sound server named
    // here does not exist. Set before Qt Multimedia starts, which reads it once.
    const QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath(QStringLiteral("no-server"))).toUtf8());
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (const auto run : {runSoundPlayerTest, runSoundRuleTest, runWavReaderTest, runQtSoundOutputTest, runSoundFilesTest})
        failures += run(argc, argv) != 0 ? 1 : 0;
    return failures;
}
