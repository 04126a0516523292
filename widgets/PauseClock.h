// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"

#include <QObject>

// A clock whose waits are the program's pauses as the pupil meets them: what the pupil does
// while the program waits is dropped, not handled afterwards, and a key held down acts once,
// however often the keyboard repeats it. Watches the application's input while it lives.
class PauseClock final : public QObject, public Clock
{
public:
    explicit PauseClock(Clock& clock);

    QDateTime now() const override { return m_clock.now(); }
    int msecsOfUtcDay() const override { return m_clock.msecsOfUtcDay(); }
    void wait(int ms) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Clock& m_clock;
    bool m_droppingInput = false;
};
