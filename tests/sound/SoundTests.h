// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Each runs one test class of the sound folder; the result is QTest::qExec's.
int runSoundPlayerTest(int argc, char** argv);
int runSoundRuleTest(int argc, char** argv);
int runWavReaderTest(int argc, char** argv);
int runQtSoundOutputTest(int argc, char** argv);
int runSoundFilesTest(int argc, char** argv);
