// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Each runs one test class of the scene folder; the result is QTest::qExec's.
int runBlockCountsTest(int argc, char** argv);
int runAnimationTest(int argc, char** argv);
int runSceneTest(int argc, char** argv);
int runSceneDrawingTest(int argc, char** argv);
int runCraneRuleTest(int argc, char** argv);
int runCraneTest(int argc, char** argv);
int runCraneSteeringTest(int argc, char** argv);
int runCraneMouseTest(int argc, char** argv);
int runParadeRulesTest(int argc, char** argv);
int runGoalParadeTest(int argc, char** argv);
