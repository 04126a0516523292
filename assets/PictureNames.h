// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Resource paths of the program's pictures, each named once. The pictures are SVG files in
// assets/pictures/, compiled in through assets/pictures.qrc; the size in the comment is the
// picture's own size in logical pixels (its width, height and view box).

#include <array>

namespace Pictures {

// Exercise panel
inline constexpr auto Tick = ":/pictures/tick.svg";                                      // 61 x 62
inline constexpr auto Cross = ":/pictures/cross.svg";                                    // 28 x 50

// Score ladders: green frog on the tens ladder, yellow frog on the ones ladder. The seated
// frogs carry a belly patch in the colour of their ladder's digit label.
inline constexpr auto GreenFrogSitting = ":/pictures/frog-green-sitting.svg";            // 79 x 54
inline constexpr auto GreenFrogJumping = ":/pictures/frog-green-jumping.svg";            // 79 x 64
inline constexpr auto GreenFrogFalling = ":/pictures/frog-green-falling.svg";            // 79 x 54
inline constexpr auto YellowFrogSitting = ":/pictures/frog-yellow-sitting.svg";          // 79 x 54
inline constexpr auto YellowFrogJumping = ":/pictures/frog-yellow-jumping.svg";          // 79 x 64
inline constexpr auto YellowFrogFalling = ":/pictures/frog-yellow-falling.svg";          // 79 x 54

// Train-and-crane scene
inline constexpr auto Locomotive = ":/pictures/locomotive.svg";                          // 191 x 47, faces left
inline constexpr auto Wagon = ":/pictures/wagon.svg";                                    // 44 x 27, load space sky
inline constexpr auto Wall = ":/pictures/wall.svg";                                      // 330 x 30, ramp at the right
inline constexpr auto Coupling = ":/pictures/coupling.svg";                              // 10 x 27

// Goal panel and goal parade
inline constexpr auto GoalLettering = ":/pictures/goal-lettering.svg";                   // 597 x 120
inline constexpr auto Heart1 = ":/pictures/heart-1.svg";                                 // 113 x 112
inline constexpr auto Heart2 = ":/pictures/heart-2.svg";                                 // 90 x 90
inline constexpr auto Heart3 = ":/pictures/heart-3.svg";                                 // 68 x 67
inline constexpr auto Heart4 = ":/pictures/heart-4.svg";                                 // 45 x 45
inline constexpr auto Heart5 = ":/pictures/heart-5.svg";                                 // 23 x 22
inline constexpr auto Heart6 = ":/pictures/heart-6.svg";                                 // 11 x 11
inline constexpr auto GreenFrogChild = ":/pictures/frog-child-green.svg";                // 40 x 27
inline constexpr auto YellowFrogChild = ":/pictures/frog-child-yellow.svg";              // 40 x 27

// Button pictures and the window icon
inline constexpr auto SettingsButton = ":/pictures/button-settings.svg";                 // 32 x 32
inline constexpr auto InfoButton = ":/pictures/button-info.svg";                         // 32 x 32
inline constexpr auto QuitButton = ":/pictures/button-quit.svg";                         // 32 x 32
inline constexpr auto SaveButton = ":/pictures/button-save.svg";                         // 32 x 32
inline constexpr auto OpenButton = ":/pictures/button-open.svg";                         // 32 x 32
inline constexpr auto NextButton = ":/pictures/button-next.svg";                         // 32 x 32
inline constexpr auto DoneButton = ":/pictures/button-done.svg";                         // 20 x 20
inline constexpr auto SymbolicButton = ":/pictures/button-symbolic.svg";                 // 48 x 32
inline constexpr auto WindowIcon = ":/pictures/window-icon.svg";                         // 64 x 64

// Settings dialog: what each aid shows the pupil
inline constexpr auto ColouredDigitsExample = ":/pictures/settings-coloured-digits.svg"; // 128 x 67
inline constexpr auto BlocksExample = ":/pictures/settings-blocks.svg";                  // 153 x 80
inline constexpr auto CraneExample = ":/pictures/settings-crane.svg";                    // 153 x 80

// Intro window
inline constexpr auto TitlePicture = ":/pictures/title-picture.svg";                     // 354 x 203
inline constexpr auto IntroWagon = ":/pictures/intro-wagon.svg";                         // 44 x 27, on white

// Information window: the crane's rules, each shown refused and accepted, and the settings
inline constexpr auto Example1Right = ":/pictures/example-1-right.svg";                  // 106 x 160
inline constexpr auto Example1Wrong = ":/pictures/example-1-wrong.svg";                  // 106 x 160
inline constexpr auto Example2Right = ":/pictures/example-2-right.svg";                  // 106 x 160
inline constexpr auto Example2Wrong = ":/pictures/example-2-wrong.svg";                  // 106 x 160
inline constexpr auto Example3Right = ":/pictures/example-3-right.svg";                  // 106 x 160
inline constexpr auto Example3Wrong = ":/pictures/example-3-wrong.svg";                  // 106 x 160
inline constexpr auto InfoBar = ":/pictures/info-bar.svg";                               // 321 x 31
inline constexpr auto InfoPresets = ":/pictures/info-presets.svg";                       // 101 x 63

// Every picture above, once.
inline constexpr std::array All{
    Tick, Cross,
    GreenFrogSitting, GreenFrogJumping, GreenFrogFalling,
    YellowFrogSitting, YellowFrogJumping, YellowFrogFalling,
    Locomotive, Wagon, Wall, Coupling,
    GoalLettering, Heart1, Heart2, Heart3, Heart4, Heart5, Heart6, GreenFrogChild, YellowFrogChild,
    SettingsButton, InfoButton, QuitButton, SaveButton, OpenButton,
    NextButton, DoneButton, SymbolicButton, WindowIcon,
    ColouredDigitsExample, BlocksExample, CraneExample,
    TitlePicture, IntroWagon,
    Example1Right, Example1Wrong, Example2Right, Example2Wrong, Example3Right, Example3Wrong,
    InfoBar, InfoPresets,
};

} // namespace Pictures
