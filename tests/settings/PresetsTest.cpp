// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/Presets.h"

#include <QtTest>

namespace {

// The 1-based points switched on in a row, as "a-b" ranges.
QStringList onRanges(const PointRow& row)
{
    // The ranges are collected in point order, so a row with points 1-60 and 71-95 on gives
    // {"1-60", "71-95"}.
    QStringList ranges;
    // A value of 0 means no range is open; points start at 1, so 0 never marks a real start.
    int start = 0;
    // The loop runs one step past the last point so that a range reaching the end is still closed.
    // With the whole row on, the extra step is off and emits "1-" plus the last point.
    for (int point = 1; point <= PointCount + 1; ++point) {
        // The extra step reads no array cell, because the point <= PointCount test comes first.
        const bool on = point <= PointCount && row.points[static_cast<std::size_t>(point - 1)];
        if (on && start == 0)
            start = point;
        if (!on && start != 0) {
            // The range ends at the point before the first one found off. With only point 37 on,
            // the step at 38 emits "37-37".
            ranges << QStringLiteral("%1-%2").arg(start).arg(point - 1);
            start = 0;
        }
    }
    return ranges;
}

} // namespace

Q_DECLARE_METATYPE(Preset)

class PresetsTest : public QObject
{
    Q_OBJECT

private slots:
    void setRangeSwitchesOnlyValidRanges_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("on");
        // Only ranges with 1 <= a <= b within the row are switched on. A start at 0, an end at 101
        // or a reversed pair leaves the fresh row with no point on.
        QTest::newRow("71-95") << 71 << 95 << QStringList{"71-95"};
        QTest::newRow("whole row") << 1 << 100 << QStringList{"1-100"};
        QTest::newRow("single point") << 37 << 37 << QStringList{"37-37"};
        QTest::newRow("starts at 0") << 0 << 10 << QStringList{};
        QTest::newRow("ends at 101") << 5 << 101 << QStringList{};
        QTest::newRow("reversed") << 20 << 10 << QStringList{};
    }

    void setRangeSwitchesOnlyValidRanges()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, on);
        PointRow row;
        switchOnRange(row, a, b);
        QCOMPARE(onRanges(row), on);

        row.points[99] = true; // cells outside the range keep their state
        switchOnRange(row, 1, 2);
        QVERIFY(row.points[99]);
    }

    void presetsFillTheirProfile_data()
    {
        QTest::addColumn<Preset>("preset");
        QTest::addColumn<QList<QStringList>>("rows");
        // There is one list per bar, in bar order, and each must match that bar's on-ranges
        // exactly. An empty list means the whole bar is off.
        QTest::newRow("erstes Kennen lernen") << Preset::FirstAcquaintance << QList<QStringList>{
            {"1-60", "71-95"}, {"1-100"}, {"1-60", "71-100"}, {"1-20"}, {"21-70"}, {"21-70"}, {"41-100"}, {"71-100"}, {"91-100"}};
        QTest::newRow("einfache Rechenübungen") << Preset::SimpleExercises << QList<QStringList>{
            {"1-40", "61-80"}, {"1-100"}, {"1-40", "61-80", "91-100"}, {}, {"1-70"}, {"1-70"}, {"21-90"}, {"61-100"}, {}};
        QTest::newRow("allgemeine Rechenübungen") << Preset::GeneralExercises << QList<QStringList>{
            {"1-50"}, {"1-80"}, {"1-70"}, {}, {"1-30"}, {"1-30"}, {"11-45"}, {"21-60"}, {"31-100"}};
    }

    void presetsFillTheirProfile()
    {
        QFETCH(Preset, preset);
        QFETCH(QList<QStringList>, rows);

        SettingsModel model;
        // Every row starts fully on, so any point the preset leaves off proves that applyPreset
        // clears each row before filling it.
        for (PointRow& row : model.bars)
            row.points.fill(true); // a preset starts from cleared rows
        // Sound, password protection and the password are set beforehand so the test can check
        // that a preset keeps them. Point deduction must end up off.
        model.sound = true;
        model.passwordProtected = true;
        model.password = QStringLiteral("Frösche");
        applyPreset(model, preset);

        for (int bar = 0; bar < BarCount; ++bar)
            QCOMPARE(onRanges(model.bars[static_cast<std::size_t>(bar)]), rows[bar]);
        // The level flags are indexed from 1 to LevelCount, not from 0.
        for (int level = 1; level <= LevelCount; ++level)
            QVERIFY(model.allowAddition[level] && model.allowSubtraction[level]);
        // The index here is 0-based: it is the score, and the point worked towards is index + 1.
        for (int index = 0; index < PointCount; ++index) {
            bool anyLevel = false;
            // Each point must have at least one level active, or a pupil at that score would get
            // no exercise.
            for (int level = 1; level <= LevelCount; ++level)
                anyLevel = anyLevel || model.levelActive(level, index);
            QVERIFY2(anyLevel, qPrintable(QStringLiteral("point %1 has no level").arg(index + 1)));
        }
        QVERIFY(model.sound);
        QVERIFY(!model.pointDeduction);
        QVERIFY(model.passwordProtected);
        QCOMPARE(model.password, QStringLiteral("Frösche"));
    }

    void scoreReadsTheProfileOfTheNextPoint()
    {
        SettingsModel model;
        applyPreset(model, Preset::FirstAcquaintance);
        // Score 0 works towards point 1, score 99 towards point 100.
        QVERIFY(model.levelActive(1, 0));
        // Level 6 is off at score 0 but on at score 99, so the lookup depends on the score and not
        // just on the level.
        QVERIFY(!model.levelActive(6, 0));
        QVERIFY(model.levelActive(6, 99));
        // Index 94 is point 95 and index 95 is point 96, so the coloured digits end exactly at the
        // boundary of a range ending at 95.
        QVERIFY(model.aidOn(Aid::ColouredDigits, 94));
        QVERIFY(!model.aidOn(Aid::ColouredDigits, 95));
        QVERIFY(model.aidOn(Aid::Crane, 99));
    }
};

QTEST_MAIN(PresetsTest)

#include "PresetsTest.moc"
