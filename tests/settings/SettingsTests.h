#pragma once

// Each runs one test class of the settings folder; the result is QTest::qExec's.
int runPresetsTest(int argc, char** argv);
int runSettingsFileTest(int argc, char** argv);
