// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

// Time as the program sees it: the local date and time, the time of the UTC day, and the
// blocking wait. Tests replace it with a clock that advances instantly.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    virtual int msecsOfUtcDay() const = 0;
    // Blocks the calling thread; no input is handled meanwhile.
    virtual void wait(int ms) = 0;

    static Clock& system();
};
