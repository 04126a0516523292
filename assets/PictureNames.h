// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Resource paths of the program's pictures, each named once. The pictures are SVG files in
// assets/pictures/, compiled in through assets/pictures.qrc; the size in the comment is the
// picture's own size in logical pixels (its width, height and view box).

#include <array>

namespace Bilder {

// Exercise panel
inline constexpr auto Richtig = ":/pictures/tick.svg";                       // 61 x 62, IRichtig
inline constexpr auto Falsch = ":/pictures/cross.svg";                       // 28 x 50, IFalsch

// Score ladders: green frog on the tens ladder, yellow frog on the ones ladder. The seated
// frogs carry a belly patch in the colour of their ladder's digit label.
inline constexpr auto FroschGruenSitzend = ":/pictures/frog-green-sitting.svg";    // 79 x 54
inline constexpr auto FroschGruenSpringend = ":/pictures/frog-green-jumping.svg";  // 79 x 64
inline constexpr auto FroschGruenFallend = ":/pictures/frog-green-falling.svg";    // 79 x 54
inline constexpr auto FroschGelbSitzend = ":/pictures/frog-yellow-sitting.svg";    // 79 x 54
inline constexpr auto FroschGelbSpringend = ":/pictures/frog-yellow-jumping.svg";  // 79 x 64
inline constexpr auto FroschGelbFallend = ":/pictures/frog-yellow-falling.svg";    // 79 x 54

// Train-and-crane scene
inline constexpr auto ZugVorne = ":/pictures/locomotive.svg";                // 191 x 47, faces left
inline constexpr auto Waggon = ":/pictures/wagon.svg";                       // 44 x 27, load space sky
inline constexpr auto Mauer = ":/pictures/wall.svg";                         // 330 x 30, ramp at the right
inline constexpr auto Kette = ":/pictures/coupling.svg";                     // 10 x 27

// Goal panel and goal parade
inline constexpr auto ZielSchrift = ":/pictures/goal-lettering.svg";         // 597 x 120
inline constexpr auto Herz1 = ":/pictures/heart-1.svg";                      // 113 x 112
inline constexpr auto Herz2 = ":/pictures/heart-2.svg";                      // 90 x 90
inline constexpr auto Herz3 = ":/pictures/heart-3.svg";                      // 68 x 67
inline constexpr auto Herz4 = ":/pictures/heart-4.svg";                      // 45 x 45
inline constexpr auto Herz5 = ":/pictures/heart-5.svg";                      // 23 x 22
inline constexpr auto Herz6 = ":/pictures/heart-6.svg";                      // 11 x 11
inline constexpr auto FroschKindGruen = ":/pictures/frog-child-green.svg";   // 40 x 27
inline constexpr auto FroschKindGelb = ":/pictures/frog-child-yellow.svg";   // 40 x 27

// Button pictures and the window icon
inline constexpr auto KnopfEinstellungen = ":/pictures/button-settings.svg"; // 32 x 32
inline constexpr auto KnopfInfo = ":/pictures/button-info.svg";              // 32 x 32
inline constexpr auto KnopfBeenden = ":/pictures/button-quit.svg";           // 32 x 32
inline constexpr auto KnopfSpeichern = ":/pictures/button-save.svg";         // 32 x 32
inline constexpr auto KnopfLaden = ":/pictures/button-open.svg";             // 32 x 32
inline constexpr auto KnopfNeueAufgabe = ":/pictures/button-next.svg";       // 32 x 32
inline constexpr auto KnopfFertig = ":/pictures/button-done.svg";            // 20 x 20
inline constexpr auto KnopfSymbolisch = ":/pictures/button-symbolic.svg";    // 48 x 32
inline constexpr auto Fenstersymbol = ":/pictures/window-icon.svg";          // 64 x 64

// Settings dialog: what each aid shows the pupil
inline constexpr auto BeispielFarbigeZiffern = ":/pictures/settings-coloured-digits.svg"; // 128 x 67
inline constexpr auto BeispielKloetze = ":/pictures/settings-blocks.svg";          // 153 x 80
inline constexpr auto BeispielKran = ":/pictures/settings-crane.svg";              // 153 x 80

// Intro window
inline constexpr auto Titelbild = ":/pictures/title-picture.svg";            // 354 x 203
inline constexpr auto IntroWaggon = ":/pictures/intro-wagon.svg";            // 44 x 27, on white

// Information window: the crane's rules, each shown refused and accepted, and the settings
inline constexpr auto Beispiel1Gut = ":/pictures/example-1-right.svg";       // 106 x 160
inline constexpr auto Beispiel1Falsch = ":/pictures/example-1-wrong.svg";    // 106 x 160
inline constexpr auto Beispiel2Gut = ":/pictures/example-2-right.svg";       // 106 x 160
inline constexpr auto Beispiel2Falsch = ":/pictures/example-2-wrong.svg";    // 106 x 160
inline constexpr auto Beispiel3Gut = ":/pictures/example-3-right.svg";       // 106 x 160
inline constexpr auto Beispiel3Falsch = ":/pictures/example-3-wrong.svg";    // 106 x 160
inline constexpr auto InfoBalken = ":/pictures/info-bar.svg";                // 321 x 31
inline constexpr auto InfoVoreinstellungen = ":/pictures/info-presets.svg";  // 101 x 63

// Every picture above, once.
inline constexpr std::array Alle{
    Richtig, Falsch,
    FroschGruenSitzend, FroschGruenSpringend, FroschGruenFallend,
    FroschGelbSitzend, FroschGelbSpringend, FroschGelbFallend,
    ZugVorne, Waggon, Mauer, Kette,
    ZielSchrift, Herz1, Herz2, Herz3, Herz4, Herz5, Herz6, FroschKindGruen, FroschKindGelb,
    KnopfEinstellungen, KnopfInfo, KnopfBeenden, KnopfSpeichern, KnopfLaden,
    KnopfNeueAufgabe, KnopfFertig, KnopfSymbolisch, Fenstersymbol,
    BeispielFarbigeZiffern, BeispielKloetze, BeispielKran,
    Titelbild, IntroWaggon,
    Beispiel1Gut, Beispiel1Falsch, Beispiel2Gut, Beispiel2Falsch, Beispiel3Gut, Beispiel3Falsch,
    InfoBalken, InfoVoreinstellungen,
};

} // namespace Bilder
