// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole practice and the lines it leaves in the learning record: typed answers right and
// wrong, a second attempt, counting, loading with the crane by keyboard, and a score file loaded
// under one name and saved under another. Nothing of it shows: no box.

#include "Program.h"
#include "Pupil.h"

#include "learningrecord/RecordFile.h"
#include "scores/ScoreFile.h"

#include <QtTest>

namespace {

// Only the level, with one operation, at every point; the blocks and the crane where asked.
void onlyLevel(SettingsModel& model, int level, bool addition, bool aids)
{
    for (PointRow& row : model.bars)
        row.points.fill(false);
    model.levelRow(level).points.fill(true);
    for (const Aid aid : {Aid::ColouredDigits, Aid::BlocksOnTrain, Aid::Crane})
        model.bars[static_cast<std::size_t>(aid)].points.fill(aids);
    model.allowAddition[level] = addition;
    model.allowSubtraction[level] = !addition;
}

QDateTime toTheSecond(const QDateTime& time)
{
    return time.addMSecs(-time.time().msec());
}

} // namespace

class LearningRecordFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void aWholePracticeWritesExactlyItsLines()
    {
        Program program(Preset::SimpleExercises, [](SettingsModel& model) { onlyLevel(model, 3, true, false); });
        Pupil pupil(program);
        program.startGame();
        program.window->show();
        QVERIFY(QTest::qWaitForWindowActive(program.window.get()));
        QList<RecordLine> expected;
        QString pupilName;
        // The line the shown exercise gets when it is judged now.
        const auto judgedNow = [&](std::optional<int> typed, bool right, bool first, qint64 ms) {
            const ExerciseState& shown = program.window->exercise();
            RecordLine line;
            line.time = toTheSecond(program.clock.now());
            line.run = 7;
            line.pupil = pupilName;
            line.level = shown.level;
            line.task = shown.loading()    ? RecordLine::Task::Loading
                        : shown.counting() ? RecordLine::Task::Counting
                        : shown.addition   ? RecordLine::Task::Addition
                                           : RecordLine::Task::Subtraction;
            line.first = shown.first;
            line.second = shown.second;
            line.expected = shown.solution;
            line.typed = typed;
            line.right = right;
            line.firstAttempt = first;
            line.colouredDigits = shown.colouredDigits;
            line.blocksOnTrain = shown.levelOne();
            line.crane = shown.levelOne();
            line.milliseconds = ms;
            return line;
        };

        // One too many at first, right at the second attempt.
        program.window->nextExercise();
        program.clock.advance(4000);
        const int solution = program.window->exercise().solution.value();
        RecordLine wrong = judgedNow(solution + 1, false, true, 4000);
        wrong.typicalError = QStringLiteral("um-eins");
        expected << wrong;
        pupil.type(QString::number(solution + 1));
        program.clock.advance(1500);
        expected << judgedNow(solution, true, false, 4000 + 500 + 1500); // with the pause after the wrong one
        pupil.type(QString::number(solution));

        // Counting the blocks the train brings.
        onlyLevel(program.settings, 1, false, true);
        program.window->nextExercise();
        pupil.waitFor(Scene::ArrivalMs + Scene::TickMs);
        const int count = program.window->exercise().solution.value();
        expected << judgedNow(count, true, true, Scene::ArrivalMs + Scene::TickMs);
        pupil.type(QString::number(count));

        // Anna's score file loaded: the run is hers from here on, and so is what had no name.
        onlyLevel(program.settings, 3, true, false);
        const QString anna = program.folder.path(QStringLiteral("Anna.qdp"));
        FakeDialogs quiet;
        ScoreFile(quiet).save(anna, {37, 5, 4});
        program.dialogs.fileNames.enqueue(anna);
        expected << RecordLine::naming(toTheSecond(program.clock.now()), 7, QStringLiteral("Anna"));
        program.window->loadScore();
        pupilName = QStringLiteral("Anna");
        program.window->nextExercise();
        expected << judgedNow(program.window->exercise().solution, true, true, 0);
        pupil.type(QString::number(program.window->exercise().solution.value()));

        // Saved as Ben: what follows is his.
        program.dialogs.fileNames.enqueue(program.folder.path(QStringLiteral("Ben.qdp")));
        expected << RecordLine::naming(toTheSecond(program.clock.now()), 7, QStringLiteral("Ben"));
        program.window->saveScore();
        pupilName = QStringLiteral("Ben");
        program.window->nextExercise();
        expected << judgedNow(program.window->exercise().solution, true, true, 0);
        pupil.type(QString::number(program.window->exercise().solution.value()));

        // Last, loading with the crane by keyboard: the handle, a lift, over a wagon, down.
        onlyLevel(program.settings, 1, true, true);
        program.window->nextExercise();
        pupil.waitFor(Scene::ArrivalMs + Scene::TickMs);
        QVERIFY(program.window->scene().craneReady());
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space})
            QTest::keyClick(pupil.window(), key);
        const int moved = program.window->scene().movedBlocks();
        QVERIFY(moved > 0);
        RecordLine loaded = judgedNow(std::nullopt, moved == program.window->exercise().second, true,
                                      Scene::ArrivalMs + Scene::TickMs);
        loaded.movedBlocks = moved;
        expected << loaded;
        pupil.click(QStringLiteral("doneButton"));

        // The box that a load always shows, and none of the record's.
        QCOMPARE(program.dialogs.texts(), QStringList{QStringLiteral("Datei %1 wurde eingelesen und gelöscht.").arg(anna)});
        const QList<RecordLine> written = RecordFile::read(QStringLiteral("Lernverlauf.csv"));
        QCOMPARE(written.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QVERIFY2(written[i] == expected[i], qPrintable(QStringLiteral("line %1:\n%2%3").arg(i)
                                                               .arg(QString::fromUtf8(written[i].toCsv()),
                                                                    QString::fromUtf8(expected[i].toCsv()))));
    }
};

QTEST_MAIN(LearningRecordFlowTest)
#include "LearningRecordFlowTest.moc"
