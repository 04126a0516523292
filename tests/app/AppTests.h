// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Each runs one test class of the app folder; the result is QTest::qExec's.
int runMainWindowTest(int argc, char** argv);
int runExerciseFlowTest(int argc, char** argv);
int runScoreLaddersTest(int argc, char** argv);
int runSceneFlowTest(int argc, char** argv);
int runScoreFilesTest(int argc, char** argv);
int runSettingsAccessTest(int argc, char** argv);
int runGoalFlowTest(int argc, char** argv);
int runIntroAndInfoTest(int argc, char** argv);
int runFocusAndClosingTest(int argc, char** argv);
int runCraneKeysFlowTest(int argc, char** argv);
int runAccessibilityTest(int argc, char** argv);
