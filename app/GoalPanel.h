#pragma once

#include <QFrame>

class QLabel;

// The goal panel: congratulations and how many of the exercises worked were solved at the
// first attempt.
class GoalPanel : public QFrame
{
    Q_OBJECT

public:
    GoalPanel(QWidget* parent, const QString& letteringPicture);

    void showResult(int worked, int firstAttempt);

private:
    QLabel* m_worked = nullptr;       // Label1
    QLabel* m_firstAttempt = nullptr; // Label5
};
