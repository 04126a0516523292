// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The printed texts of the information window, as rich text: headings are bold lines above
// their paragraphs.
namespace InfoTexts {

// Page "Allgemeine Informationen".
QString didactics();
QString goal();
QString handling();
// What each of the crane's keys does.
QString craneKeysInDetail();
QString symbolicHint();

// Page "Symbolisch Rechnen mit dem Kran".
QString craneIntro();
QString moving();
// The crane without a mouse.
QString craneKeys();
// The yellow dot and the traffic light.
QString craneSignals();
// The rule in its box, line by line.
QString craneRule();
QString craneWhy();
QString example1();
QString example2();
QString example3();
QString unloading();

// Page "Einstellungen".
QString generalOptions();
QString aidOptions();
QString levelOptions();
// Presets and undoing changes.
QString presets();

// The credit lines as stored, scrambled with CreditKey.
inline constexpr auto CreditKey = "KRANFUEHRERIN";
inline constexpr auto StoredAuthor = "Mqr Unhttrhsm-Jdmq";
inline constexpr auto StoredSchool = "Oüq hbh Wukupbsggpx: 2. Zoqkkveau";
inline constexpr auto StoredThanks = "Kykpik adg Rxädfq: howhdl Jhaqmm";
inline constexpr auto StoredMotto = "Aubtrxq clj Ldw grw Qhdd";
inline constexpr auto Date = "November 2003";

} // namespace InfoTexts
