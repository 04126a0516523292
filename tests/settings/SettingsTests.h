// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Each runs one test class of the settings folder; the result is QTest::qExec's.
int runPointBarTest(int argc, char** argv);
int runPasswordTest(int argc, char** argv);
int runPresetsTest(int argc, char** argv);
int runSettingsDialogTest(int argc, char** argv);
int runSettingsFileTest(int argc, char** argv);
