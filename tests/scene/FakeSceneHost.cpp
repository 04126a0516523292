// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeSceneHost.h"

// Only files in available are played. A missing file returns false and is not recorded, so played
// lists, in order, exactly the sounds the scene got to play.
bool FakeSceneHost::playSound(const QString& file)
{
    if (!available.contains(file))
        return false;
    played << file;
    return true;
}

// Records which widget would get the focus: the done button while loading, otherwise the answer
// field.
void FakeSceneHost::focusAnswer(bool loading)
{
    calls << (loading ? QStringLiteral("focusAnswer(doneButton)") : QStringLiteral("focusAnswer(answerField)"));
}

void FakeSceneHost::showLadders(bool shown)
{
    calls << QStringLiteral("showLadders(%1)").arg(shown ? "true" : "false");
}

void FakeSceneHost::showSmallMenu(bool shown)
{
    calls << QStringLiteral("showSmallMenu(%1)").arg(shown ? "true" : "false");
}

void FakeSceneHost::departureEnded()
{
    calls << QStringLiteral("departureEnded");
    // Stamped from the same fake clock the tests advance, so a test can check the time against its
    // own waits.
    pointsGiven << fakeClock.now();
}
