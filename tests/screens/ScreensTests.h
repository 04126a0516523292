// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Each runs one test class of the screens folder; the result is QTest::qExec's.
int runEasingTest(int argc, char** argv);
int runIntroWindowTest(int argc, char** argv);
int runVersionTextTest(int argc, char** argv);
int runInfoWindowTest(int argc, char** argv);
