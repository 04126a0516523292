// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "overviewwindow/PupilReports.h"

#include "learningrecord/ClassOverview.h"
#include "overviewwindow/PracticeChart.h"
#include "overviewwindow/PupilPage.h"

#include <QChart>
#include <QGraphicsScene>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

bool writePupilReports(const QString& path, const ClassOverview& overview)
{
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // 150 dots per inch sets the painter's pixel coordinates. An A4 page is then about 1240 pixels
    // wide.
    pdf.setResolution(150);
    pdf.setTitle(QStringLiteral("Lernstand"));
    pdf.setCreator(QStringLiteral("Quendorla"));
    QPainter painter;
    // Begin fails when the file cannot be opened, and nothing is drawn.
    if (!painter.begin(&pdf))
        return false;
    const QRect page = painter.viewport();
    // The same margin, a twelfth of the width, lies on all four sides, about 103 pixels on A4.
    const int margin = page.width() / 12;
    const QRect area = page.adjusted(margin, margin, -margin, -margin);
    for (qsizetype i = 0; i < overview.pupils.size(); ++i) {
        const PupilSummary& pupil = overview.pupils[i];
        // Each pupil after the first starts a new page, so no blank page follows the last one.
        if (i > 0)
            pdf.newPage();
        QFont heading = painter.font();
        heading.setPointSize(18);
        heading.setBold(true);
        painter.setFont(heading);
        // The name takes the top twelfth of the area, and the chart takes the next four tenths.
        const QRect name(area.left(), area.top(), area.width(), area.height() / 12);
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lernstand von %1").arg(pupil.name));

        const QRect chartArea(area.left(), name.bottom(), area.width(), area.height() * 4 / 10);
        // The scene takes ownership of the chart and deletes it when the scene goes out of scope
        // at the end of the pass.
        QGraphicsScene scene;
        QChart* chart = makePracticeChart(pupil.days());
        scene.addItem(chart);
        // The chart is laid out at half the area's size and then rendered into the full area,
        // which doubles its fonts and lines on the page.
        chart->resize(chartArea.size() / 2);
        scene.render(&painter, chartArea, QRectF(QPointF(), chartArea.size() / 2));

        QFont body = painter.font();
        body.setPointSize(10);
        body.setBold(false);
        painter.setFont(body);
        const QRect text(area.left(), chartArea.bottom() + margin / 2, area.width(), area.bottom() - chartArea.bottom());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, PupilPage::text(pupil));
    }
    // A failure while finishing the file also yields false.
    return painter.end();
}
