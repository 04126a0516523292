// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

#include <array>

class PictureWidget;
class ShapeWidget;
class QWidget;

// The objects the intro makes at its start: ten wagons, one hundred train blocks and one
// hundred stack blocks. Block j of the train lies in wagon j / 10, row j % 10; stack block j
// stands in column j / 10, row j % 10.
class IntroObjects
{
public:
    IntroObjects(QWidget* window, const QString& wagonPicture);

    PictureWidget* wagon(int i) const { return m_wagons.at(i); }
    ShapeWidget* trainBlock(int j) const { return m_trainBlocks.at(j); }
    ShapeWidget* stackBlock(int j) const { return m_stackBlocks.at(j); }

    // Wagons follow the locomotive; so do train blocks 0 .. blocks - 1.
    void placeTrain(int locomotiveLeft, int blocks);
    // As at the start: the stack at home and hidden, the train's blocks out of sight at the
    // right and coloured as 48 (wagon 4 holds eight ones).
    void reset();
    void showStack(bool shown);
    void hang(int first, int count, QPoint crane);
    // The carried blocks leave the stack; as many train blocks appear in their wagon, which
    // turns red when it holds a full ten and blue otherwise.
    void load(int firstCarried, int count, int firstLoaded, int locomotiveLeft);
    // The single blocks left of column 9 move into the column the crane just emptied.
    void closeUpOnes(int emptiedColumnLeft);

private:
    std::array<PictureWidget*, 10> m_wagons{};
    std::array<ShapeWidget*, 100> m_trainBlocks{};
    std::array<ShapeWidget*, 100> m_stackBlocks{};
};
