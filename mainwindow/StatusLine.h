// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

class QLabel;
struct Counters;

// The status line above the exercise: the levels drawn from, the exercises worked, and those
// solved right at the first attempt.
class StatusLine : public QFrame
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent);

    void showLevels(const QString& levels);
    void showCounters(const Counters& counters);

private:
    QLabel* m_levels = nullptr;
    QLabel* m_exercisesWorked = nullptr;
    QLabel* m_rightFirstTime = nullptr;
};
