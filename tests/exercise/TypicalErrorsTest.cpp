// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/TypicalErrors.h"

#include <QtTest>

namespace {

// The key an error is written to files with; empty for none.
QString keyOf(std::optional<TypicalError> error)
{
    return error ? textOf(*error).key : QString();
}

// key times over; an empty key is a wrong answer that showed no typical error.
QStringList times(int count, const QString& key = QString())
{
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys.append(key);
    return keys;
}

} // namespace

// Checks which typical error a wrong answer is classed as, that the text table and its keys agree,
// and how recurring errors are counted.
class TypicalErrorsTest : public QObject
{
    Q_OBJECT

private slots:
    void namesTheErrorAnAnswerShows_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QChar>("operation");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("error");

        // keyOf gives an empty string when there is no error, so each row that expects none
        // compares against this.
        const QString none;
        QTest::newRow("the right answer") << 48 << QChar('+') << 25 << 73 << none;
        // 48 + 25 = 73, and 91 fits no pattern, so it names nothing.
        QTest::newRow("far off") << 48 << QChar('+') << 25 << 91 << none;

        // 65 + 3 = 68, typed with its digits reversed as 86; the difference 91 - 23 = 68 gives the
        // same.
        QTest::newRow("swapped sum") << 65 << QChar('+') << 3 << 86 << "zahlendreher";
        QTest::newRow("swapped difference") << 91 << QChar('-') << 23 << 86 << "zahlendreher";
        // 40 would be "04": no pupil writes 4 for a swap.
        QTest::newRow("no swap of a whole ten") << 25 << QChar('+') << 15 << 4 << none;
        // The sum 7 is a single digit, so 70 is not taken as a swap.
        QTest::newRow("no swap of one digit") << 3 << QChar('+') << 4 << 70 << none;
        // 100 reversed would read 001, so 1 names nothing.
        QTest::newRow("no swap of 100") << 60 << QChar('+') << 40 << 1 << none;

        // 48 + 25 = 73, and 63 is the same sum without the carried ten; 64 + 36 = 100 and 90 shows
        // the same gap.
        QTest::newRow("ten not carried") << 48 << QChar('+') << 25 << 63 << "zehneruebergang";
        QTest::newRow("ten not carried to 100") << 64 << QChar('+') << 36 << 90 << "zehneruebergang";
        // 3 + 5 needs no carry, so 58, which is ten less than 68, names nothing; a subtraction
        // that is ten less is not this error either.
        QTest::newRow("10 less without a carry") << 43 << QChar('+') << 25 << 58 << none;
        QTest::newRow("10 less in a subtraction") << 63 << QChar('-') << 25 << 28 << none;

        // 60 - 27 = 33, and 43 is ten more, because the ten was never unbundled; 100 - 27 = 73
        // against 83 is the same case.
        QTest::newRow("ten not unbundled") << 60 << QChar('-') << 27 << 43 << "entbuendeln";
        QTest::newRow("ten of 100 not unbundled") << 100 << QChar('-') << 27 << 83 << "entbuendeln";
        // 7 is at least 3, so no ten has to be unbundled, and 44 names nothing.
        QTest::newRow("10 more without unbundling") << 57 << QChar('-') << 23 << 44 << none;
        QTest::newRow("10 more in an addition") << 48 << QChar('+') << 25 << 83 << none;

        // 53 - 27 = 26; taking 7 - 3 in the ones and 5 - 2 in the tens gives 34; 100 - 27 read as
        // 10 - 2 tens and 7 - 0 ones gives 87.
        QTest::newRow("smaller from larger") << 53 << QChar('-') << 27 << 34 << "kleinere-von-groesserer";
        QTest::newRow("smaller from larger of 100") << 100 << QChar('-') << 27 << 87 << "kleinere-von-groesserer";
        QTest::newRow("digits' distance in an addition") << 53 << QChar('+') << 27 << 34 << none;

        // 34 + 5 = 39 and 52 - 7 = 45, so 40 and 44 are one off; 8 - 7 = 1 against 0 shows this
        // still holds at zero.
        QTest::newRow("one more") << 34 << QChar('+') << 5 << 40 << "um-eins";
        QTest::newRow("one less") << 52 << QChar('-') << 7 << 44 << "um-eins";
        QTest::newRow("one less than 1") << 8 << QChar('-') << 7 << 0 << "um-eins";
        // 41 is two off and names nothing.
        QTest::newRow("two more") << 34 << QChar('+') << 5 << 41 << none;

        // 45 - 12 = 33 and 45 + 12 = 57, so typing the other operation's result names this error.
        QTest::newRow("added instead") << 45 << QChar('-') << 12 << 57 << "rechenart";
        QTest::newRow("subtracted instead") << 45 << QChar('+') << 12 << 33 << "rechenart";
        // The field takes no minus sign: the pupil subtracts the smaller number from the larger.
        QTest::newRow("subtracted instead, smaller first") << 12 << QChar('+') << 45 << 33 << "rechenart";
        QTest::newRow("sum less one") << 45 << QChar('-') << 12 << 56 << none;

