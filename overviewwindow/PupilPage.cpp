// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "overviewwindow/PupilPage.h"

#include "learningrecord/ClassOverview.h"
#include "overviewwindow/PracticeChart.h"

#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The number of latest wrong answers the page lists.
constexpr int RecentWrongAnswers = 8;

// Sums and differences show both operands, loading shows only the number of blocks in second, and
// counting shows no numbers.
QString exerciseText(const RecordLine& line)
{
    switch (line.task) {
    case RecordLine::Task::Addition:
        return QStringLiteral("%1 + %2").arg(line.first).arg(line.second);
    case RecordLine::Task::Subtraction:
        return QStringLiteral("%1 − %2").arg(line.first).arg(line.second);
    case RecordLine::Task::Counting:
        return QStringLiteral("Zählen");
    case RecordLine::Task::Loading:
        return QStringLiteral("%1 Klötze laden").arg(line.second);
    }
    // Reached only for a value outside the four tasks, which then gets an empty text.
    return {};
}

} // namespace

PupilPage::PupilPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pupilPage"));
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("pupilName"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    // The heading is four points larger than the label's default font.
    bold.setPointSize(bold.pointSize() + 4);
    m_heading->setFont(bold);
    m_chart = new QChartView(this);
    m_chart->setObjectName(QStringLiteral("practiceChart"));
    m_chart->setAccessibleName(QStringLiteral("Aufgaben je Tag und Anteil auf Anhieb richtig"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_details = new QLabel(this);
    m_details->setObjectName(QStringLiteral("pupilDetails"));
    m_details->setWordWrap(true);
    m_details->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_details->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto* back = new QPushButton(QStringLiteral("Zurück zur Klasse"), this);
    back->setObjectName(QStringLiteral("backButton"));
    // The page only emits the signal; whoever holds the page does the switching back.
    connect(back, &QPushButton::clicked, this, &PupilPage::backToTheClass);

    auto* body = new QHBoxLayout;
    // The chart takes three fifths of the width and the details two fifths.
    body->addWidget(m_chart, 3);
    body->addWidget(m_details, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    // Stretch 1 gives the body all extra height, while the heading and the button keep theirs.
    layout->addLayout(body, 1);
    layout->addWidget(back, 0, Qt::AlignRight);
}

void PupilPage::showPupil(const PupilSummary& pupil)
{
    m_heading->setText(pupil.name);
    // The view releases the chart it replaces without deleting it, so the old one is deleted here,
    // and only after the new one is set. On the first call this is the view's own initial chart.
    QChart* old = m_chart->chart();
    m_chart->setChart(makePracticeChart(pupil.days()));
    delete old;
    m_details->setText(text(pupil));

}

QString PupilPage::text(const PupilSummary& pupil)
{
    QStringList lines;
    lines << QStringLiteral("Aufgaben: %1, auf Anhieb richtig: %2").arg(pupil.exercises).arg(percent(pupil.firstAttemptRate));
    for (int kind = 0; kind < ExerciseKindCount; ++kind) {
        // Kinds without a rate are left out.
        if (const std::optional<double> rate = pupil.firstAttemptRateByKind[std::size_t(kind)])
            lines << QStringLiteral("  %1: %2").arg(kindName(ExerciseKind(kind)), percent(rate));
    }
    if (!pupil.helpReason.isEmpty())
        lines << QString() << QStringLiteral("Braucht Hilfe: %1").arg(pupil.helpReason);
    for (const RecurringError& error : pupil.recurringErrors) {
        const TypicalErrorText& about = textOf(error.error);
        lines << QString() << QStringLiteral("%1 (%2-mal): %3").arg(about.name).arg(error.count).arg(about.explanation)
              << QStringLiteral("Übung: %1").arg(practiceIdea(error.error));
    }
    const QList<RecordLine> wrong = pupil.recentWrongAnswers(RecentWrongAnswers);
    // The heading appears only when there is at least one wrong answer.
    if (!wrong.isEmpty())
        lines << QString() << QStringLiteral("Zuletzt falsch:");
    for (const RecordLine& line : wrong) {
        // A missing typed or expected value shows as a dash, e.g. "3 + 4 = – (richtig: 7)".
        lines << QStringLiteral("  %1 = %2 (richtig: %3)")
                     .arg(exerciseText(line), line.typed ? QString::number(*line.typed) : QStringLiteral("–"),
                          line.expected ? QString::number(*line.expected) : QStringLiteral("–"));
    }
    // Newlines give the label its lines. The PDF draws the same text with word wrap.
    return lines.join(QLatin1Char('\n'));
}
