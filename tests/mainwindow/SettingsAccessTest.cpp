// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include "mainwindow/ModalWindows.h"
#include "settingsdialog/PasswordDialog.h"
#include "settingsdialog/SettingsDialog.h"
#include "widgets/QtDialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Stands in for the modal showing: the window is shown, the teacher's steps for it run, and
// what exec() would return comes back.
using Steps = std::function<void(QDialog&)>;

// This replaces the program's modal hook. Each dialog starts as Rejected and is shown, the steps
// registered under its objectName run, and a dialog still open afterwards is closed. The result is
// returned the way exec() would return it, so only a step that accepts the dialog gives Accepted.
// The steps are copied into the lambda, so the map passed in may be a temporary.
void answerModals(Program& program, const QMap<QString, Steps>& steps)
{
    program.dialogs.onModal = [steps](QDialog& dialog) {
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        if (const auto step = steps.find(dialog.objectName()); step != steps.end())
            (*step)(dialog);
        if (dialog.isVisible())
            dialog.close();
        return dialog.result();
    };
}

// Finds the child by objectName. The result is null when no child of that name and type exists.
template<typename T = QWidget>
T* child(QDialog& dialog, const char* name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

void enterPassword(QDialog& dialog, const QString& password)
{
    QTest::keyClicks(child<QLineEdit>(dialog, "passwordField"), password);
    QTest::keyClick(child<QLineEdit>(dialog, "passwordField"), Qt::Key_Return);
}

// The teacher at the real modal windows: each window's steps run when it comes up.
class Teacher : public QObject
{
public:
    // Real modal windows block inside exec(), so a 20 ms timer is polled from the nested event
    // loop instead. m_current keeps a window's steps from running again on every tick while it
    // stays open. seen records the order in which windows came up.
    explicit Teacher(QMap<QString, Steps> steps) : m_steps(std::move(steps))
    {
        connect(&m_poll, &QTimer::timeout, this, &Teacher::answer);
        m_poll.start(20);
    }

    QStringList seen;

private:
    void answer()
    {
        // A modal widget that is not a QDialog casts to null and is ignored.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_current)
            return;
        m_current = dialog;
        seen << dialog->objectName();
        if (const auto step = m_steps.find(dialog->objectName()); step != m_steps.end())
            (*step)(*dialog);
    }

    QMap<QString, Steps> m_steps;
    QDialog* m_current = nullptr;
    QTimer m_poll;
};

// A click through the window, where the platform delivers it.
void click(QWidget* widget, QPoint inside)
{
    // The widget-local point is mapped into window coordinates and sent through the window handle,
    // so Qt routes the click to whatever is drawn there.
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, inside));
}

// Used both to protect the program's settings and to build the model expected after saving.
void protect(SettingsModel& model)
{
    model.passwordProtected = true;
    model.password = QStringLiteral("Teich");
}

} // namespace

