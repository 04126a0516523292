// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/GoalPanel.h"

#include "widgets/Colors.h"
#include "widgets/PictureWidget.h"
#include "widgets/ShapeWidget.h"

#include <QLabel>

#include <array>

namespace {

constexpr QRect PanelBounds{8, 8, 777, 145};
constexpr QRect CardBounds{0, 0, 681, 145};
constexpr QRect LetteringBounds{48, 12, 597, 120};
constexpr QRect ResultBounds{688, 0, 89, 145};
constexpr int LabelLeft = 8;
constexpr int FirstLabelTop = 8;
constexpr int LabelStep = 16;
constexpr int LabelFontPixels = 13;
constexpr int FirstAttemptWidth = 73;
const QColor Navy(0x00, 0x00, 0x80);
const QColor Red(0xFF, 0x00, 0x00);

// One text per label, top to bottom; the entry at FirstAttemptIndex is the count, and showResult
// later replaces it and the first line.
constexpr std::array<const char*, 8> InitialTexts = {
    "von 100", "bearbeiteten", "Aufgaben", "hast Du", "90", "auf Anhieb", "richtig  ge-", "gemacht!",
};
constexpr std::size_t FirstAttemptIndex = 4;

} // namespace

GoalPanel::GoalPanel(QWidget* parent, const QString& letteringPicture)
    : QFrame(parent), m_letteringPicture(letteringPicture)
{
    setObjectName(QStringLiteral("goalPanel"));
    setGeometry(PanelBounds);

    auto* card = new ShapeWidget(this, ShapeWidget::Kind::RoundRect);
    card->setObjectName(QStringLiteral("goalCard"));
    card->setGeometry(CardBounds);
    card->setBrushColor(Qt::white);
    card->setPenWidth(2);

    m_lettering = new PictureWidget(this);
    m_lettering->setObjectName(QStringLiteral("goalLettering"));
    m_lettering->setGeometry(LetteringBounds);

    auto* results = new QFrame(this);
    results->setObjectName(QStringLiteral("resultPanel"));
    results->setGeometry(ResultBounds);
    results->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // Line i is placed at 8 + 16 i, so the eighth line (i = 7) sits at 120, inside the
    // 145-pixel-high result frame.
    for (std::size_t i = 0; i < InitialTexts.size(); ++i) {
        auto* label = new QLabel(QString::fromUtf8(InitialTexts[i]), results);
        label->setObjectName(QStringLiteral("resultLine%1").arg(i + 1));
        QFont font = label->font();
        font.setPixelSize(LabelFontPixels);
        // The count is red and bold, while the other lines are navy.
        setTextColor(label, i == FirstAttemptIndex ? Red : Navy);
        if (i == FirstAttemptIndex) {
            font.setBold(true);
            label->setAlignment(Qt::AlignCenter);
            // The count keeps a fixed width of 73 and is centred in it, so numbers of any length
            // stay centred where the other lines have ended.
            label->setFixedWidth(FirstAttemptWidth);
        }
        label->setFont(font);
        label->move(LabelLeft, FirstLabelTop + LabelStep * static_cast<int>(i));
        // Only the text lines shrink to their text; adjustSize would undo the count's fixed width.
        if (i != FirstAttemptIndex)
            label->adjustSize();
        // The first line and the count are kept, because showResult rewrites only these two.
        if (i == 0)
            m_worked = label;
        if (i == FirstAttemptIndex)
            m_firstAttempt = label;
    }
    // The panel stays hidden until the goal is reached.
    hide();
}

void GoalPanel::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // The lettering is loaded only while no picture is held, so later show events reuse it, scaled
    // to the lettering bounds.
    if (m_lettering->picture().isNull())
        m_lettering->loadPicture(m_letteringPicture, LetteringBounds.size());
}

void GoalPanel::showResult(int worked, int firstAttempt)
{
    m_worked->setText(QStringLiteral("von %1").arg(worked));
    // "von n" changes width with n and is resized to fit it; the count keeps its fixed width.
    m_worked->adjustSize();
    m_firstAttempt->setText(QString::number(firstAttempt));
}
