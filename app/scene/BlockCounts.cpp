#include "app/scene/BlockCounts.h"

void BlockCounts::ordne(Seite s)
{
    const int n = KlotzAnzahl[s];
    const int volle = n / StapelGroesse;
    const int rest = n % StapelGroesse;
    for (int t = 0; t < StapelAnzahl; ++t) {
        int hoehe = 0;
        if (t < volle)
            hoehe = StapelGroesse;
        else if (t == volle)
            hoehe = rest;
        StapelHoehe[s][static_cast<std::size_t>(t)] = hoehe;
    }
    Teilstapel[s] = rest != 0 ? volle : -1;
}

KlotzCursor BlockCounts::cursor(Seite s, int i) const
{
    if (KlotzAnzahl[s] % StapelGroesse == 0)
        return KlotzCursor::Hand;
    const int hoehe = StapelHoehe[s][static_cast<std::size_t>(i / StapelGroesse)];
    const int position = i % StapelGroesse;
    if (hoehe == StapelGroesse)
        return position == 0 ? KlotzCursor::Hand : KlotzCursor::Verboten;
    if (position < hoehe)
        return KlotzCursor::Hand;
    return KlotzCursor::Unveraendert;
}

bool BlockCounts::klammerSichtbar(Seite s, int stapel) const
{
    return StapelHoehe[s][static_cast<std::size_t>(stapel)] > KlammerAb;
}

int BlockCounts::bewegt(bool addition, bool kranErlaubt) const
{
    if (addition)
        return (kranErlaubt ? KloetzeProSeite : 0) - KlotzAnzahl[QuellSeite];
    return KlotzAnzahl[AblageSeite];
}
