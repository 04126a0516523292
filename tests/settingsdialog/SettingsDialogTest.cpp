// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/Presets.h"
#include "settings/SettingsFile.h"
#include "settingsdialog/FlatButton.h"
#include "settingsdialog/PointBar.h"
#include "settingsdialog/SettingsDialog.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// This is the settings file the tests write, delete and read back. The fatal-error text quotes
// this name.
const QString fileName = QStringLiteral("Quendorla.ini");

// These are the baseline settings: the FirstAcquaintance preset with sound on, no point deduction,
// no subtraction at level 6, and a start count of 12. Other tests toggle single boxes against this
// baseline.
SettingsModel teachersSettings()
{
    SettingsModel model;
    applyPreset(model, Preset::FirstAcquaintance);
    model.sound = true;
    model.pointDeduction = false;
    model.allowSubtraction[6] = false;
    model.startCount = 12;
    return model;
}

// Typed key by key, letters beyond ASCII too.
void type(QWidget* field, const QString& text)
{
    // The function sends one press and one release per QChar with Key_unknown and the character as
    // text, so letters outside ASCII such as "ü" arrive as typed text. A character outside the
    // Basic Multilingual Plane, like the emoji below, arrives as two separate surrogate events.
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

// What a later start reads from the file.
SettingsModel readBack()
{
    // The file is loaded into a fresh model with its own fake dialogs. Messages raised while
    // reading back therefore never land in a dialog's recorded boxes.
    SettingsModel model;
    FakeDialogs quiet;
    SettingsFile(model, quiet).loadSettings();
    return model;
}

// The dialog shown on a settings file the teacher saved before.
struct OpenDialog
{
    // An empty file is written first, then saved over with the given settings. The save uses a
    // copy because saveSettings works on a non-const model. Clearing boxes at the end discards any
    // messages from saving and showing, so each test only counts what its own steps raise.
    explicit OpenDialog(const SettingsModel& saved = teachersSettings())
    {
        writeBytes(fileName, {});
        SettingsModel copy = saved;
        SettingsFile(copy, dialogs).saveSettings();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        dialogs.boxes.clear();
    }

    template<typename T = QWidget>
    T* find(const char* name) const
    {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }
    QCheckBox* box(const char* name) const { return find<QCheckBox>(name); }
    // These are object names such as "additionBox2" to "additionBox6", built from the level
    // number.
    QCheckBox* additionBox(int level) const { return find<QCheckBox>(qPrintable(QStringLiteral("additionBox%1").arg(level))); }
    QCheckBox* subtractionBox(int level) const
    {
        return find<QCheckBox>(qPrintable(QStringLiteral("subtractionBox%1").arg(level)));
    }
    // Counting and loading for level 1, then addition and subtraction for each further level.
    QList<QCheckBox*> operationBoxes() const
    {
        // The list is counting and loading for level 1, followed by the addition and subtraction
        // box of each level from 2 to LevelCount, in that order.
        QList<QCheckBox*> boxes{box("countingBox"), box("loadingBox")};
        for (int level = 2; level <= LevelCount; ++level)
            boxes << additionBox(level) << subtractionBox(level);
        return boxes;
    }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    QWidget* page() const { return find<QTabWidget>("pages")->currentWidget(); }
    // The page widget is found by object name and made current in the "pages" tab widget.
    void showPage(const char* name) const { find<QTabWidget>("pages")->setCurrentWidget(find(name)); }
    bool confirmationRowShown() const
    {
        // The row counts as shown only if the field, its label and its hint are all visible.
        return edit("confirmationField")->isVisible() && find("confirmationLabel")->isVisible() && find("confirmationHint")->isVisible();
    }

    // Members are built in declaration order. The temporary folder comes first and is destroyed
    // last, and the file and dialog receive model and dialogs by reference.
    TempFolder folder;
    FakeDialogs dialogs;
    SettingsModel model;
    SettingsFile file{model, dialogs};
    SettingsDialog dialog{model, file, dialogs};
};

} // namespace

class SettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // The dialog loads through the SettingsFile passed to it. It returns true with the model equal
    // to what was saved, and once the file is deleted it returns false with a single fatal-error
    // box.
    void dialogLoadsThroughTheFileItIsGiven()
    {
        TempFolder folder;
        FakeDialogs dialogs;
        writeBytes(fileName, {});
        SettingsModel written = teachersSettings();
        SettingsFile(written, dialogs).saveSettings();
        SettingsModel model;
        SettingsFile settingsFile(model, dialogs);
        SettingsDialog dialog(model, settingsFile, dialogs);
        QVERIFY(dialog.loadSettings());
        QVERIFY(model == written);

        QVERIFY(QFile::remove(fileName));
        QVERIFY(!dialog.loadSettings());
        QCOMPARE(dialogs.texts(), QStringList{"Fataler Fehler: Einstellungs-Datei \"Quendorla.ini\" nicht gefunden!"});
    }

    // Each row pairs a change that leaves the settings inconsistent with the message expected when
    // closing. It also gives the page the dialog must switch to, and the widget that must hold
    // focus, where that is checked.
    void closingIsRefusedUntilEverythingIsConsistent_data()
    {
        using Change = std::function<void(OpenDialog&)>;
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("focus"); // empty: not checked

        QTest::newRow("protection without a password")
            << Change([](OpenDialog& d) { d.box("protectionBox")->click(); })
            << "Falsches Kennwort" << "Die Kennwort-Option ist aktiviert, aber es ist kein Kennwort eingegeben!"
            << "generalPage" << "passwordField";
        // The confirmation is compared case-sensitively, so "frosch" does not confirm "Frosch".
        QTest::newRow("confirmation differs in letter case")
            << Change([](OpenDialog& d) {
                   d.box("protectionBox")->click();
                   QTest::keyClicks(d.edit("passwordField"), "Frosch");
                   QTest::keyClicks(d.edit("confirmationField"), "frosch");
               })
            << "Tippfehler?" << "Die Bestätigung des Kennwortes stimmt nicht mit dem Kennwort überein!"
            << "generalPage" << "confirmationField";
        // Point 37 is index 36. It is cleared in every level row from FirstLevelRow up to BarCount
        // - 1, and the message names it 1-based.
        QTest::newRow("point 37 without a level")
            << Change([](OpenDialog& d) {
                   for (int row = FirstLevelRow; row < BarCount; ++row)
                       d.model.bars.at(std::size_t(row)).points[36] = false;
               })
            << "Fehler bei den Schwierigkeitsstufen" << "Für den 37. Punkt ist keine der Schwierigkeitsstufen aktiviert."
            << "levelsPage" << "";
        // Points 1 and 100 are both uncovered, but only one box appears, naming the lowest point.
        QTest::newRow("points 1 and 100 without a level: the first is reported")
            << Change([](OpenDialog& d) {
                   for (int row = FirstLevelRow; row < BarCount; ++row) {
                       d.model.bars.at(std::size_t(row)).points[0] = false;
                       d.model.bars.at(std::size_t(row)).points[99] = false;
                   }
               })
            << "Fehler bei den Schwierigkeitsstufen" << "Für den 1. Punkt ist keine der Schwierigkeitsstufen aktiviert."
            << "levelsPage" << "";
        // Both level 4 boxes start ticked under the baseline settings, as the test of steps taken
        // over confirms. Clicking each once leaves level 4 with no operation.
        QTest::newRow("level 4 without an operation")
            << Change([](OpenDialog& d) {
                   d.additionBox(4)->click();
                   d.subtractionBox(4)->click();
               })
            << "Fehler bei den Schwierigkeitsstufen" << "Bei Schwierigkeitsstufe 4 ist keine Rechenoperation aktiviert."
            << "levelsPage" << "";
        // This is the same fault for level 1, where the operations are the counting and loading
        // boxes.
        QTest::newRow("level 1 without an operation")
            << Change([](OpenDialog& d) {
                   d.box("countingBox")->click();
                   d.box("loadingBox")->click();
               })
            << "Fehler bei den Schwierigkeitsstufen" << "Bei Schwierigkeitsstufe 1 ist keine Rechenoperation aktiviert."
            << "levelsPage" << "";
    }
    void closingIsRefusedUntilEverythingIsConsistent()
    {
        QFETCH(std::function<void(OpenDialog&)>, change);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, page);
        QFETCH(QString, focus);
        OpenDialog d;
        const QByteArray before = readBytes(fileName);
        // The test starts on the other page, so the expected page proves that the dialog switches
        // to the page holding the fault.
        d.showPage(page == QLatin1String("generalPage") ? "levelsPage" : "generalPage");
        change(d);

        // A refused close keeps the dialog open and raises exactly one Plain box. It also leaves
        // the file byte for byte as it was.
        d.dialog.close();

        QVERIFY(d.dialog.isVisible());
        QCOMPARE(d.dialogs.boxes.size(), 1);
        QCOMPARE(d.dialogs.boxes[0].kind, MessageKind::Plain);
        QCOMPARE(d.dialogs.boxes[0].title, title);
        QCOMPARE(d.dialogs.boxes[0].text, text);
        QCOMPARE(d.page()->objectName(), page);
        if (!focus.isEmpty())
            QCOMPARE(d.dialog.focusWidget()->objectName(), focus);
        QCOMPARE(readBytes(fileName), before);
    }

    void everyWayOutRunsTheChecks_data()
    {
        using Close = std::function<void(OpenDialog&)>;
        QTest::addColumn<Close>("close");
        QTest::newRow("close box") << Close([](OpenDialog& d) { d.dialog.close(); });
        QTest::newRow("saveAndCloseButton") << Close([](OpenDialog& d) { QTest::mouseClick(d.find("saveAndCloseButton"), Qt::LeftButton); });
    }
    // Both ways out must hit the same password check first. Then protection is unticked again,
    // deduction is switched on (it is off in the baseline), and the close must succeed and write
    // deduction to the file.
    void everyWayOutRunsTheChecks()
    {
        QFETCH(std::function<void(OpenDialog&)>, close);
        OpenDialog d;
        d.box("protectionBox")->click();
        close(d);
        QVERIFY(d.dialog.isVisible());
        QCOMPARE(d.dialogs.texts(), QStringList{"Die Kennwort-Option ist aktiviert, aber es ist kein Kennwort eingegeben!"});

        d.box("protectionBox")->click();
        d.box("deductionBox")->click();
        close(d);
        QVERIFY(!d.dialog.isVisible());
        QVERIFY(readBack().pointDeduction);
    }

    // There is no cancel button: Escape must not save a preset clicked by mistake.
    void escapeNeitherClosesNorSaves_data()
    {
        // Each row presses a preset button with the mouse and then, optionally, moves focus
        // elsewhere before Escape is pressed.
        QTest::addColumn<QString>("focus");
        QTest::newRow("preset button pressed") << QString();
        QTest::newRow("in the password field") << QStringLiteral("passwordField");
        QTest::newRow("on a check box") << QStringLiteral("deductionBox");
    }
    void escapeNeitherClosesNorSaves()
    {
        QFETCH(QString, focus);
        OpenDialog d;
        const QByteArray before = readBytes(fileName);
        QWindow* window = d.dialog.windowHandle();
        const QPoint preset = d.find("presetButton3")->mapTo(&d.dialog, QPoint(20, 10));
        QTest::mousePress(window, Qt::LeftButton, {}, preset);
        QTest::mouseRelease(window, Qt::LeftButton, {}, preset);
        if (!focus.isEmpty())
            d.find(qPrintable(focus))->setFocus();

        // Escape must neither close the dialog nor raise a box. The unchanged file shows that
        // neither the preset click nor Escape wrote anything.
        QTest::keyClick(window, Qt::Key_Escape);

        QVERIFY(d.dialog.isVisible());
        QVERIFY(d.dialogs.boxes.isEmpty());
        QCOMPARE(readBytes(fileName), before);
    }

    // "Zählen von Klötzen" is the subtraction of level 1, "Beladen des Zugs" its addition.
    void levelOneBoxesKeepTheirOwnOperations()
    {
        // Level 1 is saved with addition off and subtraction on. The boxes are found by caption
        // rather than by name, which checks that the counting caption shows subtraction and the
        // loading caption shows addition. Clicking both and saving must swap the two flags in the
        // file.
        SettingsModel saved = teachersSettings();
        saved.allowAddition[1] = false;
        saved.allowSubtraction[1] = true;
        OpenDialog d(saved);
        QCheckBox* counting = nullptr;
        QCheckBox* loading = nullptr;
        for (QCheckBox* box : d.dialog.findChildren<QCheckBox*>()) {
            if (box->text() == QStringLiteral("Zählen von Klötzen"))
                counting = box;
            else if (box->text() == QStringLiteral("Beladen des Zugs"))
                loading = box;
        }
        QVERIFY(counting && loading);
        QVERIFY(counting->isChecked());
        QVERIFY(!loading->isChecked());

        counting->click();
        loading->click();
        QTest::mouseClick(d.find("saveAndCloseButton"), Qt::LeftButton);

        QVERIFY(!d.dialog.isVisible());
        const SettingsModel back = readBack();
        QVERIFY(back.allowAddition[1]);
        QVERIFY(!back.allowSubtraction[1]);
    }

    // Typing a password reveals the confirmation row with an empty field, and Return moves focus
    // into it. A mistyped confirmation at close empties the field again and keeps the row visible.
    void typoEmptiesTheConfirmationAndShowsItsRow()
    {
        OpenDialog d;
        d.box("protectionBox")->click();
        QTest::keyClicks(d.edit("passwordField"), "Frosch");
        QVERIFY(d.confirmationRowShown());
        QCOMPARE(d.edit("confirmationField")->text(), QString());
        QTest::keyClick(d.edit("passwordField"), Qt::Key_Return);
        QCOMPARE(d.dialog.focusWidget(), d.edit("confirmationField"));
        QTest::keyClicks(d.edit("confirmationField"), "Frosh");
        d.dialog.close();
        QCOMPARE(d.edit("confirmationField")->text(), QString());
        QVERIFY(d.edit("confirmationField")->isVisible() && d.find("confirmationLabel")->isVisible());
    }

    // The close is refused by the level 4 fault, yet the sound and deduction changes are already
    // in the model. The file still has sound on, because a refused close writes nothing.
    void stepsTakenOverBeforeAnOperationFaultStayInTheModel()
    {
        OpenDialog d;
        d.box("soundBox")->click(); // "Sound" off
        d.box("deductionBox")->click(); // "Punktabzug" on
        d.additionBox(4)->click();
        d.subtractionBox(4)->click();
        d.dialog.close();
        QVERIFY(d.dialog.isVisible());
        QVERIFY(!d.model.sound);
        QVERIFY(d.model.pointDeduction);
        QVERIFY(!d.model.allowAddition[4] && !d.model.allowSubtraction[4]);
        QVERIFY(readBack().sound);
    }

    // Every change is made against the baseline: sound off, deduction on, and protection on with
    // "Grün" in both fields, typed via type() because of the "ü". Level 6 subtraction goes on,
    // level 3 addition goes off, and bar 0 is cleared. The file must match the baseline with
    // exactly these changes, and a successful close hides the confirmation row.
    void closingSavesWhatTheDialogShows()
    {
        OpenDialog d;
        d.box("soundBox")->click();
        d.box("deductionBox")->click();
        d.box("protectionBox")->click();
        type(d.edit("passwordField"), QStringLiteral("Grün"));
        type(d.edit("confirmationField"), QStringLiteral("Grün"));
        d.subtractionBox(6)->click(); // level 6 "Subtrahieren" on
        d.additionBox(3)->click();  // level 3 "Addieren" off
        d.dialog.bar(0).clearAll();

        d.dialog.close();

        QVERIFY(!d.dialog.isVisible());
        QVERIFY(d.dialogs.boxes.isEmpty());
        SettingsModel expected = teachersSettings();
        expected.sound = false;
        expected.pointDeduction = true;
        expected.passwordProtected = true;
        expected.password = QStringLiteral("Grün");
        expected.allowSubtraction[6] = true;
        expected.allowAddition[3] = false;
        expected.bars[0] = PointRow{};
        QVERIFY(readBack() == expected);
        QVERIFY(!d.confirmationRowShown());
    }

    // Unticking protection hides the confirmation row and disables the password field and label.
    // Closing still succeeds and stores the new password "neu", read back from the file's grid,
    // while the protection flag is saved as off.
    void protectionOffHidesTheConfirmationAndStillSavesThePassword()
    {
        SettingsModel saved = teachersSettings();
        saved.passwordProtected = true;
        saved.password = QStringLiteral("alt");
        OpenDialog d(saved);
        QVERIFY(d.edit("passwordField")->isEnabled());
        d.edit("passwordField")->clear();
        QTest::keyClicks(d.edit("passwordField"), "neu");
        QVERIFY(d.confirmationRowShown());

        d.box("protectionBox")->click();

        QVERIFY(!d.confirmationRowShown());
        QVERIFY(!d.edit("passwordField")->isEnabled() && !d.find("passwordLabel")->isEnabled());
        d.dialog.close();
        QVERIFY(!d.dialog.isVisible());
        QVERIFY(!readBack().passwordProtected);
        SettingsModel model;
        FakeDialogs quiet;
        SettingsFile file(model, quiet);
        QVERIFY(file.loadSettings());
        QCOMPARE(file.grid().cell(1, 4), QStringLiteral("neu"));
    }

    // A preset rebuilds the model from the saved settings plus the preset. The unticked sound box
    // and the newly typed password were never taken over into the model, so both revert. Both
    // password fields show the saved "Teich", the row hides, and every operation box is ticked.
    void presetReplacesRowsAndOperationsAndShowsTheModel()
    {
        SettingsModel saved = teachersSettings();
        saved.passwordProtected = true;
        saved.password = QStringLiteral("Teich");
        OpenDialog d(saved);
        d.box("soundBox")->click(); // "Sound" unticked, not yet taken over
        d.edit("passwordField")->clear();
        QTest::keyClicks(d.edit("passwordField"), "anders");
        QVERIFY(d.confirmationRowShown());

        d.dialog.applySimpleExercises();

        SettingsModel expected = saved;
        applyPreset(expected, Preset::SimpleExercises);
        QVERIFY(d.model == expected);
        QVERIFY(d.model.levelRow(1) == PointRow{} && d.model.levelRow(6) == PointRow{});
        for (const QCheckBox* box : d.operationBoxes())
            QVERIFY2(box && box->isChecked(), box ? qPrintable(box->objectName()) : "missing");
        QVERIFY(d.box("soundBox")->isChecked());
        QCOMPARE(d.edit("passwordField")->text(), QStringLiteral("Teich"));
        QCOMPARE(d.edit("confirmationField")->text(), QStringLiteral("Teich"));
        QVERIFY(!d.confirmationRowShown());
    }

    // undoChanges reloads the file, which drops the cleared bar 4 and the unticked sound. Showing
    // the dialog again also reloads, picking up a file changed behind its back. Pixel x = 300 lies
    // in cell 60 of bar 0, which is now all on.
    void undoAndEveryShowingReloadTheFile()
    {
        OpenDialog d;
        const SettingsModel saved = teachersSettings();
        d.dialog.bar(4).clearAll();
        d.box("soundBox")->click();
        d.dialog.undoChanges();
        QVERIFY(d.model == saved);
        QVERIFY(d.box("soundBox")->isChecked());

        d.dialog.hide();
        SettingsModel changed = saved;
        changed.pointDeduction = true;
        changed.allowAddition[2] = false;
        changed.bars[0].points.fill(true);
        SettingsFile(changed, d.dialogs).saveSettings();
        d.dialog.show();
        QVERIFY(d.model == changed);
        QVERIFY(d.box("deductionBox")->isChecked());
        QVERIFY(!d.additionBox(2)->isChecked());
        QCOMPARE(d.dialog.bar(0).strip()->grab().toImage().pixelColor(300, 7), QColor(0, 0, 128));
    }

    void loadedFlagsShowInTheirBoxes()
    {
        // These loaded flags come straight from the baseline: sound on, deduction off, protection
        // off, so the password field is disabled and the confirmation row hidden.
        OpenDialog d; // level 6 allows addition only
        QVERIFY(d.additionBox(6)->isChecked());
        QVERIFY(!d.subtractionBox(6)->isChecked());
        QVERIFY(d.box("soundBox")->isChecked());
        QVERIFY(!d.box("deductionBox")->isChecked());
        QVERIFY(!d.box("protectionBox")->isChecked());
        QVERIFY(!d.edit("passwordField")->isEnabled());
        QVERIFY(!d.confirmationRowShown());
    }

    void passwordTakesOnlyWhatTheFileCanHold()
    {
        // The field keeps only characters the file can store. Of "aä€ğ😀ß", the "ğ" and both halves
        // of the emoji are dropped, and four characters and four asterisks remain.
        OpenDialog d;
        d.box("protectionBox")->click();
        type(d.edit("passwordField"), QStringLiteral("aä€ğ😀ß"));
        QCOMPARE(d.edit("passwordField")->text(), QStringLiteral("aä€ß"));
        QCOMPARE(d.edit("passwordField")->displayText(), QStringLiteral("****"));
    }

    void everyControlCarriesItsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const QList<std::pair<const char*, const char*>> texts{
            {"soundBox", "Sound"},
            {"deductionBox", "Punktabzug bei falschem Ergebnis"},
            {"protectionBox", "Bereich \"Einstellungen\" durch ein Kennwort schützen"},
            {"countingBox", "Zählen von Klötzen"},
            {"loadingBox", "Beladen des Zugs"},
            {"additionBox2", "Addieren"},
            {"subtractionBox2", "Subtrahieren"},
            {"additionBox6", "Addieren"},
            {"subtractionBox6", "Subtrahieren"},
            {"passwordLabel", "Kennwort:"},
            {"confirmationLabel", "Bestätigung:"},
            {"confirmationHint", "<== Hier bitte das Kennwort noch einmal eingeben!"},
            {"pointsHeading", "Punkte:"},
            {"pointsExplanation", "Für jede richtig gelöste Aufgabe gibt es einen Punkt. Der Punktestand wird durch die beiden "
                       "Frösche auf den Leitern angezeigt. "},
            {"pointsMaximum", "Es gibt maximal 100 Punkte."},
            {"saveAndCloseButton", "Einstellungen speichern und beenden"},
            {"presetButton1", "erstes Kennen lernen"},
            {"presetButton2", "einfache Rechenübungen"},
            {"presetButton3", "allgemeine Rechenübungen"},
            {"undoButton", "Änderungen rückgängig machen"},
        };
        for (const auto& [name, text] : texts)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text);
    }
    // FlatButton shows its text through caption(). Check boxes and labels are compared through
    // their "text" property.
    void everyControlCarriesItsText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        OpenDialog d;
        QObject* control = d.dialog.findChild<QObject*>(name);
        QVERIFY(control);
        if (auto* button = qobject_cast<FlatButton*>(control))
            QCOMPARE(button->caption(), text);
        else
            QCOMPARE(control->property("text").toString(), text);
    }

    // The test checks the window title, size and tab captions. Each bar must be parented to its
    // host widget "pointBarHostN" at (0, 0), and showFirstPage must return to the general page
    // from the levels page.
    void windowAndPagesAreAsTheTeacherKnowsThem()
    {
        OpenDialog d;
        QCOMPARE(d.dialog.windowTitle(), QStringLiteral("  Einstellungen für das Programm Quendorla"));
        QCOMPARE(d.dialog.size(), QSize(792, 575));
        auto* pages = d.find<QTabWidget>("pages");
        QCOMPARE(pages->tabText(0), QStringLiteral("Allgemeine Einstellungen"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Schwierigkeitsstufen"));
        for (int bar = 0; bar < BarCount; ++bar) {
            QWidget* host = d.find(qPrintable(QStringLiteral("pointBarHost%1").arg(bar)));
            QCOMPARE(d.dialog.bar(bar).parentWidget(), host);
            QCOMPARE(d.dialog.bar(bar).pos(), QPoint(0, 0));
        }
        d.showPage("levelsPage");
        d.dialog.showFirstPage();
        QCOMPARE(d.page()->objectName(), QStringLiteral("generalPage"));
    }

    // The teacher's whole visit with the mouse: a preset, a drag across a bar, and "Einstellungen speichern und beenden".
    void teacherWorksWithTheMouseAndTheFileReadsBackAsShown()
    {
        // This is a whole visit by mouse. Preset 3 applies GeneralExercises. The press at x = 303
        // hits cell 60 (point 61), and the move to x = 448 reaches cell 89 (point 90), so the free
        // function switchOnRange(61, 90) gives the expected row. Saving and closing must then
        // write exactly the model the dialog showed.
        OpenDialog d;
        QWindow* window = d.dialog.windowHandle();
        auto at = [&](QWidget* widget, QPoint inside) { return widget->mapTo(&d.dialog, inside); };
        auto click = [&](QWidget* widget, QPoint inside) {
            QTest::mousePress(window, Qt::LeftButton, {}, at(widget, inside));
            QTest::mouseRelease(window, Qt::LeftButton, {}, at(widget, inside));
        };

        click(d.find("presetButton3"), {20, 10});
        SettingsModel expected = teachersSettings();
        applyPreset(expected, Preset::GeneralExercises);
        QVERIFY(d.model == expected);

        // Coloured digits from point 61 to 90: press on cell 60, one move to cell 89.
        QWidget* strip = d.dialog.bar(0).strip();
        QTest::mousePress(window, Qt::LeftButton, {}, at(strip, {303, 7}));
        QTest::mouseMove(window, at(strip, {448, 7}));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(strip, {448, 7}));
        switchOnRange(expected.bars[0], 61, 90);
        QVERIFY(d.model.bars[0] == expected.bars[0]);

        click(d.find("saveAndCloseButton"), {40, 10});

        QVERIFY(!d.dialog.isVisible());
        QVERIFY(d.dialogs.boxes.isEmpty());
        QVERIFY(readBack() == expected);
    }
};

QTEST_MAIN(SettingsDialogTest)

#include "SettingsDialogTest.moc"