        // Tens 4 + 2 = 6 and ones 4 + 6 = 10 written one after the other give 610; 38 + 45 gives 7
        // and 13, so 713.
        QTest::newRow("side by side") << 44 << QChar('+') << 26 << 610 << "nebeneinander";
        QTest::newRow("side by side, other ones") << 38 << QChar('+') << 45 << 713 << "nebeneinander";
        // 106 is the ones' sum written before the tens', which names nothing.
        QTest::newRow("ones before tens") << 44 << QChar('+') << 26 << 106 << none;

        // Answers that fit two errors name none.
        QTest::newRow("unbundling or smaller from larger") << 53 << QChar('-') << 28 << 35 << none;
        // 33 + 18 = 51, and 15 is both 51 reversed and 33 - 18; the next row is the same pair the
        // other way round.
        QTest::newRow("swap or subtracted") << 33 << QChar('+') << 18 << 15 << none;
        QTest::newRow("swap or added") << 33 << QChar('-') << 18 << 51 << none;
        // 17 + 5 = 22, and 12 is both the sum without its carry and 17 - 5; 53 - 5 = 48 gives 58,
        // which is both the un-unbundled answer and 53 + 5.
        QTest::newRow("carry or subtracted") << 17 << QChar('+') << 5 << 12 << none;
        QTest::newRow("unbundling or added") << 53 << QChar('-') << 5 << 58 << none;
    }

    void namesTheErrorAnAnswerShows()
    {
        QFETCH(int, first);
        QFETCH(QChar, operation);
        QFETCH(int, second);
        QFETCH(int, typed);
        QFETCH(QString, error);

        // Any operation character other than '+' is treated as a subtraction.
        QCOMPARE(keyOf(typicalError(first, second, operation == QLatin1Char('+'), typed)), error);
    }

    // Walks every entry of allTypicalErrors: each one needs a name, an explanation ending in a
    // full stop and a source, a key that appears only once, and a key that leads back to the same
    // error.
    void everyErrorHasItsTextsAndIsFoundByItsKey()
    {
        QSet<QString> keys;
        for (const TypicalError error : allTypicalErrors) {
            const TypicalErrorText& text = textOf(error);
            QVERIFY(!text.name.isEmpty());
            QVERIFY(text.explanation.endsWith(QLatin1Char('.')));
            QVERIFY(!text.source.isEmpty());
            // The files take lower-case ASCII words joined by hyphens.
            QVERIFY2(QRegularExpression(QStringLiteral("^[a-z]+(-[a-z]+)*$")).match(text.key).hasMatch(),
                     qPrintable(text.key));
            QVERIFY(!keys.contains(text.key));
            keys.insert(text.key);
            QCOMPARE(typicalErrorFromKey(text.key), error);
        }
    }

    void unknownKeysNameNoError_data()
    {
        QTest::addColumn<QString>("key");

        // Key lookup is exact, so a capital letter or a trailing space is enough to make a key
        // unknown.
        QTest::newRow("empty") << QString();
        QTest::newRow("the German name") << QStringLiteral("Zahlendreher");
        QTest::newRow("with a space") << QStringLiteral("um-eins ");
    }

    void unknownKeysNameNoError()
    {
        QFETCH(QString, key);

        QVERIFY(!typicalErrorFromKey(key));
    }

    // The rows show the rule: an error counts once it appears three times among the last 50 wrong
    // answers, and 3 + 48 answers push the first swap out of that window.
    void errorsCountWhereTheyRecur_data()
    {
        QTest::addColumn<QStringList>("wrongAnswers");
        QTest::addColumn<QStringList>("recurring");

        const QString swap = QStringLiteral("zahlendreher");
        const QString carry = QStringLiteral("zehneruebergang");
        const QString oneOff = QStringLiteral("um-eins");

        QTest::newRow("no wrong answers") << QStringList() << QStringList();
        QTest::newRow("twice") << times(2, swap) + times(10) << QStringList();
        QTest::newRow("three times") << times(3, swap) + times(10) << QStringList{"zahlendreher 3"};
        QTest::newRow("three times at the window's start")
            << times(3, swap) + times(47) << QStringList{"zahlendreher 3"};
        QTest::newRow("once before the last 50") << times(3, swap) + times(48) << QStringList();
        QTest::newRow("all before the last 50") << times(3, swap) + times(50) << QStringList();
        // The result comes out in the table's order, which here is neither the order of first
        // appearance nor the order of the counts.
        QTest::newRow("in the table's order")
            << times(4, oneOff) + times(2, carry) + times(3, swap) + QStringList{carry}
            << QStringList{"zahlendreher 3", "zehneruebergang 3", "um-eins 4"};
    }

    void errorsCountWhereTheyRecur()
    {
        QFETCH(QStringList, wrongAnswers);
        QFETCH(QStringList, recurring);

        // Empty keys become no error, because an empty key is unknown, so they still take their
        // place in the window.
        QList<std::optional<TypicalError>> errors;
        for (const QString& key : wrongAnswers)
            errors.append(typicalErrorFromKey(key));
        QStringList found;
        for (const RecurringError& error : recurringErrors(errors))
            found.append(QStringLiteral("%1 %2").arg(textOf(error.error).key).arg(error.count));
        QCOMPARE(found, recurring);
    }
};

// Runs without a GUI application, since no widget is built.
QTEST_GUILESS_MAIN(TypicalErrorsTest)
#include "TypicalErrorsTest.moc"
