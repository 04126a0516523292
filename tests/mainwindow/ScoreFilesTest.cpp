// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include "platform/Exceptions.h"
#include "scores/ScoreFile.h"
#include "settings/SettingsFile.h"
#include "tests/support/AsUser.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PlantedPipe.h"
#include "widgets/QtDialogs.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <limits>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the pupil sees of the score: both ladders and the two counters.
QStringList scoreShown(const Program& program)
{
    // The entries come in a fixed order: four ladder widgets, then the two counter labels. A
    // QCOMPARE against shown37 therefore checks the order as well as the values.
    QStringList seen;
    for (const char* name : {"onesFrogSitting", "onesDigit", "tensFrogSitting", "tensDigit"}) {
        // A widget that is no QLabel contributes an empty text, so an entry reads "onesFrogSitting
        // @126": the name, the text, then the widget's y position.
        const auto* widget = program.find<QWidget>(QString::fromLatin1(name));
        const auto* label = qobject_cast<const QLabel*>(widget);
        // A hidden widget gives only "name hidden", so its stale text and position do not count. A
        // shown widget pins both its text and its height on the ladder.
        seen << (widget->isHidden() ? QStringLiteral("%1 hidden").arg(QString::fromLatin1(name))
                                    : QStringLiteral("%1 %2@%3").arg(QString::fromLatin1(name), label ? label->text() : QString())
                                          .arg(widget->y()));
    }
    // The counters are checked by their label text only, without any position.
    for (const char* name : {"exercisesWorkedLabel", "rightFirstTimeLabel"})
        seen << program.find<QLabel>(QString::fromLatin1(name))->text();
    return seen;
}

// A score file as the program writes it, with one value column cell changed.
void writeScoreFile(const QString& path, const SavedScore& values, int row = -1, const QString& value = {})
{
    // FakeDialogs takes any message the save raises, so this helper never waits on a box.
    FakeDialogs quiet;
    // The file is written through ScoreFile itself, so it has exactly the program's own format.
    // With the default row of -1 the helper stops here.
    ScoreFile(quiet).save(path, values);
    if (row < 0)
        return;
    // The just-written file is reopened as a grid with the score file's column and row counts, so
    // one cell can be changed while every other cell stays as saved.
    GridFile grid;
    grid.setColumnCount(ScoreGridColumns);
    grid.setRowCount(ScoreGridRows);
    grid.fileName = path;
    grid.load();
    // Column 1 holds the values. The tests change row 0 for the version, row 2 for the exercise
    // count and row 4 for the score.
    grid.setCell(1, row, value);
    grid.save();
}

// A started game that loaded score 37 with 5 exercises, 4 of them at the first attempt.
void load37(Program& program)
{
    const QString path = program.folder.path(QStringLiteral("Start.qdp"));
    writeScoreFile(path, {37, 5, 4});
    // The fake file dialog answers the next request with this name.
    program.dialogs.fileNames.enqueue(path);
    program.window->loadScore();
    // This drops the "eingelesen und gelöscht" box, so later checks of program.dialogs.boxes and
    // texts see only the boxes of their own step.
    program.dialogs.boxes.clear();
}

// Answers the program's next modal windows as a pupil would: a file dialog gets the next of
// the file names and Enter, or Escape when none is left; a message box its OK, the intro
// "Intro beenden". Each answer is recorded as "title: text".
class ModalAnswers : public QObject
{
public:
    // A timer polls because modal windows run their own event loop. It keeps firing inside a
    // dialog's exec, where a signal-based reaction could not reach in time. Answers stop when this
    // object is destroyed.
    explicit ModalAnswers(QStringList fileNames) : m_fileNames(std::move(fileNames))
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswers::answer);
        m_poll.start(20);
    }

    // The answers are logged in the order the modal windows appeared. Tests often drop the first
    // entry, the file dialog's, with mid(1).
    QStringList answered;

