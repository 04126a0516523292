// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/FrogLadders.h"

#include "mainwindow/ScoreLadder.h"

// The ladders are created before the border so that the border, made last, is stacked above them;
// it takes no mouse events, so clicks pass through to whatever lies beneath it.
FrogLadders::FrogLadders(QWidget* window) : QFrame(window)
{
    setObjectName(QStringLiteral("frogLadders"));
    setGeometry(8, 8, 273, 561);
    hide();
    m_tens = new ScoreLadder(this, ScoreLadder::Place::Tens);
    m_ones = new ScoreLadder(this, ScoreLadder::Place::Ones);
    // The frame stays visible over the ladders.
    auto* border = new QFrame(this);
    border->setGeometry(rect());
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrogLadders::rest(const Score& score)
{
    m_ones->rest(score.ones);
    m_tens->rest(score.tens);
}

void FrogLadders::climb(Score& score, const std::function<void()>& pause)
{
    // Whether the point completes a ten is asked before addPoint, since only the old score tells
    // it: with ones at 9 the tens frog jumps and the ones ladder is emptied instead.
    const bool tenCompleted = score.completesTen();
    if (tenCompleted) {
        m_ones->clear();
        m_tens->jumpFrom(score.tens);
    } else {
        m_ones->jumpFrom(score.ones);
    }
    // repaint() paints at once, so the frog is drawn in the air before pause runs.
    repaint();
    pause();

    score.addPoint();
    if (tenCompleted)
        m_tens->rest(score.tens);
    else
        m_ones->rest(score.ones);
}

void FrogLadders::fall(Score& score, const std::function<void()>& pause)
{
    // Asked before removePoint, like in climb: with ones at 0 the tens frog falls.
    const bool tenBroken = score.breaksTen();
    if (tenBroken) {
        m_ones->clear();
        m_tens->fallFrom(score.tens);
    } else {
        m_ones->fallFrom(score.ones);
    }
    repaint();
    pause();

    score.removePoint();
    if (tenBroken) {
        // After the ten is broken, the tens frog lands one rung lower and the ones frog sits on
        // its new digit.
        m_tens->land(score.tens);
        m_ones->rest(score.ones);
    } else {
        m_ones->land(score.ones);
    }
}
