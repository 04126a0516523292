// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Each runs one test class of the scores folder; the result is QTest::qExec's.
int runScoreRowsTest(int argc, char** argv);
int runScoreFileTest(int argc, char** argv);
int runScoreCorpusTest(int argc, char** argv);
