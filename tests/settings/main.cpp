// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsTests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    // Every test class runs, even after another fails. The exit code counts the failing classes,
    // not the failing test functions.
    for (const auto run : {runPointBarTest, runPasswordTest, runPresetsTest, runSettingsDialogTest, runSettingsFileTest})
        failures += run(argc, argv) != 0 ? 1 : 0;
    return failures;
}
