// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include "settings/SettingsRows.h"
#include "storage/Unscramble.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// The bare name resolves against the process's current directory, so fileBytes, damageSettingsFile
// and the tests all reach the same file that Program's constructor writes and start() loads.
const QString settingsFile = Program::settingsFile();

// Returns the whole file, or an empty array when it cannot be opened, so a removed file and an
// empty one compare equal; tests take it before and after a step to show that the step left the
// file byte for byte as it was.
QByteArray fileBytes()
{
    QFile file(settingsFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot builds its own Program, whose constructor writes a valid settings file from a preset
// with a start count of 6 before any window exists; start() then creates the window and loads that
// file.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void creationShowsNothingButTheTitle()
    {
        // start() builds the window and loads the settings but does not activate it, so every
        // panel stays hidden until startAfterFirstExposure runs.
        Program program;
        QVERIFY(program.start());
        QCOMPARE(program.window->windowTitle(), QStringLiteral("Quendorla - Rechentrainer bis 100"));
        QCOMPARE(program.window->size(), QSize(792, 573));
        for (const char* panel : {"frogLadders", "statusLine", "exercisePanel", "menu", "smallMenu", "goalPanel"})
            QVERIFY2(!program.shown(QString::fromLatin1(panel)), panel);
        QCOMPARE(program.find<QLabel>(QStringLiteral("commentLabel"))->text(), QString());
        // The pattern wants exactly two digits after "digit", so a label named digit1 or digit100
        // would not be counted among the nine.
        QCOMPARE(program.window->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^digit\\d\\d$"))).size(), 9);
    }

    void firstActivationCountsTheStartAndOffersAGame()
    {
        Program program;
        QVERIFY(program.start());
        program.window->startAfterFirstExposure();

        // Program wrote 6, so one activation makes 7; reading the file back into a fresh model
        // shows that the count reached the disk and not only the window's model.
        QCOMPARE(program.settings.startCount, 7);
        SettingsModel reread;
        SettingsFile(reread, program.dialogs).loadSettings();
        QCOMPARE(reread.startCount, 7);

        for (const char* panel : {"frogLadders", "statusLine", "menu"})
            QVERIFY2(program.shown(QString::fromLatin1(panel)), panel);
        QVERIFY(!program.shown(QStringLiteral("smallMenu")));
        QVERIFY(!program.shown(QStringLiteral("symbolicButton")));
        QVERIFY(!program.shown(QStringLiteral("mentalArithmeticLabel")));
        // Before the first exercise the next button serves as the start button, with its text
        // spaced out.
        auto* start = program.find<QPushButton>(QStringLiteral("nextButton"));
        QVERIFY(!start->isHidden());
        QCOMPARE(start->text(), QStringLiteral("S T A R T"));
        QCOMPARE(program.find<QLabel>(QStringLiteral("exercisesWorkedLabel"))->text(), QStringLiteral("bearbeitete Aufgaben: 0"));
        QCOMPARE(program.find<QLabel>(QStringLiteral("rightFirstTimeLabel"))->text(), QStringLiteral("auf Anhieb richtig gelöst: 0"));
        // A normal start shows no message box at all.
        QVERIFY(program.dialogs.boxes.isEmpty());
    }

    void startCountStaysAtItsLimit()
    {
        // The adjustment runs after the preset, so the file starts at the largest int instead of
        // 6.
        Program program(Preset::FirstAcquaintance,
                        [](SettingsModel& model) { model.startCount = std::numeric_limits<int>::max(); });
        QVERIFY(program.start());
        program.window->startAfterFirstExposure();

        // The count neither wraps to a negative number nor changes: 2147483647 is the largest
        // 32-bit int, and it is kept both in memory and in the file.
        QCOMPARE(program.settings.startCount, 2147483647);
        SettingsModel reread;
        SettingsFile(reread, program.dialogs).loadSettings();
        QCOMPARE(reread.startCount, 2147483647);
    }

    void windowOpensCentredOnItsScreen()
    {
        Program program;
        QVERIFY(program.start());
        const QRect screen = program.window->screen()->availableGeometry();
        QVERIFY(screen.width() > 792 + 2); // there is room to centre it
        // This is the difference of the two centres; a Manhattan length of at most 1 allows one
        // pixel of rounding when the window and screen sizes differ by an odd number.
        const QPoint offCentre = program.window->geometry().center() - screen.center();
        QVERIFY2(offCentre.manhattanLength() <= 1, qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void laterActivationsChangeNothing()
    {
        Program program;
        QVERIFY(program.start());
        program.window->startAfterFirstExposure();
        // {3, 4} are the tens and ones digits, read back below as 34.
        program.window->setScore({3, 4});
        // These bytes are taken after the first activation has saved, so any write by the second
        // activation would show as a difference.
        const QByteArray saved = fileBytes();

        program.window->startAfterFirstExposure(); // back from a modal dialog
        QCOMPARE(program.settings.startCount, 7);
        QCOMPARE(program.window->score().value(), 34);
        QCOMPARE(fileBytes(), saved);
    }

    void faultySettingsEndTheStartAndLeaveTheFile_data()
    {
        QTest::addColumn<QByteArray>("damage");
        // Each damage string is a key that damageSettingsFile matches exactly.
        QTest::addColumn<QString>("message");
        // Every way a file fails to be a settings file reads alike to a teacher.
        const QString wrongData = QStringLiteral("Fataler Fehler: Einstellungs-Datei \"Quendorla.ini\" enthält falsche Daten!");
        QTest::newRow("signature") << QByteArray("signature") << wrongData;
        QTest::newRow("one line too many") << QByteArray("extra line") << wrongData;
        QTest::newRow("not hexadecimal") << QByteArray("hex") << wrongData;
        QTest::newRow("start count") << QByteArray("count") << wrongData;
        QTest::newRow("header only") << QByteArray("header only") << wrongData;
    }

    void faultySettingsEndTheStartAndLeaveTheFile()
    {
        QFETCH(QByteArray, damage);
        QFETCH(QString, message);
        Program program;
        // The file is damaged after the constructor wrote the good one and before start() reads
        // it.
        damageSettingsFile(damage);
        const QByteArray before = fileBytes();

        // Loading fails, exactly one message is recorded, and the damaged file is left as it was
        // rather than repaired or rewritten.
        QVERIFY(!program.start());
        QCOMPARE(program.dialogs.texts(), QStringList{message});
        QCOMPARE(fileBytes(), before);
    }

    void missingSettingsEndTheStart()
    {
        Program program;
        // The file is removed after Program wrote it; the check at the end shows that a failed
        // start does not create a new one.
        QVERIFY(QFile::remove(settingsFile));
        QVERIFY(!program.start());
        QCOMPARE(program.dialogs.texts(), QStringList{"Fataler Fehler: Einstellungs-Datei \"Quendorla.ini\" nicht gefunden!"});
        QVERIFY(!QFile::exists(settingsFile));
    }

    void readOnlySettingsWarnEveryStartAndTheProgramRunsOn()
    {
        Program program;
        // With only read bits set, the activation's save cannot write.
        QVERIFY(QFile::setPermissions(settingsFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = fileBytes();
        QVERIFY(program.start());
        program.window->startAfterFirstExposure();

        QCOMPARE(program.dialogs.texts(), QStringList{"Einstellungs-Datei \"Quendorla.ini\" kann nicht geschrieben werden "
                                                      "(evtl. schreibgeschützter Ordner)!"});
        // The count still rises to 7 in memory while the file keeps its old bytes, and the start
        // button is offered anyway.
        QCOMPARE(program.settings.startCount, 7);
        QCOMPARE(fileBytes(), before);
        QVERIFY(program.shown(QStringLiteral("nextButton")));
    }

    void closingAsksOnlyBetweenOneAnd99Points_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("asks");
        // The rows sit at both edges of the asking range, 1 and 99, and just outside it, 0 and
        // 100.
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("10") << 10 << true;
        QTest::newRow("99") << 99 << true;
        QTest::newRow("100") << 100 << false;
    }

    void closingAsksOnlyBetweenOneAnd99Points()
    {
        QFETCH(int, score);
        QFETCH(bool, asks);
        Program program;
        QVERIFY(program.start());
        program.window->startAfterFirstExposure();
        // The score is split into tens and ones digits: 34 gives {3, 4}, and 100 gives {10, 0}.
        program.window->setScore({static_cast<unsigned char>(score / 10), static_cast<unsigned char>(score % 10)});
        program.window->show();

        // The answer is queued before the click, so a question that is asked gets No and the
        // window stays open; where no question is asked, the answer is never taken and the window
        // closes at once.
        program.dialogs.answers.enqueue(false); // "&Nein"
        program.find<QPushButton>(QStringLiteral("quitButton"))->click();
        QCOMPARE(program.dialogs.questions, asks ? QStringList{"Programm beenden?"} : QStringList{});
        QCOMPARE(program.window->isVisible(), asks);
        // Declining and closing both leave the score untouched.
        QCOMPARE(program.window->score().value(), score);

        if (asks) {
            // The small menu's quit button asks the same question, and Yes closes the window.
            program.dialogs.answers.enqueue(true); // "&Ja"
            program.find<QPushButton>(QStringLiteral("smallQuitButton"))->click();
            QVERIFY(!program.window->isVisible());
        }
    }

    void unscrambleShiftsLettersOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("plain");
        // Traced from the rows: with key letter C, b becomes a; with A, Z becomes A and z becomes
        // a, so the shift wraps within each case; B leaves letters as they are.
        QTest::newRow("empty") << "" << "FROSCHLEITERN" << "";
        QTest::newRow("B means no shift") << "Abc xyz" << "BBBBBBBBBBBBB" << "Abc xyz";
        QTest::newRow("A shifts back by one") << "Zz" << "AAAAAAAAAAAAA" << "Aa";
        // C shifts by one; the blank and the digits use up key positions without changing.
        QTest::newRow("blanks and digits advance") << "b 1c" << "CBBCBBBBBBBBB" << "a 1b";
        // The fourteenth character uses key position 0 again, so the first and the last a both
        // meet C and become z, while the twelve between them meet B.
        QTest::newRow("key wraps after 13") << "aaaaaaaaaaaaaa" << "CBBBBBBBBBBBB" << "zaaaaaaaaaaaaz";
        QTest::newRow("umlauts stay") << "Äpfel" << "BBBBBBBBBBBBB" << "Äpfel";
    }

    void unscrambleShiftsLettersOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, plain);
        QCOMPARE(unscramble(text, key), plain);
    }

    void renderedWindowShowsItsPanels()
    {
        Program program;
        QVERIFY(program.start());
        program.window->startAfterFirstExposure();
        const QImage image = program.window->grab().toImage();
        // The palette's window colour is the face that the sunken edge and the card's corner are
        // compared with.
        const QColor face = program.window->palette().color(QPalette::Window);

        QCOMPARE(image.pixelColor(8, 300), QColor(Qt::black)); // the ladders' border
        // The status boxes are sunken: a dark upper edge over the button face.
        QVERIFY(image.pixelColor(296 + 4 + 80, 8 + 4).lightness() < face.lightness());
        QCOMPARE(image.pixelColor(296 + 4 + 80, 8 + 14), face);
        // The menu's buttons stand out from the panel.
        QVERIFY(image.pixelColor(296 + 16 + 2, 440 + 16 + 20) != image.pixelColor(296 + 8, 440 + 64));

        // Drawing an exercise shows the card whose fill, outline and corner are checked next.
        program.window->nextExercise();
        const QImage exercise = program.window->grab().toImage();
        QCOMPARE(exercise.pixelColor(296 + 40, 50 + 48), QColor(255, 255, 200)); // the light yellow card
        QCOMPARE(exercise.pixelColor(296 + 244, 50 + 1), QColor(Qt::black));     // its outline
        QCOMPARE(exercise.pixelColor(296 + 1, 50 + 1), face);                     // outside the round corner
    }

private:
    // The settings file is damaged in two steps. Cell edits go through GridFile, whose save
    // rewrites the file for every key, even those that change no cell. Then the raw bytes are
    // edited for the keys that no cell can express. A key that matches none leaves the file as
    // GridFile saved it.
    static void damageSettingsFile(const QByteArray& damage)
    {
        GridFile grid;
        grid.setColumnCount(SettingsGridColumns);
        grid.setRowCount(SettingsGridRows);
        grid.fileName = settingsFile;
        // The good file is loaded first, so after saving only the named cell differs.
        grid.load();
        if (damage == "signature")
            grid.setCell(0, 0, QStringLiteral("FABELWERK ULME"));
        if (damage == "count")
            grid.setCell(1, 5, QStringLiteral("oft"));
        grid.save();

        QFile file(settingsFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        if (damage == "extra line")
            bytes += "3c\r\n";
        // Two bytes starting eight from the end are overwritten with letters that are not
        // hexadecimal digits.
        if (damage == "hex")
            bytes.replace(bytes.size() - 8, 2, "zz");
        // Everything before the first "\r\n1\r\n" is kept, which drops that line and all lines
        // after it.
        if (damage == "header only")
            bytes = bytes.left(bytes.indexOf("\r\n1\r\n"));
        // Truncate is needed so that the shorter header-only file does not keep its old tail.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
