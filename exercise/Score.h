// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pupil's score as two digits: score = 10 x tens + ones, 0..100.
struct Score
{
    static constexpr int Goal = 100;

    unsigned char tens = 0;
    unsigned char ones = 0;

    static constexpr int Ten = 10;

    // value in 0..Goal.
    static Score fromValue(int value)
    {
        return {static_cast<unsigned char>(value / Ten), static_cast<unsigned char>(value % Ten)};
    }
    int value() const { return Ten * tens + ones; }
    // The next point carries the ones into a new ten.
    bool completesTen() const { return ones == 9; }
    // Taking a point away breaks a ten.
    bool breaksTen() const { return ones == 0; }

    void addPoint()
    {
        if (completesTen()) {
            ++tens;
            ones = 0;
        } else {
            ++ones;
        }
    }

    // Nothing is taken below 0.
    void removePoint()
    {
        if (value() == 0)
            return;
        if (breaksTen()) {
            --tens;
            ones = 9;
        } else {
            --ones;
        }
    }

    friend bool operator==(const Score&, const Score&) = default;
};
