// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/scene/BlockCounts.h"

#include <QColor>
#include <QRect>

#include <array>

// Positions and colours of the scene, in pixels relative to the scene panel.
namespace SceneLayout {

inline constexpr QRect PanelGeometry{8, 162, 777, 407};
inline constexpr int Geparkt = 800; // x out of sight to the right of the panel

// Train: the locomotive's left edge fixes the whole train.
inline constexpr int ZugEinfahrtStart = 777; // just outside the right edge
inline constexpr int ZugStehend = 132;
inline constexpr int ZugAbfahrtEnde = -658;  // the last wagon gone to the left
inline constexpr QSize LokGroesse{191, 47};
inline constexpr int LokTop = 342;
inline constexpr QSize WaggonGroesse{44, 27};
inline constexpr int WaggonTop = 362;
inline constexpr QSize KettenGroesse{10, 27};
inline constexpr int KettenTop = 362;
inline constexpr int WaggonVorKette = 5; // the coupling sits between wagons 4 and 5

struct Zugteile
{
    int lok = 0;
    std::array<int, StapelAnzahl> waggons{};
    int kette = 0;
};

// Zugposition: where every part of the train stands when the locomotive's left edge is at x.
constexpr Zugteile zugAb(int x)
{
    Zugteile zug;
    zug.lok = x;
    zug.waggons[0] = x + LokGroesse.width();
    for (std::size_t k = 1; k < zug.waggons.size(); ++k) {
        zug.waggons[k] = zug.waggons[k - 1] + WaggonGroesse.width();
        if (k == WaggonVorKette) {
            zug.kette = zug.waggons[k];
            zug.waggons[k] += KettenGroesse.width();
        }
    }
    return zug;
}

// Blocks: squares with a three-pixel gap between the lower and the upper five of a stack.
inline constexpr int KlotzSeite = 25;
inline constexpr int FuenferLuecke = 3;
constexpr int luecke(int h) { return h >= KlammerAb ? FuenferLuecke : 0; }

inline constexpr int KlotzImWaggon = 10;  // block left from its wagon's left edge
inline constexpr int ZugKlotzBoden = 344; // top of the bottom block on a wagon
constexpr int zugKlotzTop(int h) { return ZugKlotzBoden - KlotzSeite * h - luecke(h); }

inline constexpr int MauerStapelAbstand = 30;
inline constexpr int MauerKlotzLinks = 10;
inline constexpr int MauerKlotzBoden = 275;
constexpr int mauerKlotzLinks(int stapel) { return MauerStapelAbstand * stapel + MauerKlotzLinks; }
constexpr int mauerKlotzTop(int h) { return MauerKlotzBoden - KlotzSeite * h - luecke(h); }

// Five-clamps straddle the gap between heights 4 and 5.
inline constexpr QSize KlammerGroesse{19, 10};
inline constexpr int KlammerStift = 3;
inline constexpr int KlammerImWaggon = 13;
inline constexpr int ZugKlammerTop = 237;
inline constexpr int MauerKlammerLinks = 13;
inline constexpr int MauerKlammerTop = 168;
constexpr int mauerKlammerLinks(int stapel) { return MauerStapelAbstand * stapel + MauerKlammerLinks; }

// Plates on the wall under the wall stacks.
inline constexpr QSize SockelGroesse{27, 5};
inline constexpr int SockelLinks = 9;
inline constexpr int SockelTop = 299;
constexpr int sockelLinks(int stapel) { return MauerStapelAbstand * stapel + SockelLinks; }

// Frames outline the first number's stacks on the train; r blocks, 10 for a full stack.
inline constexpr int RahmenImWaggon = 9;
inline constexpr int RahmenBreite = 27;
inline constexpr int RahmenStift = 1;
inline constexpr int RahmenUnten = 343; // top of the frame around a single block
// The gap above the fifth block counts once the frame reaches past it, to its r-th block.
constexpr int rahmenHoehe(int r) { return KlotzSeite * r + 2 + luecke(r - 1); }
constexpr int rahmenTop(int r) { return RahmenUnten - KlotzSeite * (r - 1) - luecke(r - 1); }

// A rope end between these offsets from a wagon's left edge lies over its load space.
inline constexpr int WaggonZielVon = KlotzImWaggon;
inline constexpr int WaggonZielBis = 35;

// The U drawn on a wagon's own picture: its load space spans x 9..35 above the floor line.
inline constexpr int LadeLinks = 9;
inline constexpr int LadeRechts = 35;
inline constexpr int LadeBoden = 7;

// Ground and rail.
inline constexpr int BodenAbstandUnten = 16;
inline constexpr int BodenstreifenHoehe = 2;
inline constexpr int ObersterStreifenHoehe = 4;
inline constexpr int ObersterStreifenStift = 2;
inline constexpr std::array<QRgb, 7> BodenFarben{
    qRgb(0xFF, 0xAC, 0x11), qRgb(0xFF, 0xA6, 0x00), qRgb(0xEE, 0x9B, 0x00), qRgb(0xDD, 0x8F, 0x00),
    qRgb(0xCC, 0x85, 0x00), qRgb(0xBB, 0x79, 0x00), qRgb(0xAA, 0x6F, 0x00),
};
inline constexpr int SchienenpunktAbstand = 4;
inline constexpr int SchienenTop = 389;
inline constexpr int SchienenpunktGroesse = 2;

// Fixed components.
inline constexpr QRect MauerGeometrie{-5, 304, 330, 30};
inline constexpr QRect KranGeometrie{-1, 15, 800, 5};
inline constexpr int KranRadGroesse = 16;
inline constexpr QSize SeilGroesse{3, 420};
inline constexpr int PunktGroesse = 25;
// The crane hangs from the rope end (x, y): the rope ends just above y, the trolley wheels sit
// left and right of it on the beam, the traffic light's right edge touches the left wheel.
inline constexpr int SeilVorEnde = 1;     // rope left = x - 1
inline constexpr int Rad1VorEnde = 17;    // SKreis1 left = x - 17
inline constexpr int Rad2NachEnde = 2;    // SKreis2 left = x + 2
inline constexpr int AmpelVorEnde = 107;  // PAmpel left = x - 107
inline constexpr int SeilAusweichen = 2;  // the rope steps up off the pointer
inline constexpr int GriffMitte = 12;     // the centre of a block or of the handle
inline constexpr QRect LDarstellungGeometrie{272, 32, 497, 33};
inline constexpr int LDarstellungSchrift = 19;
inline constexpr QSize AmpelGroesse{90, 30};
inline constexpr int LampenGroesse = 24;
inline constexpr std::array<int, 3> LampenLinks{3, 33, 63};
inline constexpr int LampenTop = 3;
inline constexpr QRect BitBtn4Geometrie{12, 12, 201, 41};
inline constexpr int MauerRechts = MauerGeometrie.x() + MauerGeometrie.width(); // 325

// The goal parade: the yellow frog rides on wagon 0, the green frog is lifted onto wagon 2,
// and the frog children ride on wagons 4 to 9.
inline constexpr QSize FroschGroesse{79, 54};
inline constexpr int FroschSchlussTop = 315;
inline constexpr int FroschAufWaggon = 5; // a frog riding on a wagon, from its left edge
inline constexpr QPoint FroschGruenAufMauer{10, 250};
inline constexpr std::size_t FroschGelbWaggon = 0;
inline constexpr std::size_t FroschGruenWaggon = 2;
inline constexpr QSize FroschKindGroesse{40, 27};
inline constexpr int FroschKindTop = 342;
inline constexpr int FroschKindAufWaggon = 4;
inline constexpr std::size_t ErstesKindWaggon = 4;

// The hearts IHerz1 (the largest, highest) to IHerz6 grow as they rise, each centred on the
// left edge of the green frog's wagon: its left is that edge plus the offset.
struct HerzLage
{
    QSize groesse;
    int top = 0;
    int versatz = 0;
};
inline constexpr std::size_t HerzWaggon = FroschGruenWaggon;
inline constexpr std::array<HerzLage, 6> HerzLagen{{
    {{113, 112}, 128, -56},
    {{90, 90}, 184, -45},
    {{68, 67}, 232, -34},
    {{45, 45}, 272, -22},
    {{23, 22}, 304, -11},
    {{11, 11}, 315, -5},
}};

// Colours.
inline constexpr QRgb Himmel = qRgb(0x6B, 0xAA, 0xFF);
inline constexpr QRgb WaggonRot = qRgb(0xA5, 0x00, 0x00);
inline constexpr QRgb ZehnerFarbe = qRgb(0xFF, 0x00, 0x00);
inline constexpr QRgb EinerFarbe = qRgb(0x00, 0x00, 0xFF);
inline constexpr QRgb MauerKlotzFarbe = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb SchienenFarbe = qRgb(0x8C, 0x28, 0x28);
inline constexpr QRgb SockelFarbe = qRgb(0x80, 0x80, 0x80);
inline constexpr QRgb KranFarbe = qRgb(0xFF, 0xFF, 0x00);
inline constexpr QRgb SeilFarbe = qRgb(0x00, 0x00, 0x00);
inline constexpr QRgb RahmenFarbe = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb LampeAusFarbe = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb LampeRotFarbe = qRgb(0xFF, 0x00, 0x00);
inline constexpr QRgb LampeGelbFarbe = qRgb(0xFF, 0xFF, 0x00);
inline constexpr QRgb LampeGruenFarbe = qRgb(0x00, 0xFF, 0x00);
inline constexpr QRgb AnweisungFarbe = qRgb(0x00, 0x00, 0x80);
inline constexpr QRgb FehlerFarbe = qRgb(0x80, 0x00, 0x00); // maroon: too many blocks moved

} // namespace SceneLayout
