// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"

#include <QList>

#include <functional>

// A clock that stands still until a test advances it; wait advances it at once.
class FakeClock final : public Clock
{
public:
    QDateTime now() const override { return m_now; }
    int msecsOfUtcDay() const override { return m_now.toUTC().time().msecsSinceStartOfDay(); }
    void wait(int ms) override;

    void advance(int ms) { m_now = m_now.addMSecs(ms); }
    void setNow(const QDateTime& now) { m_now = now; }
    const QList<int>& waits() const { return m_waits; }
    // Runs at the start of every wait, to look at what the pupil sees meanwhile.
    std::function<void(int ms)> onWait;

private:
    QDateTime m_now = QDateTime(QDate(2026, 3, 2), QTime(8, 15), Qt::UTC);
    QList<int> m_waits;
};
