// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys as a real keyboard gives them, on a real X server: a key held down repeats, and what
// the pupil does while the program pauses waits in the window system's queue. A held key is
// one press, and nothing done during a pause is handled after it.

#include "Program.h"

#include "tests/packaging/XServer.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QtTest>

namespace {

// Only sums with 1-digit numbers, so a wrong answer is quickly typed.
void simpleSums(SettingsModel& model)
{
    for (PointRow& row : model.bars)
        row.points.fill(false);
    model.levelRow(3).points.fill(true);
    model.allowAddition[3] = true;
    model.allowSubtraction[3] = false;
    model.pointDeduction = true;
}

// Runs xdotool's commands against the X server and waits until the keys are let go.
bool keyboard(const QStringList& commands)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), commands);
    if (!xdotool.waitForStarted())
        return false;
    // The program handles the keys meanwhile.
    QDeadlineTimer deadline(20000);
    while (xdotool.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    return xdotool.state() == QProcess::NotRunning && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// Lets the program handle what the X server still holds for it.
void settle()
{
    for (int i = 0; i < 10; ++i)
        QTest::qWait(50);
}

} // namespace

class HeldKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_program = std::make_unique<Program>(Preset::SimpleExercises, simpleSums);
        // Pauses as long as the program's own, with the window system queueing meanwhile.
        m_program->clock.onWait = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
        m_program->startGame();
        m_program->window->show();
        m_program->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_program->window.get()));
        m_program->window->setScore(Score::fromValue(5));
        m_program->window->nextExercise();
        m_answer = m_program->find<QLineEdit>(QStringLiteral("answerField"));
        m_wrong = QString::number(m_program->window->exercise().solution.value() + 1);
        m_answer->setText(m_wrong);
    }
    void cleanup() { m_program.reset(); }

    // Two seconds of a key held down give some 30 repeats: one judgement, one pause, one
    // point lost.
    void aHeldKeyJudgesOnce_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("key");
        QTest::newRow("Enter in the answer field") << "answerField" << "Return";
        QTest::newRow("keypad Enter in the answer field") << "answerField" << "KP_Enter";
        QTest::newRow("Space on \"Fertig\"") << "doneButton" << "space";
        QTest::newRow("Enter on \"Fertig\"") << "doneButton" << "Return";
    }
    void aHeldKeyJudgesOnce()
    {
        QFETCH(QString, focus);
        QFETCH(QString, key);
        m_program->find<QWidget>(focus)->setFocus();
        QVERIFY(keyboard({QStringLiteral("keydown"), key, QStringLiteral("sleep"), QStringLiteral("2"), QStringLiteral("keyup"), key}));
        settle();
        QCOMPARE(m_program->clock.waits(), QList<int>{500});
        QCOMPARE(m_program->window->score().value(), 4);
    }

    // A digit typed during the pause after a wrong answer would replace the answer afterwards.
    void whatIsTypedDuringAPauseIsDropped()
    {
        m_answer->setFocus();
        QVERIFY(keyboard({QStringLiteral("key"), QStringLiteral("Return"), QStringLiteral("sleep"), QStringLiteral("0.2"),
                          QStringLiteral("type"), QStringLiteral("7")}));
        settle();
        QCOMPARE(m_program->clock.waits(), QList<int>{500});
        QCOMPARE(m_answer->text(), m_wrong);
        QVERIFY(m_program->shown(QStringLiteral("cross")));

        QVERIFY(keyboard({QStringLiteral("type"), QStringLiteral("7")}));
        settle();
        QCOMPARE(m_answer->text(), QStringLiteral("7"));
    }

private:
    std::unique_ptr<Program> m_program;
    QLineEdit* m_answer = nullptr;
    QString m_wrong;
};

int main(int argc, char** argv)
{
    XServer xServer;
    const QString display = xServer.display();
    if (display.isEmpty()) {
        qCritical("No X server: %s", qPrintable(xServer.errors()));
        return 1;
    }
    qputenv("DISPLAY", display.toLatin1());
    // No desktop bus: the one X would start keeps buffers that the leak check counts.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    HeldKeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HeldKeysTest.moc"
