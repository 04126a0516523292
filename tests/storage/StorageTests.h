// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Each runs one test class of the storage folder; the result is QTest::qExec's.
int runCipherTest(int argc, char** argv);
int runGridFileTest(int argc, char** argv);
int runGridSortTest(int argc, char** argv);
int runGridFuzzTest(int argc, char** argv);
