// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

class QChart;
struct PracticeDay;

// A pupil's practice over the weeks: the exercises of each day as bars, the share right at the
// first attempt as a line above them.
QChart* makePracticeChart(const QList<PracticeDay>& days);
