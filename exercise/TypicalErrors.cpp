// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/TypicalErrors.h"

#include <cstdlib>

namespace {

constexpr int base = 10;
// Only the 50 latest wrong answers count, and an error must appear at least 3 times among them.
constexpr int recurrenceWindow = 50;
constexpr int recurrenceMinimum = 3;

// The ones digit 0 has no swap: 40 read backwards is "04", which a pupil would not write as 4.
bool swapsDigits(int result, int typed)
{
    const int tens = result / base;
    const int ones = result % base;
    // Result 68 typed 86: tens 6, ones 8, 10 × 8 + 6 = 86. Results below 10, 100 and negative
    // results never match.
    return tens >= 1 && tens <= 9 && ones != 0 && typed == base * ones + tens;
}

// The digits of tens followed by those of ones: 6 and 10 give 610.
int sideBySide(int tens, int ones)
{
    // Ones below 10 take one place: tens 7, ones 9 give 79.
    return tens * (ones >= base ? base * base : base) + ones;
}

bool fits(TypicalError error, int first, int second, bool addition, int typed)
{
    const int result = addition ? first + second : first - second;
    const int firstTens = first / base;
    const int firstOnes = first % base;
    const int secondTens = second / base;
    const int secondOnes = second % base;
    // The first number's ones are too few, as in 53 − 27, where 3 < 7.
    const bool unbundles = !addition && firstOnes < secondOnes;
    switch (error) {
    case TypicalError::SwappedDigits:
        return swapsDigits(result, typed);
    case TypicalError::TenNotCarried:
        // 38 + 45 = 83: the ones 8 + 5 cross a ten, so 73 fits.
        return addition && firstOnes + secondOnes >= base && typed == result - base;
    case TypicalError::TenNotUnbundled:
        // 53 − 27 = 26, so 36 fits.
        return unbundles && typed == result + base;
    case TypicalError::SmallerFromLarger:
        // 53 − 27: 10 × (5 − 2) + 7 − 3 = 34.
        return unbundles && typed == base * (firstTens - secondTens) + secondOnes - firstOnes;
    case TypicalError::OneOff:
        return typed == result + 1 || typed == result - 1;
    case TypicalError::OtherOperation:
        // A pupil who subtracts in 12 + 45 takes the smaller from the larger: 33, not -33.
        return typed == (addition ? std::abs(first - second) : first + second);
    case TypicalError::PlacesSideBySide:
        // 35 + 47: tens 7, ones 12 give 712.
        return addition && typed == sideBySide(firstTens + secondTens, firstOnes + secondOnes);
    }
    // Reached only for a value outside the enum's cases.
    return false;
}

} // namespace

const TypicalErrorText& textOf(TypicalError error)
{
    // Entries must follow the enum's order, since textOf picks by the error's number.
    static const std::array<TypicalErrorText, allTypicalErrors.size()> texts{{
        {QStringLiteral("zahlendreher"), QStringLiteral("Zahlendreher"),
         QStringLiteral("Das Kind schreibt Zehner und Einer des Ergebnisses vertauscht auf, oft weil "
                        "im Deutschen die Einer zuerst gesprochen werden (achtundsechzig)."),
         QStringLiteral("PIKAS (pikas-mi.dzlm.de), BIRTE 2")},
        {QStringLiteral("zehneruebergang"), QStringLiteral("Zehnerübergang vergessen"),
         QStringLiteral("Das Kind schreibt beim Zehnerübergang nur die Einer auf und vergisst den "
                        "neuen Zehner, daher ist das Ergebnis um 10 zu klein."),
         QStringLiteral("KIRA (kira.dzlm.de)")},
        {QStringLiteral("entbuendeln"), QStringLiteral("Zehner nicht entbündelt"),
         QStringLiteral("Das Kind entbündelt für die Einer einen Zehner, nimmt ihn aber bei den "
                        "Zehnern nicht weg, daher ist das Ergebnis um 10 zu groß."),
         QStringLiteral("KIRA (kira.dzlm.de)")},
        {QStringLiteral("kleinere-von-groesserer"),
         QStringLiteral("kleinere von der größeren Ziffer abgezogen"),
         QStringLiteral("Das Kind zieht bei den Einern immer die kleinere von der größeren Ziffer ab, "
                        "auch wenn die kleinere in der ersten Zahl steht (bei 53 − 27 rechnet es "
                        "7 − 3 statt 13 − 7)."),
         QStringLiteral("KIRA (kira.dzlm.de) nach Padberg & Benz, Didaktik der Arithmetik; "
                        "Brown & Burton (BUGGY)")},
        {QStringLiteral("um-eins"), QStringLiteral("um eins verzählt"),
         QStringLiteral("Das Ergebnis weicht um eins vom richtigen ab, meist weil das Kind beim "
                        "Weiter- oder Zurückzählen die Startzahl mitzählt oder einen Schritt "
                        "auslässt."),
         QStringLiteral("KIRA (kira.dzlm.de)")},
        {QStringLiteral("rechenart"), QStringLiteral("Rechenart verwechselt"),
         QStringLiteral("Das Kind hat addiert statt subtrahiert oder umgekehrt, meist weil es das "
                        "Rechenzeichen übersehen oder verwechselt hat."),
         QStringLiteral("KIRA (kira.dzlm.de), „inverse Operation“")},
        {QStringLiteral("nebeneinander"), QStringLiteral("Zehner und Einer nebeneinander geschrieben"),
         QStringLiteral("Das Kind rechnet Zehner und Einer getrennt richtig, schreibt beide "
                        "Teilergebnisse aber nebeneinander, statt aus zehn Einern einen Zehner zu "
                        "bündeln (bei 44 + 26 schreibt es 610)."),
         QStringLiteral("Lehrermaterial zum Stellenwert")},
    }};
    // std::array::at throws for an index past the last entry.
    return texts.at(std::size_t(error));
}

std::optional<TypicalError> typicalErrorFromKey(QStringView key)
{
    for (const TypicalError error : allTypicalErrors) {
        // Unknown keys match nothing and give an empty result.
        if (textOf(error).key == key)
            return error;
    }
    return std::nullopt;
}

std::optional<TypicalError> typicalError(int first, int second, bool addition, int typed)
{
    // A right answer is no error.
    if (typed == (addition ? first + second : first - second))
        return std::nullopt;
    std::optional<TypicalError> found;
    for (const TypicalError error : allTypicalErrors) {
        if (!fits(error, first, second, addition, typed))
            continue;
        // A second fitting error makes the answer ambiguous: 51 − 26 typed 35 fits both
        // TenNotUnbundled and SmallerFromLarger, so none is reported.
        if (found)
            return std::nullopt;
        found = error;
    }
    return found;
}

QList<RecurringError> recurringErrors(const QList<std::optional<TypicalError>>& wrongAnswersOldestFirst)
{
    std::array<int, allTypicalErrors.size()> counts{};
    // Fewer than 50 answers are all taken.
    const qsizetype recent = qMin<qsizetype>(wrongAnswersOldestFirst.size(), recurrenceWindow);
    // Unclassified wrong answers are skipped but still take a place in the window.
    for (const std::optional<TypicalError>& error : wrongAnswersOldestFirst.last(recent)) {
        if (error)
            ++counts.at(std::size_t(*error));
    }
    QList<RecurringError> recurring;
    // Reported in enum order, each with its count.
    for (const TypicalError error : allTypicalErrors) {
        const int count = counts.at(std::size_t(error));
        if (count >= recurrenceMinimum)
            recurring.append({error, count});
    }
    return recurring;
}
