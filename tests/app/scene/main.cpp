/*
 * Runs every scene test class in one QApplication and returns how many classes failed, so zero
 * means all of them passed.
 */
#include "SceneTests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    for (const auto run : {runBlockCountsTest, runAnimationTest, runSceneTest, runSceneDrawingTest, runCraneRuleTest,
                           runCraneTest, runCraneSteeringTest, runCraneMouseTest, runParadeRulesTest, runGoalParadeTest})
        failures += run(argc, argv) != 0 ? 1 : 0;
    return failures;
}
