#pragma once

// Each runs one test class of the scores folder; the result is QTest::qExec's.
int runScoreRowsTest(int argc, char** argv);
int runScoreFileTest(int argc, char** argv);
int runScoreCorpusTest(int argc, char** argv);
