// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/Score.h"

#include <QFrame>

#include <functional>

class ScoreLadder;

// The framed panel of the main window with the red tens ladder and the blue ones ladder, and
// how their frogs climb for a point gained and fall for a point lost.
class FrogLadders : public QFrame
{
    Q_OBJECT

public:
    explicit FrogLadders(QWidget* window);

    // Both frogs sit where the score puts them.
    void rest(const Score& score);
    // The frog of the changing place jumps up, the score gains its point, and the frog sits on
    // its new rung; pause runs while the frog is in the air. Completing a ten empties the ones
    // ladder for good.
    void climb(Score& score, const std::function<void()>& pause);
    // The same downwards for a point lost; the score must be above zero.
    void fall(Score& score, const std::function<void()>& pause);

private:
    ScoreLadder* m_tens = nullptr;
    ScoreLadder* m_ones = nullptr;
};
