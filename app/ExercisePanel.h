// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class PictureWidget;

// The exercise panel PAufgabe: the two numbers as place-value digits with the operator, the
// answer field with "Fertig", the level-1 texts, and the tick or the cross.
class ExercisePanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int Rows = 3;   // first, second, the result
    static constexpr int Places = 3; // hundreds, tens, ones

    explicit ExercisePanel(QWidget* parent);

    // Shows value (0..999) in the digit labels of row with their tops at top and the first
    // label's left edge at left; returns the width the digits take.
    int DrawZahl(int value, int row, int top, int left, bool farbigeZiffern);
    void hideDigits();
    // A level-1 exercise in words: loading zahl2 blocks, or counting the blocks on the train.
    void showLevel1(bool loading, int zahl2);
    // zahl1 + zahl2 = or zahl1 - zahl2 = with the answer field after it.
    void showArithmetic(int zahl1, int zahl2, bool addition, bool farbigeZiffern);

    QLabel* LAufgabe1 = nullptr;
    QLabel* LAufgabe2 = nullptr;
    PictureWidget* IPlus = nullptr;
    PictureWidget* IMinus = nullptr;
    QLabel* LIstGleich = nullptr;
    QLineEdit* EErgebnis = nullptr;
    QPushButton* BitBtnFertig = nullptr;
    PictureWidget* IRichtig = nullptr;
    PictureWidget* IFalsch = nullptr;
    std::array<std::array<QLabel*, Places>, Rows> Ziffern{};

private:
    void drawOperatorPictures();
};
