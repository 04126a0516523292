// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Clock.h"

#include <QThread>

namespace {

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    int msecsOfUtcDay() const override
    {
        // The value runs from 0 at UTC midnight up to 86 399 999.
        return QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
    }

    void wait(int ms) override
    {
        // Zero or negative waits return at once, and no negative value is cast to unsigned.
        if (ms > 0)
            QThread::msleep(static_cast<unsigned long>(ms));
    }
};

} // namespace

Clock& Clock::system()
{
    // A single instance, created on the first call, serves every caller.
    static SystemClock clock;
    return clock;
}
