// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StorageTests.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    // One application object is made here and shared by all four runs.
    QCoreApplication app(argc, argv);
    int failures = 0;
    // Counts failing test classes, not failing functions; the exit code is 0 only when every class
    // passes.
    for (const auto run : {runCipherTest, runGridFileTest, runGridSortTest, runGridFuzzTest})
        failures += run(argc, argv) != 0 ? 1 : 0;
    return failures;
}
