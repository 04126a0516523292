// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pupil's score as two digits: score = 10 x PunkteZehner + PunkteEiner, 0..100.
struct Score
{
    static constexpr int Goal = 100;

    unsigned char PunkteZehner = 0;
    unsigned char PunkteEiner = 0;

    static constexpr int Ten = 10;

    // value in 0..Goal.
    static Score fromValue(int value)
    {
        return {static_cast<unsigned char>(value / Ten), static_cast<unsigned char>(value % Ten)};
    }
    int value() const { return Ten * PunkteZehner + PunkteEiner; }
    // The next point carries the ones into a new ten.
    bool completesTen() const { return PunkteEiner == 9; }
    // Taking a point away breaks a ten.
    bool breaksTen() const { return PunkteEiner == 0; }

    void addPoint()
    {
        if (completesTen()) {
            ++PunkteZehner;
            PunkteEiner = 0;
        } else {
            ++PunkteEiner;
        }
    }

    // Nothing is taken below 0.
    void removePoint()
    {
        if (value() == 0)
            return;
        if (breaksTen()) {
            --PunkteZehner;
            PunkteEiner = 9;
        } else {
            --PunkteEiner;
        }
    }

    friend bool operator==(const Score&, const Score&) = default;
};
