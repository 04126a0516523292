// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/StatusLine.h"

#include "exercise/Game.h"
#include "widgets/Widgets.h"

#include <QLabel>

// Built hidden, at a fixed place above the exercise; the window decides when it shows.
StatusLine::StatusLine(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("statusLine"));
    setGeometry(296, 8, 489, 28);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_levels = makeStatusBox(this, QStringLiteral("levelLabel"), {4, 4, 163, 20});
    m_exercisesWorked = makeStatusBox(this, QStringLiteral("exercisesWorkedLabel"), {171, 4, 152, 20});
    m_rightFirstTime = makeStatusBox(this, QStringLiteral("rightFirstTimeLabel"), {327, 4, 158, 20});
    // Value-initialised Counters fill both counter labels at once. The levels label stays empty
    // until showLevels is called.
    showCounters({});
    hide();
}

void StatusLine::showLevels(const QString& levels)
{
    m_levels->setText(levels);
}

// Writes only the two counters; the levels label keeps whatever showLevels last set.
void StatusLine::showCounters(const Counters& counters)
{
    m_exercisesWorked->setText(QStringLiteral("bearbeitete Aufgaben: %1").arg(counters.exercisesWorked));
    m_rightFirstTime->setText(QStringLiteral("auf Anhieb richtig gelöst: %1").arg(counters.rightFirstTime));
}
