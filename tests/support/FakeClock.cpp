// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeClock.h"

void FakeClock::wait(int ms)
{
    m_waits.append(ms);
    if (onWait)
        onWait(ms);
    advance(ms);
}
