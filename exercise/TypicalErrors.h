// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The typical errors a wrong answer to an addition or subtraction can show, named for the
// teacher. Counting and loading the train are not judged by them.
enum class TypicalError {
    SwappedDigits,
    TenNotCarried,
    TenNotUnbundled,
    SmallerFromLarger,
    OneOff,
    OtherOperation,
    PlacesSideBySide,
};

// In the order the teacher reads them.
inline constexpr std::array allTypicalErrors{
    TypicalError::SwappedDigits,     TypicalError::TenNotCarried, TypicalError::TenNotUnbundled,
    TypicalError::SmallerFromLarger, TypicalError::OneOff,        TypicalError::OtherOperation,
    TypicalError::PlacesSideBySide,
};

struct TypicalErrorText
{
    // Stable and ASCII: the learning record writes it into its files.
    QString key;
    QString name;
    // One sentence for the teacher.
    QString explanation;
    QString source;
};

const TypicalErrorText& textOf(TypicalError error);
// None for a key no error has.
std::optional<TypicalError> typicalErrorFromKey(QStringView key);

// The typical error the answer typed shows to first + second (addition) or first - second,
// numbers 0..100, where 100 counts as ten tens. None for the right answer, for an answer that
// shows none, and for one that fits two errors, as the teacher could not tell which it was.
std::optional<TypicalError> typicalError(int first, int second, bool addition, int typed);

struct RecurringError
{
    TypicalError error;
    int count = 0;
};

// The errors a pupil makes again and again: those at least three times among the last 50 wrong
// answers, in the order of allTypicalErrors. The list holds the pupil's wrong answers oldest
// first, each with the error it showed, if any.
QList<RecurringError> recurringErrors(const QList<std::optional<TypicalError>>& wrongAnswersOldestFirst);
