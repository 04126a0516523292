// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "overviewwindow/PracticeChart.h"

#include "learningrecord/ClassOverview.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

// Ownership of the chart passes to the caller. The series and axes added below belong to the
// chart.
QChart* makePracticeChart(const QList<PracticeDay>& days)
{
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Aufgaben je Tag und Anteil auf Anhieb richtig"));
    auto* exercises = new QBarSet(QStringLiteral("Aufgaben"));
    auto* rate = new QLineSeries;
    rate->setName(QStringLiteral("auf Anhieb richtig (%)"));
    QStringList labels;
    // Starting at 1 keeps the count axis from collapsing to a zero range. With no days, or only
    // days without exercises, the range is 0 to 1.
    int most = 1;
    for (int i = 0; i < days.size(); ++i) {
        *exercises << days[i].exercises;
        // The point's x is the day's index, so it stands on the bar category of the same index.
        // The share is scaled by 100 to fit the 0 to 100 axis on the right.
        rate->append(i, days[i].firstAttemptRate * 100);
        labels << days[i].day.toString(QStringLiteral("dd.MM."));
        most = std::max(most, days[i].exercises);
    }
    auto* bars = new QBarSeries;
    bars->append(exercises);
    chart->addSeries(bars);
    chart->addSeries(rate);

    auto* dates = new QBarCategoryAxis;
    dates->append(labels);
    dates->setLabelsAngle(-90); // a school term of days stays readable
    chart->addAxis(dates, Qt::AlignBottom);
    auto* counts = new QValueAxis;
    counts->setRange(0, most);
    // This may widen the range beyond most so that the ticks fall on round values.
    counts->applyNiceNumbers();
    counts->setLabelFormat(QStringLiteral("%d"));
    counts->setTitleText(QStringLiteral("Aufgaben"));
    chart->addAxis(counts, Qt::AlignLeft);
    auto* percents = new QValueAxis;
    percents->setRange(0, 100);
    percents->setLabelFormat(QStringLiteral("%d %%"));
    chart->addAxis(percents, Qt::AlignRight);
    // Attaching needs both the series and the axis already in the chart, which is why addSeries
    // and addAxis come first.
    bars->attachAxis(dates);
    bars->attachAxis(counts);
    rate->attachAxis(dates);
    rate->attachAxis(percents);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}
