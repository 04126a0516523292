#pragma once

// Each runs one test class of the screens folder; the result is QTest::qExec's.
int runEasingTest(int argc, char** argv);
int runIntroWindowTest(int argc, char** argv);
int runVersionTextTest(int argc, char** argv);
int runInfoWindowTest(int argc, char** argv);