class SettingsAccessTest : public QObject
{
    Q_OBJECT

private slots:
    void bothSettingsButtonsOpenTheFirstPage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("in the large menu") << "settingsButton";
        QTest::newRow("in the small menu") << "smallSettingsButton";
    }
    void bothSettingsButtonsOpenTheFirstPage()
    {
        QFETCH(QString, button);
        Program program;
        program.startGame();
        // The intro's modal entry is cleared so that only what the button opens is compared.
        program.dialogs.modalDialogs.clear(); // the intro
        const int starts = program.settings.startCount;
        // The second tab is selected beforehand. The check for generalPage therefore shows that
        // opening the dialog resets it to the first page.
        program.window->windows().settingsDialog().findChild<QTabWidget*>()->setCurrentIndex(1);
        QString page;
        answerModals(program, {{"settingsDialog", [&](QDialog& dialog) {
                                    page = dialog.findChild<QTabWidget*>()->currentWidget()->objectName();
                                }}});

        program.find<QPushButton>(button)->click();

        QCOMPARE(program.dialogs.modalDialogs, QStringList{"settingsDialog"});
        QCOMPARE(page, QStringLiteral("generalPage"));
        // Starting after the settings closed must neither count a new start nor change the score.
        program.window->startAfterFirstExposure();
        QCOMPARE(program.settings.startCount, starts);
        QCOMPARE(program.window->score().value(), 0);
    }

    // The rows cover three cases. The right password opens both windows. A different letter case
    // is refused, with a message box. Cancel after typing the right password opens nothing more
    // and shows no box.
    void protectedSettingsOpenOnlyAfterThePassword_data()
    {
        QTest::addColumn<Steps>("answer");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("right password")
            << Steps([](QDialog& d) { enterPassword(d, QStringLiteral("Teich")); })
            << QStringList{"passwordDialog", "settingsDialog"} << QStringList{};
        QTest::newRow("letter case differs")
            << Steps([](QDialog& d) { enterPassword(d, QStringLiteral("TEICH")); })
            << QStringList{"passwordDialog"} << QStringList{"Das eingegebene Kennwort ist leider falsch!"};
        QTest::newRow("abbrechen")
            << Steps([](QDialog& d) {
                   QTest::keyClicks(child<QLineEdit>(d, "passwordField"), "Teich");
                   child<QPushButton>(d, "cancelButton")->click();
               })
            << QStringList{"passwordDialog"} << QStringList{};
    }
    void protectedSettingsOpenOnlyAfterThePassword()
    {
        QFETCH(Steps, answer);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, boxes);
        Program program(Preset::FirstAcquaintance, protect);
        program.startGame();
        program.dialogs.modalDialogs.clear(); // the intro
        // The sentinel tells "never shown" apart from "shown with an empty field".
        QString entryWhenShown = QStringLiteral("not shown");
        answerModals(program, {{"passwordDialog", [&](QDialog& d) {
                                    entryWhenShown = child<QLineEdit>(d, "passwordField")->text();
                                    answer(d);
                                }}});
        // What the last visitor left in the field is gone.
        QTest::keyClicks(child<QLineEdit>(program.window->windows().passwordDialog(), "passwordField"), "Tei");

        program.find<QPushButton>(QStringLiteral("settingsButton"))->click();

        QCOMPARE(entryWhenShown, QString());
        QCOMPARE(program.dialogs.modalDialogs, opened);
        QCOMPARE(program.dialogs.texts(), boxes);
    }

    // The first click opens the settings directly because nothing is protected yet. The step ticks
    // protection, sets matching password and confirmation, and saves. The second click must then
    // ask for the new password before the settings.
    void newPasswordIsAskedForNextTime()
    {
        Program program;
        program.startGame();
        answerModals(program, {{"settingsDialog", [](QDialog& d) {
                                    child<QCheckBox>(d, "protectionBox")->click();
                                    QTest::keyClicks(child<QLineEdit>(d, "passwordField"), "Kroete");
                                    QTest::keyClicks(child<QLineEdit>(d, "confirmationField"), "Kroete");
                                    QTest::mouseClick(child(d, "saveAndCloseButton"), Qt::LeftButton);
                                }},
                               {"passwordDialog", [](QDialog& d) { enterPassword(d, QStringLiteral("Kroete")); }}});
        program.find<QPushButton>(QStringLiteral("settingsButton"))->click();
        QVERIFY(program.settings.passwordProtected);

        program.dialogs.modalDialogs.clear();
        program.find<QPushButton>(QStringLiteral("settingsButton"))->click();

        QCOMPARE(program.dialogs.modalDialogs, QStringList({"passwordDialog", "settingsDialog"}));
        QVERIFY(program.dialogs.boxes.isEmpty());
    }

    // The real dialogs replace the fakes, while the rest of the program's parts are shared. The
    // Teacher lives in an inner block, so its timer is gone before the saved file is checked.
    void teacherOpensTheRealWindowsWithTheMouse()
    {
        Program program(Preset::FirstAcquaintance, protect);
        QVERIFY(program.start());
        QtDialogs real;
        MainWindow mainWindow({program.settings, program.file, real, program.clock, program.sound, program.record});
        real.setParent(&mainWindow);
        {
            Teacher teacher({{"introWindow", [](QDialog& d) { click(child(d, "endButton"), {10, 10}); }},
                             {"passwordDialog", [](QDialog& d) { enterPassword(d, QStringLiteral("Teich")); }},
                             {"settingsDialog", [](QDialog& d) {
                                  click(child(d, "presetButton2"), {30, 10});
                                  click(child(d, "saveAndCloseButton"), {30, 10});
                              }}});
            mainWindow.show(); // its first activation shows the intro
            QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
            click(mainWindow.findChild<QPushButton*>(QStringLiteral("settingsButton")), {20, 20});
            QCOMPARE(teacher.seen, QStringList({"introWindow", "passwordDialog", "settingsDialog"}));
        }
        // The expected model is the SimpleExercises preset, chosen by presetButton2, together with
        // the protection. startCount is copied because start() changed it. A fresh SettingsFile
        // with quiet dialogs reads back what was saved.
        SettingsModel expected;
        applyPreset(expected, Preset::SimpleExercises);
        protect(expected);
        expected.startCount = program.settings.startCount;
        SettingsModel saved;
        FakeDialogs quiet;
        QVERIFY(SettingsFile(saved, quiet).loadSettings());
        QVERIFY(saved == expected);
    }

    // The exercise already on screen keeps level 1 after the settings change. Each of the next 20
    // exercises must come from level 2 or 3.
    void changedSettingsTakeEffectWithTheNextExercise()
    {
        Program program; // at point 1 only level 1
        program.startGame();
        program.find<QPushButton>(QStringLiteral("nextButton"))->click();
        QCOMPARE(program.window->exercise().level, 1);
        answerModals(program, {{"settingsDialog", [](QDialog& d) {
                                    // "allgemeine Rechenübungen": levels 2 and 3 at point 1.
                                    static_cast<SettingsDialog&>(d).applyGeneralExercises();
                                    QTest::mouseClick(child(d, "saveAndCloseButton"), Qt::LeftButton);
                                }}});

        program.find<QPushButton>(QStringLiteral("settingsButton"))->click();
        QCOMPARE(program.window->exercise().level, 1);

        for (int exercise = 0; exercise < 20; ++exercise) {
            program.window->nextExercise();
            QVERIFY2(program.window->exercise().level == 2 || program.window->exercise().level == 3,
                     qPrintable(QString::number(program.window->exercise().level)));
        }
    }
};

QTEST_MAIN(SettingsAccessTest)

#include "SettingsAccessTest.moc"
