// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control reaches screen readers and switch-access tools with a name, through Qt's
// accessibility interface as such a tool reads it.

#include "Program.h"

#include "infowindow/InfoWindow.h"
#include "mainwindow/ExercisePanel.h"
#include "introwindow/IntroWindow.h"
#include "settingsdialog/FlatButton.h"
#include "settingsdialog/PasswordDialog.h"
#include "settingsdialog/SettingsDialog.h"

#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Only these roles count as controls. Static texts and groupings are still walked through, but
// they are not counted and not required to have a name.
const QSet<QAccessible::Role> ControlRoles{QAccessible::Button,   QAccessible::CheckBox, QAccessible::RadioButton,
                                          QAccessible::EditableText, QAccessible::ComboBox, QAccessible::SpinBox,
                                          QAccessible::Slider,   QAccessible::PageTab};

// Collects the result of one walk. It holds the number of controls found and, for each unnamed
// one, its object name and class name, so a failing test lists exactly which widgets lack a name.
struct Controls
{
    int count = 0;
    QStringList unnamed;
};

// Walks depth first from node, testing each node before its children. Children of a control are
// walked too, so controls nested inside other controls are counted. A name that is only whitespace
// counts as missing, since a screen reader would announce nothing.
void collect(QAccessibleInterface* node, Controls& controls)
{
    if (ControlRoles.contains(node->role())) {
        ++controls.count;
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            controls.unnamed << QStringLiteral("%1 (%2)").arg(node->object()->objectName(),
                                                              QString::fromLatin1(node->object()->metaObject()->className()));
    }
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), controls);
}

// Starts the walk at the window's own interface. Controls that exist only as children of that
// window are reached, and separate top-level windows are not.
Controls controlsOf(QWidget* window)
{
    Controls controls;
    collect(QAccessible::queryAccessibleInterface(window), controls);
    return controls;
}

// Shorthand for the interface a screen reader would query for this widget.
QAccessibleInterface* accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// The names of every text below node, shown or hidden.
QStringList textsBelow(QAccessibleInterface* node)
{
    // Gathers texts in pre-order, so they appear in child order. The node's own name is left out,
    // and children of a static text are searched as well.
    QStringList texts;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child->role() == QAccessible::StaticText)
            texts << child->text(QAccessible::Name);
        texts << textsBelow(child);
    }
    return texts;
}

// Sets only the five fields the exercise tests vary. Every other field keeps its default, so the
// expected texts depend on these values alone.
ExerciseState exercise(int level, bool addition, int first, int second, std::optional<int> solution)
{
    ExerciseState state;
    state.level = level;
    state.addition = addition;
    state.first = first;
    state.second = second;
    state.solution = solution;
    return state;
}

// The program with every window it can open made, the scene too.
struct AllWindows
{
    // Starting the game and asking for the scene makes the scene's controls exist, so the
    // main-window row walks them too.
    AllWindows()
    {
        program.startGame();
        program.window->scene();
    }

    // Maps the test data's window names to widgets. Any other name, "mainWindow" included, falls
    // through to the main window.
    QWidget* window(const QString& name)
    {
        ModalWindows& windows = program.window->windows();
        if (name == QLatin1String("settingsDialog"))
            return &windows.settingsDialog();
        if (name == QLatin1String("passwordDialog"))
            return &windows.passwordDialog();
        if (name == QLatin1String("infoWindow"))
            return &windows.info();
        if (name == QLatin1String("introWindow"))
            return &windows.intro();
        return program.window.get();
    }

    // Each test builds its own AllWindows, so no window state carries over from one data row to
    // the next.
    Program program;
};

} // namespace

