// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

class QLabel;
class PictureWidget;

// One frog ladder: rails and nine rungs in the place value's colour, a frog that sits, jumps
// and falls, and the digit label on the frog's rung.
class ScoreLadder : public QFrame
{
    Q_OBJECT

public:
    // The red tens ladder with the green frog, or the blue ones ladder with the yellow frog.
    enum class Place { Tens, Ones };

    ScoreLadder(QWidget* parent, Place place);

    // The frog sits on rung d with its digit; d = 0 shows neither.
    void rest(int d);
    // The frog leaves rung d jumping up, or falling down; its digit goes with it.
    void jumpFrom(int d);
    void fallFrom(int d);
    // After a fall to d: the frog sits on rung d, the label moves along; for 0 the label lies
    // below the visible part.
    void land(int d);
    // Neither frog nor digit: the ones ladder while a ten is completed or broken.
    void clear();

private:
    void placeDigit(int d);

    PictureWidget* m_sit = nullptr;
    PictureWidget* m_jump = nullptr;
    PictureWidget* m_fall = nullptr;
    QLabel* m_digit = nullptr;
};
