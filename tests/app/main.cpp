// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppTests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The QApplication has to exist before any suite builds its widgets.
    QApplication app(argc, argv);
    int failures = 0;
    // The suites run in this order with the same arguments. A suite counts once however many of
    // its cases fail, so the exit code is the number of failing suites, and 0 when all pass.
    for (const auto run : {runMainWindowTest, runExerciseFlowTest, runScoreLaddersTest, runSceneFlowTest, runScoreFilesTest,
                           runSettingsAccessTest, runGoalFlowTest, runIntroAndInfoTest, runFocusAndClosingTest,
                           runCraneKeysFlowTest, runAccessibilityTest})
        failures += run(argc, argv) != 0 ? 1 : 0;
    return failures;
}
