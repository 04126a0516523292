// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

class QLabel;
class PictureWidget;

// The goal panel: congratulations and how many of the exercises worked were solved at the
// first attempt.
class GoalPanel : public QFrame
{
    Q_OBJECT

public:
    GoalPanel(QWidget* parent, const QString& letteringPicture);

    void showResult(int worked, int firstAttempt);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The lettering is drawn when the panel is first shown: a pupil sees it once per game.
    PictureWidget* m_lettering = nullptr;
    QString m_letteringPicture;
    QLabel* m_worked = nullptr;       // "von <n>"
    QLabel* m_firstAttempt = nullptr; // the count right at the first attempt
};
