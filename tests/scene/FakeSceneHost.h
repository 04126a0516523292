// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/SceneHost.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDialogs.h"

#include <QSet>
#include <QStringList>

// Records what the scene asks of the main window. Sounds play when they are in `available`,
// as the main window's rule "Sound on and the file exists" would decide.
class FakeSceneHost final : public SceneHost
{
public:
    Clock& clock() override { return fakeClock; }
    Dialogs& dialogs() override { return fakeDialogs; }
    bool playSound(const QString& file) override;
    void hideSymbolicButton() override { calls << QStringLiteral("hideSymbolicButton"); }
    void focusAnswer(bool loading) override;
    void showLadders(bool shown) override;
    void showSmallMenu(bool shown) override;
    void departureEnded() override;
    void quitProgram() override { calls << QStringLiteral("quitProgram"); }

    FakeClock fakeClock;
    FakeDialogs fakeDialogs;
    QSet<QString> available{QStringLiteral("Lok1.WAV"), QStringLiteral("Lok2.WAV"), QStringLiteral("Lok3.WAV")};
    QStringList played;
    QStringList calls;
    // The clock when the point was given: after the wait that follows the departure.
    QList<QDateTime> pointsGiven;
};
