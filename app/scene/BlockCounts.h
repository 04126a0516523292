// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

// The two sides of the scene: the train and the wall (the depot).
enum class Seite { Zug = 0, Mauer = 1 };

// One value per side, indexed by Seite.
template<typename T>
struct PerSide
{
    std::array<T, 2> values{};

    T& operator[](Seite s) { return values[static_cast<std::size_t>(s)]; }
    const T& operator[](Seite s) const { return values[static_cast<std::size_t>(s)]; }
};

inline constexpr int StapelAnzahl = 10;    // stacks per side
inline constexpr int StapelGroesse = 10;   // blocks per full stack
inline constexpr int KloetzeProSeite = StapelAnzahl * StapelGroesse;
inline constexpr int KlammerAb = 5;        // a stack shows its five-clamp above this height

// What a block's cursor says about lifting it; Unveraendert leaves the cursor as it was.
enum class KlotzCursor { Hand, Verboten, Unveraendert };

// The blocks of both sides as counts: how many lie on each side, how they are stacked, which
// side gives and which takes. Block i of a side is stack i / 10, height position i % 10. The
// wall always stands in canonical order; the train keeps its stacks as the crane loads them.
class BlockCounts
{
public:
    int KlotzAnzahl(Seite s) const { return m_klotzAnzahl[s]; }
    const std::array<int, StapelAnzahl>& StapelHoehe(Seite s) const { return m_stapelHoehe[s]; }
    int Teilstapel(Seite s) const { return m_teilstapel[s]; } // the partly filled stack, or -1
    Seite QuellSeite() const { return m_quellSeite; }
    Seite AblageSeite() const { return m_ablageSeite; }

    // Addition and loading take blocks from the wall onto the train; subtraction and counting
    // take them from the train onto the wall.
    void setDirection(bool addition);
    // Puts n blocks on the side in canonical order: full stacks from the left, then the ones.
    void fill(Seite s, int n);
    // Stacks a side as given, as the crane may leave it; the partly filled stack is the one
    // neither empty nor full.
    void setStacks(Seite s, const std::array<int, StapelAnzahl>& heights);

    // Loading: k blocks leave the wall.
    void takeFromWall(int k);
    // Loading: k blocks onto wagon w. A ten onto the partly filled wagon restacks the whole
    // train in canonical order and returns true. Otherwise the blocks go on top of the wagon,
    // which is the partly filled one afterwards unless it holds a full ten now.
    bool loadOntoWagon(int waggon, int k);
    // Unloading: the top k blocks leave wagon w, whose rest is the partly filled stack.
    void unloadFromWagon(int waggon, int k);
    // Unloading: k blocks onto the wall.
    void putOntoWall(int k);

    // Block i of a canonically ordered side of n blocks belongs to a full ten.
    static bool gehoertZuZehner(int n, int i) { return i < StapelGroesse * (n / StapelGroesse); }

    // The cursor block i of side s gets: while the side has a partly filled stack, a full ten
    // can only be lifted whole by its bottom block; otherwise any block can be lifted.
    KlotzCursor cursor(Seite s, int i) const;

    bool klammerSichtbar(Seite s, int stapel) const;

    // Blocks moved with the crane: taken from the wall's starting stock (100 with the crane,
    // else none) when adding or loading, put down on the wall when subtracting or counting.
    int bewegt(bool addition, bool kranErlaubt) const;

private:
    int& height(Seite s, int stapel) { return m_stapelHoehe[s][static_cast<std::size_t>(stapel)]; }

    PerSide<int> m_klotzAnzahl;
    PerSide<std::array<int, StapelAnzahl>> m_stapelHoehe;
    PerSide<int> m_teilstapel{{-1, -1}};
    Seite m_quellSeite = Seite::Mauer;
    Seite m_ablageSeite = Seite::Zug;
};
