// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/Game.h"

#include <QFrame>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class PictureWidget;

// The exercise panel: the two numbers as place-value digits with the operator, the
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
    int drawNumber(int value, int row, int top, int left, bool colouredDigits);

    // A new exercise awaiting its answer. The answer field takes the focus; a loading exercise,
    // which the train alone answers, offers "Fertig" at once instead.
    void showExercise(const ExerciseState& exercise);
    // The right answer: the solution in place of the answer field, and the tick.
    void showRight(const ExerciseState& exercise);
    // A wrong answer: the cross, unless the train alone answers.
    void showWrong(const ExerciseState& exercise);
    // The wrong answer selected for the next try.
    void offerAnotherTry();
    // The answer field, or for loading "Fertig" once it is shown.
    void focusAnswer(bool loading);
    // Shown, and not yet answered right.
    bool awaitsAnswer() const;

    // The answer field takes 0 to 9 and the control keys; any other printable character is
    // refused, other scripts' digits too, since the answer is read as 0 to 9 only.
    static bool refusedInAnswer(QChar typed);

    // The exercise as posed: the level-1 lines, or the numbers with the signs, and the solution
    // once found. Screen readers read it as one text, "24 plus 70 gleich", not its pieces.
    QWidget* question = nullptr;
    QLabel* firstLine = nullptr;
    QLabel* secondLine = nullptr;
    PictureWidget* plus = nullptr;
    PictureWidget* minus = nullptr;
    QLabel* equals = nullptr;
    QLineEdit* answer = nullptr;
    QPushButton* doneButton = nullptr;
    PictureWidget* tick = nullptr;
    PictureWidget* cross = nullptr;
    std::array<std::array<QLabel*, Places>, Rows> digits{};

signals:
    // Enter in the answer field.
    void answerEntered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawOperatorPictures();
    void hideDigits();
    // A level-1 exercise in words: loading second blocks, or counting the blocks on the train.
    void showLevel1(bool loading, int second);
    // first + second = or first - second = with the answer field after it.
    void showArithmetic(int first, int second, bool addition, bool colouredDigits);
    void answerEdited();
};
