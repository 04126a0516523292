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
// side gives and which takes. Block i of a side is stack i / 10, height position i % 10.
class BlockCounts
{
public:
    PerSide<int> KlotzAnzahl;
    PerSide<std::array<int, StapelAnzahl>> StapelHoehe;
    PerSide<int> Teilstapel{{-1, -1}};
    Seite QuellSeite = Seite::Mauer;
    Seite AblageSeite = Seite::Zug;

    // Stacks the side's KlotzAnzahl in canonical order: full stacks from the left, then the
    // ones; sets StapelHoehe and Teilstapel.
    void ordne(Seite s);

    // Block i of a canonically ordered side of n blocks belongs to a full ten.
    static bool gehoertZuZehner(int n, int i) { return i < StapelGroesse * (n / StapelGroesse); }

    // The cursor block i of side s gets: while the side has a partly filled stack, a full ten
    // can only be lifted whole by its bottom block; otherwise any block can be lifted.
    KlotzCursor cursor(Seite s, int i) const;

    bool klammerSichtbar(Seite s, int stapel) const;

    // Blocks moved with the crane: taken from the wall's starting stock (100 with the crane,
    // else none) when adding or loading, put down on the wall when subtracting or counting.
    int bewegt(bool addition, bool kranErlaubt) const;
};
