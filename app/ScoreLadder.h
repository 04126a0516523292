#pragma once

#include <QFrame>

class QLabel;
class TImage;

// One frog ladder: rails and nine rungs in the place value's colour, a frog that sits, jumps
// and falls, and the digit label on the frog's rung.
class ScoreLadder : public QFrame
{
    Q_OBJECT

public:
    // The red tens ladder with the green frog, or the blue ones ladder with the yellow frog.
    enum class Place { Tens, Ones };

    ScoreLadder(QWidget* parent, Place place);

    TImage* sit() const { return m_sit; }
    TImage* jump() const { return m_jump; }
    TImage* fall() const { return m_fall; }
    QLabel* digit() const { return m_digit; }

    // Places the sitting frog and the digit label for d; d = 0 shows neither.
    void rest(int d);
    // Only the label, as after a fall: for 0 it lies below the visible part.
    void placeDigit(int d);

private:
    TImage* m_sit = nullptr;
    TImage* m_jump = nullptr;
    TImage* m_fall = nullptr;
    QLabel* m_digit = nullptr;
};
