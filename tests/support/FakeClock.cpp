#include "FakeClock.h"

void FakeClock::Warte(int ms)
{
    m_waits.append(ms);
    if (onWait)
        onWait(ms);
    advance(ms);
}