// This is needed so QTest can take ExerciseState as a column type in exerciseIsReadAsOneText_data.
Q_DECLARE_METATYPE(ExerciseState)

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("atLeast"); // so that a walk that misses the controls fails
        // These are lower bounds, not exact counts, so adding a control does not break the test,
        // but a walk that stops early does.
        QTest::newRow("main window with the scene") << QStringLiteral("mainWindow") << 13;
        QTest::newRow("settings") << QStringLiteral("settingsDialog") << 35;
        QTest::newRow("password") << QStringLiteral("passwordDialog") << 3;
        QTest::newRow("information") << QStringLiteral("infoWindow") << 6;
        QTest::newRow("intro") << QStringLiteral("introWindow") << 1;
    }

    void everyControlHasAName()
    {
        QFETCH(QString, window);
        QFETCH(int, atLeast);
        AllWindows all;
        const Controls controls = controlsOf(all.window(window));
        // The count is put in the failure message so a shortfall shows how many controls were
        // actually found.
        QVERIFY2(controls.count >= atLeast, qPrintable(QString::number(controls.count)));
        QVERIFY2(controls.unnamed.isEmpty(), qPrintable(controls.unnamed.join(QStringLiteral(", "))));
    }

    void fieldsAreNamedAfterWhatTheyTake_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        // Fields are looked up by object name within their own window. Both dialogs have a
        // "passwordField", and the settings ones are named after their visible labels, colon
        // included.
        QTest::newRow("the answer") << QStringLiteral("mainWindow") << QStringLiteral("answerField") << QStringLiteral("Ergebnis");
        QTest::newRow("the password to open the settings")
            << QStringLiteral("passwordDialog") << QStringLiteral("passwordField") << QStringLiteral("Kennwort");
        QTest::newRow("a new password, by its label")
            << QStringLiteral("settingsDialog") << QStringLiteral("passwordField") << QStringLiteral("Kennwort:");
        QTest::newRow("its confirmation, by its label")
            << QStringLiteral("settingsDialog") << QStringLiteral("confirmationField") << QStringLiteral("Bestätigung:");
    }

    void fieldsAreNamedAfterWhatTheyTake()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, name);
        AllWindows all;
        // A null result here, from a missing field name, would crash in the next line instead of
        // failing cleanly.
        QAccessibleInterface* node = accessible(all.window(window)->findChild<QWidget*>(field));
        QCOMPARE(node->role(), QAccessible::EditableText);
        QCOMPARE(node->text(QAccessible::Name), name);
    }

    // "S T A R T" is spaced out for the eye: screen readers say the word.
    void nextButtonIsNamedAfterItsWord_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<bool>("restarted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        // The button's shown text and its accessible name differ only in the spaced-out start
        // state.
        QTest::newRow("before the first exercise") << false << false << QStringLiteral("S T A R T") << QStringLiteral("Start");
        QTest::newRow("once an exercise is drawn") << true << false << QStringLiteral("Nächste Aufgabe")
                                                   << QStringLiteral("Nächste Aufgabe");
        QTest::newRow("in a new game") << true << true << QStringLiteral("S T A R T") << QStringLiteral("Start");
    }

    void nextButtonIsNamedAfterItsWord()
    {
        QFETCH(bool, drawn);
        QFETCH(bool, restarted);
        QFETCH(QString, text);
        QFETCH(QString, name);
        AllWindows all;
        // Clicking draws an exercise, and newGame returns the button to its start text. In the
        // third row both happen, in that order.
        auto* next = all.program.find<QPushButton>(QStringLiteral("nextButton"));
        if (drawn)
            next->click();
        if (restarted)
            all.program.window->newGame();
        // Checking the shown text first shows that the name is not simply copied from it.
        QCOMPARE(next->text(), text);
        QAccessibleInterface* node = accessible(next);
        QCOMPARE(node->role(), QAccessible::Button);
        QCOMPARE(node->text(QAccessible::Name), name);
    }

    // The exercise reaches screen readers as one text in words, not as digits and signs one by
    // one, the plus and minus drawn as pictures among them; once solved, with its solution.
    void exerciseIsReadAsOneText_data()
    {
        QTest::addColumn<ExerciseState>("shown");
        QTest::addColumn<QString>("posed");
        QTest::addColumn<QString>("solved");
        QTest::newRow("addition") << exercise(4, true, 24, 70, 94) << QStringLiteral("24 plus 70 gleich")
                                  << QStringLiteral("24 plus 70 gleich 94");
        QTest::newRow("subtraction") << exercise(5, false, 24, 7, 17) << QStringLiteral("24 minus 7 gleich")
                                     << QStringLiteral("24 minus 7 gleich 17");
        QTest::newRow("hundred, leading zeros") << exercise(6, false, 100, 8, 92) << QStringLiteral("100 minus 8 gleich")
                                                << QStringLiteral("100 minus 8 gleich 92");
        // Counting sets second to 0. Loading has no solution, so its solved text equals its posed
        // text: the train decides, not a typed number.
        QTest::newRow("counting") << exercise(1, false, 6, 0, 6) << QStringLiteral("Wie viele Klötze sind auf dem Zug?")
                                  << QStringLiteral("Wie viele Klötze sind auf dem Zug? 6");
        QTest::newRow("loading, judged by the train alone")
            << exercise(1, true, 0, 5, std::nullopt) << QStringLiteral("Lade mit dem Kran 5 Klötze auf den Zug!")
            << QStringLiteral("Lade mit dem Kran 5 Klötze auf den Zug!");
    }

    void exerciseIsReadAsOneText()
    {
        QFETCH(ExerciseState, shown);
        QFETCH(QString, posed);
        QFETCH(QString, solved);
        // A bare parent widget is enough here. The panel is tested without a Program.
        QWidget window;
        ExercisePanel panel(&window);
        QAccessibleInterface* node = accessible(&panel);
        panel.showExercise(shown);
        // Exactly one static text is expected below the panel, so separate digit or sign texts
        // would make the lists differ.
        QCOMPARE(textsBelow(node), QStringList{posed});
        QCOMPARE(accessible(panel.findChild<QWidget*>(QStringLiteral("answerField")))->text(QAccessible::Name),
                 QStringLiteral("Ergebnis"));
        // The same node is queried again, so the panel must update the text it already exposes.
        panel.showRight(shown);
        QCOMPARE(textsBelow(node), QStringList{solved});
    }

    // The settings' painted buttons are buttons to assistive technology, and pressing them
    // there does what a click does.
    void paintedButtonsPressLikeAClick()
    {
        AllWindows all;
        SettingsDialog& settings = all.program.window->windows().settingsDialog();
        auto* preset = settings.findChild<FlatButton*>(QStringLiteral("presetButton2"));
        QAccessibleInterface* node = accessible(preset);
        QCOMPARE(node->role(), QAccessible::Button);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("einfache Rechenübungen"));
        QSignalSpy clicked(preset, &FlatButton::clicked);
        // The press action has to be offered before it is used. Calling doAction alone would not
        // show that a tool can discover it.
        QVERIFY(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);

        // The dialog is shown first so that pressing the close button has something to hide. The
        // final check then proves the press acted like a click.
        settings.show();
        QAccessibleInterface* closing = accessible(settings.findChild<QWidget*>(QStringLiteral("saveAndCloseButton")));
        QCOMPARE(closing->role(), QAccessible::Button);
        QCOMPARE(closing->text(QAccessible::Name), QStringLiteral("Einstellungen speichern und beenden"));
        closing->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!settings.isVisible());
    }

    void pointBarsSayWhatTheirPointsSwitchOn()
    {
        AllWindows all;
        SettingsDialog& settings = all.program.window->windows().settingsDialog();
        QStringList names;
        // Several widgets share the object name "pointBar". const_cast is needed because
        // queryAccessibleInterface takes a non-const widget.
        for (const QWidget* bar : settings.findChildren<QWidget*>(QStringLiteral("pointBar")))
            names << accessible(const_cast<QWidget*>(bar))->text(QAccessible::Name);
        // Sorting makes the comparison independent of the order in which findChildren returns the
        // bars.
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("Punkte für Klötze auf dem Zug"), QStringLiteral("Punkte für Stufe 1"),
                                     QStringLiteral("Punkte für Stufe 2"), QStringLiteral("Punkte für Stufe 3"),
                                     QStringLiteral("Punkte für Stufe 4"), QStringLiteral("Punkte für Stufe 5"),
                                     QStringLiteral("Punkte für Stufe 6"), QStringLiteral("Punkte für den Kran"),
                                     QStringLiteral("Punkte für farbige Ziffern")}));
    }
};

// A full QApplication is used, unlike a GUI-less test main, because the test builds widgets.
QTEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
