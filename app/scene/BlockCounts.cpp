// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/scene/BlockCounts.h"

// For subtraction and counting the train gives and the wall takes.
void BlockCounts::setDirection(bool addition)
{
    m_quellSeite = addition ? Seite::Mauer : Seite::Zug;
    m_ablageSeite = addition ? Seite::Zug : Seite::Mauer;
}

// Example: n = 37 gives full = 3 and rest = 7, so stacks 0 to 2 hold 10, stack 3 holds 7, the rest
// 0, and the partly filled stack is 3. With n = 40, stack 4 gets rest 0 and the partly filled
// stack is -1.
void BlockCounts::fill(Seite s, int n)
{
    m_klotzAnzahl[s] = n;
    const int volle = n / StapelGroesse;
    const int rest = n % StapelGroesse;
    for (int t = 0; t < StapelAnzahl; ++t) {
        int h = 0;
        if (t < volle)
            h = StapelGroesse;
        else if (t == volle)
            h = rest;
        height(s, t) = h;
    }
    m_teilstapel[s] = rest != 0 ? volle : -1;
}

void BlockCounts::setStacks(Seite s, const std::array<int, StapelAnzahl>& heights)
{
    m_stapelHoehe[s] = heights;
    m_klotzAnzahl[s] = 0;
    m_teilstapel[s] = -1;
    // If several stacks are neither empty nor full, the last of them becomes the partly filled
    // stack.
    for (int t = 0; t < StapelAnzahl; ++t) {
        const int h = height(s, t);
        m_klotzAnzahl[s] += h;
        if (h > 0 && h < StapelGroesse)
            m_teilstapel[s] = t;
    }
}

void BlockCounts::takeFromWall(int k)
{
    fill(Seite::Mauer, m_klotzAnzahl[Seite::Mauer] - k);
}

bool BlockCounts::loadOntoWagon(int waggon, int k)
{
    const Seite zug = Seite::Zug;
    // Such a ten would overflow the wagon, so the whole train is refilled canonically with ten
    // more: 37 becomes 47, with stacks 0 to 3 full and stack 4 holding 7.
    if (k == StapelGroesse && waggon == m_teilstapel[zug]) {
        fill(zug, m_klotzAnzahl[zug] + k);
        return true;
    }
    m_klotzAnzahl[zug] += k;
    int& h = height(zug, waggon);
    h += k;
    // A wagon still short of ten becomes the partly filled one; one that reached ten clears the
    // mark only if it held it.
    if (h < StapelGroesse)
        m_teilstapel[zug] = waggon;
    else if (waggon == m_teilstapel[zug])
        m_teilstapel[zug] = -1;
    return false;
}

void BlockCounts::unloadFromWagon(int waggon, int k)
{
    const Seite zug = Seite::Zug;
    m_klotzAnzahl[zug] -= k;
    int& h = height(zug, waggon);
    h -= k;
    if (h > 0)
        m_teilstapel[zug] = waggon;
    else if (k < StapelGroesse)
        m_teilstapel[zug] = -1; // lifting a whole ten leaves the partly filled stack as it was
}

void BlockCounts::putOntoWall(int k)
{
    fill(Seite::Mauer, m_klotzAnzahl[Seite::Mauer] + k);
}

// Example with 37 blocks: block 10 (bottom of a full ten) gets Hand, block 15 gets Verboten, block
// 32 (stack 3, height 7) gets Hand, and block 38 above that stack leaves the cursor unchanged.
// With 40 blocks every block gets Hand.
KlotzCursor BlockCounts::cursor(Seite s, int i) const
{
    if (m_klotzAnzahl[s] % StapelGroesse == 0)
        return KlotzCursor::Hand;
    const int hoehe = m_stapelHoehe[s][static_cast<std::size_t>(i / StapelGroesse)];
    const int position = i % StapelGroesse;
    if (hoehe == StapelGroesse)
        return position == 0 ? KlotzCursor::Hand : KlotzCursor::Verboten;
    if (position < hoehe)
        return KlotzCursor::Hand;
    return KlotzCursor::Unveraendert;
}

bool BlockCounts::klammerSichtbar(Seite s, int stapel) const
{
    return m_stapelHoehe[s][static_cast<std::size_t>(stapel)] > KlammerAb;
}

// Adding: the wall's start stock minus what is left; with the crane and 63 blocks still on the
// wall, 37 have moved. Otherwise the count that has arrived on the taking side.
int BlockCounts::bewegt(bool addition, bool kranErlaubt) const
{
    if (addition)
        return (kranErlaubt ? KloetzeProSeite : 0) - m_klotzAnzahl[m_quellSeite];
    return m_klotzAnzahl[m_ablageSeite];
}