private:
    void answer()
    {
        // This is null while no modal window is open, and then the tick does nothing.
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // The name is typed into the dialog's own line edit, which is found by its object
            // name, just as a pupil would type it.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Once the names are used up, the next file dialog is cancelled. For example, a test
            // that gives two names sees a third dialog as "abgebrochen".
            if (m_fileNames.isEmpty()) {
                answered << dialog->windowTitle() + QStringLiteral(": abgebrochen");
                QTest::keyClick(name, Qt::Key_Escape);
                return;
            }
            // Names are used front to back, one per file dialog.
            name->setText(m_fileNames.takeFirst());
            // The dialog's folder is recorded at the moment it is answered, so a test can check
            // where the dialog opened.
            answered << dialog->windowTitle() + QStringLiteral(": ") + dialog->directory().absolutePath();
            // Pressed after this answer returns: a box the dialog opens needs this timer to answer it.
            QMetaObject::invokeMethod(name, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            answered << box->windowTitle() + QStringLiteral(": ") + box->text();
            // The first button of the box is clicked; the boxes met here are closed with it.
            QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
        } else if (modal && modal->objectName() == QStringLiteral("introWindow")) {
            answered << modal->windowTitle() + QStringLiteral(": Intro beenden");
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("endButton")), Qt::LeftButton);
        }
    }

    QStringList m_fileNames;
    QTimer m_poll;
};

// The program on its shown window with the real file dialogs and boxes, past the intro.
struct ShownWindow
{
    ShownWindow()
    {
        // program.start() must succeed before its services are handed to a second window.
        QVERIFY(program.start());
        // This window shares the program's settings, file, clock, sound and record, but gets the
        // real QtDialogs in place of the program's FakeDialogs.
        window = std::make_unique<MainWindow>(MainWindowServices{program.settings, program.file, real, program.clock, program.sound, program.record});
        real.setParent(window.get());
        // The pupil lives only until the constructor returns. The intro must therefore be answered
        // while startAfterFirstExposure is still running.
        ModalAnswers pupil({}); // ends the intro at the first activation
        window->show();
        // The window must be exposed before startAfterFirstExposure is called, as that method's
        // name requires.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->startAfterFirstExposure();
    }

    // Clicks a menu button; a pupil answers the file dialogs it opens with the files in turn.
    // What was answered.
    QStringList click(const char* button, const QStringList& files) const
    {
        // The click runs the button's slot synchronously. Every modal window it opens is answered
        // by this pupil before the click returns.
        ModalAnswers pupil(files);
        QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        return pupil.answered;
    }

    Program program;
    QtDialogs real;
    std::unique_ptr<MainWindow> window;
};

// A score file of 37 points as the program writes it, ending after the given number of cells.
QByteArray scoreFileLines(int cells)
{
    // The temporary folder is removed when the function ends; only the bytes are returned.
    TempFolder folder;
    const QString path = folder.path(QStringLiteral("Voll.qdp"));
    writeScoreFile(path, {37, 5, 4});
    // Four header lines come before the cells, one cell per line. The data rows treat ten cells as
    // a full file: nine lacks the last cell, and eleven is one too many.
    constexpr int headerLines = 4;
    // Splitting on '\n' leaves the '\r' on each line, so appending '\n' again keeps the file's
    // CRLF endings.
    const QList<QByteArray> lines = readBytes(path).split('\n');
    QByteArray cut;
    // mid stops at the list's end, so asking for more lines than exist returns the whole file.
    for (const QByteArray& line : lines.mid(0, headerLines + cells))
        cut += line + '\n';
    return cut;
}

// These are the texts and y positions score 37 gives with 5 exercises, 4 of them right at the
// first attempt. Tests that must leave load37's state untouched compare against them.
const QStringList shown37{"onesFrogSitting @126", "onesDigit 7@164", "tensFrogSitting @366", "tensDigit 3@404",
                          "bearbeitete Aufgaben: 5", "auf Anhieb richtig gelöst: 4"};

} // namespace

class ScoreFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void saveRefusesNoPointsAndTheGoal_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        // A score of 0 and the goal of 100 each get their own refusal text.
        QTest::newRow("0") << 0 << QStringLiteral("Der aktuelle Punktestand beträgt Null und braucht nicht gespeichert zu werden!");
        QTest::newRow("100") << 100 << QStringLiteral("Der aktuelle Punktestand beträgt 100 und kann nicht gespeichert werden!");
    }

    void saveRefusesNoPointsAndTheGoal()
    {
        QFETCH(int, score);
        QFETCH(QString, text);
        Program program;
        program.startGame();
        program.window->setScore(Score::fromValue(score));
        program.dialogs.fileNames.enqueue(program.folder.path(QStringLiteral("Anna.qdp")));
        program.window->saveScore();

        QCOMPARE(program.dialogs.texts(), QStringList{text});
        QCOMPARE(program.dialogs.boxes[0].kind, MessageKind::Error);
        // The refusal comes before any file dialog: no name is asked for, and no file is written.
        QVERIFY(program.dialogs.fileRequests.isEmpty());
        QVERIFY(!QFile::exists(program.folder.path(QStringLiteral("Anna.qdp"))));
    }

    void loadingTakesTheScoreOverAndDeletesTheFile()
    {
        Program program;
        program.startGame();
        const QString path = program.folder.path(QStringLiteral("Anna.qdp"));
        writeScoreFile(path, {37, 5, 4});
        program.dialogs.fileNames.enqueue(path);
        // Loading reads 37 and the counters, shows them, and deletes the file.
        program.window->loadScore();

        QCOMPARE(program.window->score(), Score::fromValue(37));
        QCOMPARE(scoreShown(program), shown37);
        QCOMPARE(program.dialogs.fileRequests[0].title, QStringLiteral("Punktestand laden"));
        QCOMPARE(program.dialogs.texts(), QStringList{QStringLiteral("Datei %1 wurde eingelesen und gelöscht.").arg(path)});
        QCOMPARE(program.dialogs.boxes[0].kind, MessageKind::Information);
        QVERIFY(!QFile::exists(path));
        // After a load, the next exercise can be asked for.
        QVERIFY(program.shown(QStringLiteral("nextButton")));

        // The path no longer exists. Loading it again throws FileError out of loadScore instead of
        // showing a box, and the score stays at 37.
        program.dialogs.fileNames.enqueue(path);
        QVERIFY_THROWS_EXCEPTION(FileError, program.window->loadScore());
        QCOMPARE(program.window->score(), Score::fromValue(37));
    }

    void savingWritesTheScoreAndTheCounters()
    {
        Program program;
        program.startGame();
        load37(program);
        const QString path = program.folder.path(QStringLiteral("Anna.qdp"));
        program.dialogs.fileNames.enqueue(path);
        // Here the save runs after load37, so the counters saved are the loaded 5 and 4.
        program.window->saveScore();

        QCOMPARE(program.dialogs.fileRequests.last().title, QStringLiteral("Punktestand speichern"));
        // A successful save shows no box.
        QVERIFY(program.dialogs.boxes.isEmpty());
        const GridFile& grid = program.window->scoreGrid();
        QCOMPARE(grid.fileName, path);
        // Rows 2 to 4 of the value column are checked. The score cell 4958 is 37 × 134, which
        // matches the multiple-of-134 rule tested below.
        QCOMPARE((QStringList{grid.cell(1, 2), grid.cell(1, 3), grid.cell(1, 4)}), (QStringList{"5", "608", "4958"}));
        QCOMPARE(grid.cell(1, 1), QStringLiteral("02.03.2026"));
        QCOMPARE(scoreShown(program), shown37);

        FakeDialogs quiet;
        // Reading the file back through ScoreFile gives the same three values, so what save
        // writes, load accepts.
        QCOMPARE(ScoreFile(quiet).load(path), SavedScore({37, 5, 4}));
    }

    void loadedTensShowTheOnesLadderEmpty()
    {
        Program program;
        program.startGame();
        load37(program);
        const QString path = program.folder.path(QStringLiteral("Zehn.qdp"));
        writeScoreFile(path, {10, 12, 10});
        program.dialogs.fileNames.enqueue(path);
        program.window->loadScore();

        // With 10 points the ones ladder is hidden instead of showing 0. The tens frog sits lower
        // than at three tens, at 486 against 366, and the counters become 12 and 10.
        QCOMPARE(scoreShown(program), (QStringList{"onesFrogSitting hidden", "onesDigit hidden", "tensFrogSitting @486", "tensDigit 1@524",
                                                   "bearbeitete Aufgaben: 12", "auf Anhieb richtig gelöst: 10"}));
    }

    void refusedFileChangesNothingAndStays_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        const QString data = QStringLiteral("Fataler Fehler: Punktestands-Datei \"%1\" enthält falsche Daten!");
        // 4959 is one more than 37 × 134, so it is no multiple of 134.
        QTest::newRow("no multiple of 134") << 4 << QStringLiteral("4959") << data;
        QTest::newRow("negative worked") << 2 << QStringLiteral("-3") << data;
        QTest::newRow("version in small letters")
            << 0 << QStringLiteral("version 1.0")
            << QStringLiteral("Fataler Fehler: Punktestands-Datei \"%1\" enthält falsche Versionsnummer!");
        // 13400 is 100 × 134, the goal. It is refused with its own text, which carries no path.
        QTest::newRow("score 100") << 4 << QStringLiteral("13400")
                                   << QStringLiteral("Der gespeicherte Punktestand beträgt mind. 100 und kann nicht geladen werden werden!");
    }

    void refusedFileChangesNothingAndStays()
    {
        QFETCH(int, row);
        QFETCH(QString, value);
        QFETCH(QString, text);
        Program program;
        program.startGame();
        load37(program);
        const QString path = program.folder.path(QStringLiteral("Anna.qdp"));
        // The file is first written valid with 2, 20 and 1, then the single cell of this row is
        // changed.
        writeScoreFile(path, {2, 20, 1}, row, value);
        program.dialogs.fileNames.enqueue(path);
        program.window->loadScore();

        // Only the texts containing %1 get the file's path filled in.
        QCOMPARE(program.dialogs.texts(), QStringList{text.contains(QLatin1String("%1")) ? text.arg(path) : text});
        QCOMPARE(program.window->score(), Score::fromValue(37));
        QCOMPARE(scoreShown(program), shown37);
        // A refused file is not deleted.
        QVERIFY(QFile::exists(path));
    }

    void worksCountThatIsNoIntegerIsRefusedAsWrongData()
    {
        Program program;
        program.startGame();
        load37(program);
        const QString path = program.folder.path(QStringLiteral("Anna.qdp"));
        // Row 2 holds the exercise count, here a word instead of a number.
        writeScoreFile(path, {2, 20, 1}, 2, QStringLiteral("zwanzig"));
        program.dialogs.fileNames.enqueue(path);
        program.window->loadScore();
        QCOMPARE(program.dialogs.texts(),
                 QStringList{QStringLiteral("Fataler Fehler: Punktestands-Datei \"%1\" enthält falsche Daten!").arg(path)});
        QCOMPARE(scoreShown(program), shown37);
        QVERIFY(QFile::exists(path));
    }

    void cancellingChangesNothing()
    {
        Program program;
        program.startGame();
        load37(program);
        // The fake dialogs have no name left, so both of these requests count as cancelled.
        program.window->saveScore();
        program.window->loadScore();

        // The three requests are load37's own plus the two cancelled ones.
        QCOMPARE(program.dialogs.fileRequests.size(), 3);
        QVERIFY(program.dialogs.boxes.isEmpty());
        QCOMPARE(scoreShown(program), shown37);
        // Start.qdp was deleted by load37's load, and nothing new was saved, so no score file is
        // left.
        QCOMPARE(QDir(program.folder.path()).entryList({QStringLiteral("*.qdp")}), QStringList());
    }

    // Loaded by a pupil's account that may not change the file's folder.
    void fileThatCannotBeDeletedStillLoads()
    {
        Program program;
        program.startGame();
        QDir(program.folder.path()).mkdir(QStringLiteral("fest"));
        const QString path = program.folder.path(QStringLiteral("fest/Anna.qdp"));
        writeScoreFile(path, {37, 5, 4});
        // Read and execute bits alone leave a folder listable and readable, but no entry in it can
        // be removed.
        const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto exe = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        // The program folder takes the pupil's learning record; only the score's folder is closed.
        QVERIFY(QFile::setPermissions(program.folder.path(), readOnly | exe | QFile::WriteOwner | QFile::WriteOther));
        // Closing only fest lets Anna.qdp be read but not unlinked.
        QVERIFY(QFile::setPermissions(program.folder.path(QStringLiteral("fest")), readOnly | exe));
        QVERIFY(QFile::setPermissions(path, readOnly));
        program.dialogs.fileNames.enqueue(path);
        const auto loadShowsTheScoreAndTheFault = [&program, &path] {
            program.window->loadScore();
            // Both must hold: the fault box about the deletion, and the loaded score on the
            // ladders.
            return program.dialogs.texts() == QStringList{QStringLiteral("Datei %1 konnte nicht gelöscht werden.").arg(path)}
                && scoreShown(program) == shown37;
        };
        // Root ignores permission bits, so as root the load runs as nobody through asUser. Without
        // a nobody account, loaded stays false and the test fails.
        const passwd* nobody = ::getpwnam("nobody");
        const bool loaded = ::geteuid() != 0 ? loadShowsTheScoreAndTheFault()
                                             : nobody && asUser(nobody->pw_uid, nobody->pw_gid, loadShowsTheScoreAndTheFault);
        // The owner gets write access back so fest and its file can be removed afterwards.
        QFile::setPermissions(program.folder.path(QStringLiteral("fest")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(loaded);
        QVERIFY(QFile::exists(path));
    }

    // The real file dialogs and boxes on the shown window: save, load, and the file is gone.
    void realDialogsSaveAndLoadAScore()
    {
        ShownWindow shown;
        // Three tens and seven ones make the 37 that is read back below.
        shown.window->setScore({3, 7});
        const QString file = shown.program.folder.path(QStringLiteral("Anna.qdp"));

        // The dialog opens in the program's folder.
        QCOMPARE(shown.click("saveScoreButton", {shown.program.folder.path(QStringLiteral("Anna"))}),
                 QStringList{QStringLiteral("Punktestand speichern: ") + QCoreApplication::applicationDirPath()});
        QVERIFY(QFileInfo::exists(file)); // the default suffix was added

        // The score is reset first, so the 37 seen after loading can only come from the file.
        shown.window->setScore({0, 0});
        const QStringList answered = shown.click("loadScoreButton", {file});
        // Two answers are expected, the file dialog and the box reporting the load. The list is
        // printed if the count differs.
        QVERIFY2(answered.size() == 2, qPrintable(answered.join(QLatin1Char('\n'))));
        QCOMPARE(shown.window->score().value(), 37);
        // Through the real dialogs, too, a loaded file is deleted.
        QVERIFY(!QFileInfo::exists(file));
    }

    // After a save the score grid still holds its cells; a file must not borrow them. The
    // grid's own English texts and a cell that is no number say nothing to a child either.
    void fileThatIsNoScoreFileIsRefusedAndKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Four lines, like a header, but not the program's text.
        QTest::newRow("four-line text") << QByteArray("Milch\r\nBrot\r\nÄpfel\r\nKäse\r\n");
        QTest::newRow("header lines only") << scoreFileLines(0);
        QTest::newRow("last cell missing") << scoreFileLines(9);
        QTest::newRow("two lines") << QByteArray("Milch\r\nBrot\r\n");
        QTest::newRow("one line too many") << scoreFileLines(10) + "3c\r\n";
        QByteArray noHex = scoreFileLines(10);
        // The search starts before the trailing CRLF, so it finds the line break in front of the
        // last cell. Its first two characters become V and a quote.
        noHex.replace(noHex.lastIndexOf("\r\n", noHex.size() - 3) + 2, 2, "V\"");
        QTest::newRow("cell that is no hexadecimal") << noHex;
    }

    void fileThatIsNoScoreFileIsRefusedAndKept()
    {
        QFETCH(QByteArray, bytes);
        ShownWindow shown;
        shown.window->setScore({3, 7});
        // This save fills the score grid with the cells of 37 before the foreign file is offered.
        shown.click("saveScoreButton", {shown.program.folder.path(QStringLiteral("Anna.qdp"))});
        // 12 is the value that must survive the refused load.
        shown.window->setScore({1, 2});
        const QString path = shown.program.folder.path(QStringLiteral("Einkauf.qdp"));
        writeBytes(path, bytes);

        const QStringList answered = shown.click("loadScoreButton", {path});

        // Every malformed variant gets the same wrong-data text after the file dialog's entry.
        QCOMPARE(answered.mid(1), QStringList{QStringLiteral("Fehler: Fataler Fehler: Punktestands-Datei \"%1\" enthält "
                                                             "falsche Daten!").arg(path)});
        QCOMPARE(shown.window->score().value(), 12);
        // The refused file is left byte for byte as it was.
        QCOMPARE(readBytes(path), bytes);
    }

    // Without a write bit the file stays, also for root, who could delete it all the same.
    void fileWithoutWriteBitLoadsAndStays()
    {
        ShownWindow shown;
        const QString path = shown.program.folder.path(QStringLiteral("Anna.qdp"));
        writeScoreFile(path, {37, 5, 4});
        // The file's write bit is removed, while the folder stays writable.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        const QStringList answered = shown.click("loadScoreButton", {path});

        // The load still succeeds and only the deletion is reported.
        QCOMPARE(answered.mid(1), QStringList{QStringLiteral("Fehler: Datei %1 konnte nicht gelöscht werden.").arg(path)});
        QCOMPARE(shown.window->score().value(), 37);
        // The counters are taken over along with the score, even though the deletion failed.
        QCOMPARE(shown.window->counters().exercisesWorked, 5);
        QVERIFY(QFile::exists(path));
    }

    // Opening a pipe would block the program for good: the window would stop answering.
    void pipesAreRefusedBeforeTheyAreOpened()
    {
        ShownWindow shown;
        shown.window->setScore({3, 7});
        const QString pipe = shown.program.folder.path(QStringLiteral("Rohr.qdp"));
        // A named pipe is created at the path; made() reports whether that worked.
        const PlantedPipe planted(pipe);
        QVERIFY(planted.made());

        // Loading rejects the pipe as wrong data.
        QCOMPARE(shown.click("loadScoreButton", {pipe}).mid(1),
                 QStringList{QStringLiteral("Fehler: Fataler Fehler: Punktestands-Datei \"%1\" enthält falsche Daten!").arg(pipe)});
        // Saving rejects the pipe as no score file and does not write to it.
        QCOMPARE(shown.click("saveScoreButton", {pipe}).mid(1),
                 QStringList{QStringLiteral("Fehler: Datei \"%1\" ist keine Punktestands-Datei und wird nicht überschrieben. "
                                            "Bitte einen anderen Dateinamen wählen!").arg(pipe)});
        QCOMPARE(shown.window->score().value(), 37);
        // The pipe remains in place and is still no regular file.
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
        // Neither refusal opened the pipe.
        QVERIFY(!planted.wasOpened());
    }

    // The file system holds names of at most 255 bytes; an umlaut takes two.
    void aNameTooLongIsExplainedAndAnotherCanBeChosen_data()
    {
        QTest::addColumn<QString>("name");
        // 300 ASCII letters are 300 bytes, well over 255.
        QTest::newRow("300 letters") << QString(300, QLatin1Char('a'));
        // 126 umlauts at two bytes each are 252 bytes, and the suffix adds 4, making 256: one byte
        // too many.
        QTest::newRow("256 bytes in 130 letters") << QString(126, QChar(u'ä')) + QStringLiteral(".qdp");
    }

    void aNameTooLongIsExplainedAndAnotherCanBeChosen()
    {
        QFETCH(QString, name);
        ShownWindow shown;
        shown.window->setScore({3, 7});
        const QString tooLong = shown.program.folder.path(name);
        // 125 umlauts give 250 bytes, and ".qd" makes it 253, which fits.
        const QString fits = shown.program.folder.path(QString(125, QChar(u'ä')) + QStringLiteral(".qd"));

        // The first name is refused, and the file dialog reopens for the second.
        const QStringList answered = shown.click("saveScoreButton", {tooLong, fits});

        // The three answers are the first dialog, the error box and the second dialog.
        QCOMPARE(answered.size(), 3);
        QCOMPARE(answered[1], QStringLiteral("Fehler: Der Dateiname ist zu lang. Bitte einen kürzeren Namen wählen!"));
        QVERIFY(QFileInfo::exists(fits));
        // The pattern matches both suffixes, so any stray file from the too-long name would show
        // up here.
        QCOMPARE(QDir(shown.program.folder.path()).entryList({QStringLiteral("*.qd*")}), QStringList{QFileInfo(fits).fileName()});
    }

    void savingReplacesOnlyAScoreFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // The settings file already exists in the folder, so no bytes are planted for it.
        QTest::newRow("settings file") << Program::settingsFile() << QByteArray();
        QTest::newRow("text file") << QStringLiteral("Einkauf.qdp") << QByteArray("Milch\r\nBrot\r\n");
    }

    void savingReplacesOnlyAScoreFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        ShownWindow shown;
        const QString path = shown.program.folder.path(name);
        // Only the text-file case writes its own content.
        if (!bytes.isEmpty())
            writeBytes(path, bytes);
        // The bytes before the save are kept for comparison, whichever case is running.
        const QByteArray before = readBytes(path);
        shown.window->setScore({3, 7});

        const QStringList answered = shown.click("saveScoreButton", {path});

        QCOMPARE(answered.mid(1), QStringList{QStringLiteral("Fehler: Datei \"%1\" ist keine Punktestands-Datei und wird "
                                                             "nicht überschrieben. Bitte einen anderen Dateinamen "
                                                             "wählen!").arg(path)});
        QCOMPARE(readBytes(path), before);
        FakeDialogs quiet;
        // The settings file still loads after the refused save.
        QVERIFY(SettingsFile(shown.program.settings, quiet).loadSettings());

        // A score file is replaced without a question.
        const QString scoreFile = shown.program.folder.path(QStringLiteral("Anna.qdp"));
        writeScoreFile(scoreFile, {12, 20, 3});
        // A single answer means only the file dialog was seen, with no box asking first.
        QCOMPARE(shown.click("saveScoreButton", {scoreFile}).size(), 1);
        // The file now holds 37 with both counters at zero, replacing 12, 20 and 3.
        QCOMPARE(ScoreFile(quiet).load(scoreFile), SavedScore({37, 0, 0}));
    }

    void loadedCountAtItsLimitStaysThere()
    {
        Program program;
        program.startGame();
        const QString path = program.folder.path(QStringLiteral("Anna.qdp"));
        // The exercise count is saved at the largest int.
        writeScoreFile(path, {37, std::numeric_limits<int>::max(), 4});
        program.dialogs.fileNames.enqueue(path);
        program.window->loadScore();
        // The next exercise would add one, but the count stays at the largest int instead of
        // wrapping around.
        program.window->nextExercise();
        QCOMPARE(program.window->counters().exercisesWorked, std::numeric_limits<int>::max());
    }
};

QTEST_MAIN(ScoreFilesTest)

#include "ScoreFilesTest.moc"
