// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QChartView;
class QLabel;
struct PupilSummary;

// One pupil's page: the practice over the weeks as a chart, the latest wrong answers beside what
// was expected, and each error that recurs with a word on it and an idea for practice.
class PupilPage : public QWidget
{
    Q_OBJECT

public:
    explicit PupilPage(QWidget* parent = nullptr);

    void showPupil(const PupilSummary& pupil);

    // The page's text beside the chart, as the PDF prints it too.
    static QString text(const PupilSummary& pupil);

signals:
    void backToTheClass();

private:
    QLabel* m_heading;
    QChartView* m_chart;
    QLabel* m_details;
};
