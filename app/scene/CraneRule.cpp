// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/scene/CraneRule.h"

#include "app/scene/SceneLayout.h"

namespace {

int hoehe(const BlockCounts& counts, Seite s, int stapel)
{
    return counts.StapelHoehe(s)[static_cast<std::size_t>(stapel)];
}

} // namespace

// Example with partly filled stack 3: block 15 maps to 10, the bottom of its full ten, while block
// 34 stays 34. With no partly filled stack every block maps to itself.
int CraneRule::griffKlotz(const BlockCounts& counts, int i)
{
    const int teilstapel = counts.Teilstapel(counts.QuellSeite());
    const int stapel = i / StapelGroesse;
    if (teilstapel >= 0 && stapel != teilstapel)
        return stapel * StapelGroesse;
    return i;
}

// Blocks from i up to the top of its stack: height 7, i = 32 gives 7 - 2 = 5.
int CraneRule::griffAnzahl(const BlockCounts& counts, int i)
{
    return hoehe(counts, counts.QuellSeite(), i / StapelGroesse) - i % StapelGroesse;
}

// True only when unloading lifts part of a full ten on the train.
bool CraneRule::oeffnetZehner(const BlockCounts& counts, int i)
{
    return counts.QuellSeite() == Seite::Zug && griffAnzahl(counts, i) < StapelGroesse
           && hoehe(counts, Seite::Zug, i / StapelGroesse) == StapelGroesse;
}

// Returns the first wagon whose target range around its left edge contains x.
int CraneRule::waggonUnter(int x, const std::array<int, StapelAnzahl>& waggonLinks)
{
    for (int w = 0; w < StapelAnzahl; ++w) {
        const int links = waggonLinks[static_cast<std::size_t>(w)];
        if (links + SceneLayout::WaggonZielVon <= x && x <= links + SceneLayout::WaggonZielBis)
            return w;
    }
    return KeinWaggon;
}

bool CraneRule::ladenErlaubt(const BlockCounts& counts, int waggon, int k)
{
    const Seite ablage = counts.AblageSeite();
    const int l = hoehe(counts, ablage, waggon);
    const int p = counts.Teilstapel(ablage);
    const bool ganzerZehner = k == StapelGroesse;
    // Fits when the wagon has room, and the carry is a whole ten, or goes onto the partly filled
    // wagon, or no wagon is partly filled.
    const bool passt = StapelGroesse - l >= k && (ganzerZehner || waggon == p || p < 0);
    // A ten onto the partly filled wagon is allowed without room while the side holds at most 90
    // blocks: for example wagon 3 holds 7 and the train holds 37, and loadOntoWagon then restacks
    // the train.
    const bool zehnerAufTeilstapel =
        ganzerZehner && waggon == p && counts.KlotzAnzahl(ablage) <= KloetzeProSeite - StapelGroesse;
    return passt || zehnerAufTeilstapel;
}

Ampelstand CraneRule::ampelLaden(const BlockCounts& counts, int waggon, int k)
{
    // Yellow means the carry is over no wagon; red means a wagon is under it but the rules refuse
    // the drop.
    if (waggon == KeinWaggon)
        return Ampelstand::Gelb;
    return ladenErlaubt(counts, waggon, k) ? Ampelstand::Gruen : Ampelstand::Rot;
}

Ampelstand CraneRule::ampelAbladen(int x, int mauerRechts)
{
    return x < mauerRechts ? Ampelstand::Gruen : Ampelstand::Gelb;
}
