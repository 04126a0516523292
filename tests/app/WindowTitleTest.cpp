// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop shows of the program's windows on a real X server: each title exactly as
// the program sets it, and the window class by which the desktop finds the menu entry.

#include "tests/packaging/Command.h"
#include "tests/packaging/XServer.h"
#include "tests/support/TempFolder.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <chrono>

namespace {

// The title and the class pair of the first window whose title starts with the given text, as
// xwininfo prints them: "Fehler": ("Quendorla" "Quendorla").
QString windowNamed(const QString& display, const QString& titleStart)
{
    const CommandResult tree = runCommand(QStringLiteral("xwininfo"),
                                          {QStringLiteral("-display"), display, QStringLiteral("-root"), QStringLiteral("-tree")});
    const QRegularExpression window(QStringLiteral("(\"%1[^\"]*\": \\([^)]*\\))").arg(QRegularExpression::escape(titleStart)));
    return window.match(tree.output).captured(1);
}

} // namespace

class WindowTitleTest : public QObject
{
    Q_OBJECT

private slots:
    // Started without a settings file, the program says so in an error box.
    void errorBoxIsTitledErrorAndBelongsToTheProgram()
    {
        XServer xServer;
        const QString display = xServer.display();
        QVERIFY2(!display.isEmpty(), qPrintable(xServer.errors()));
        TempFolder emptyFolder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setWorkingDirectory(emptyFolder.path());
        program.start(QStringLiteral(QUENDORLA_PROGRAM), QStringList());
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

        QString window;
        QDeadlineTimer deadline(std::chrono::seconds(30));
        while (window.isEmpty() && program.state() == QProcess::Running && !deadline.hasExpired()) {
            program.waitForFinished(200);
            window = windowNamed(display, QStringLiteral("Fehler"));
        }
        const QString output = QString::fromLocal8Bit(program.readAll());
        program.kill();
        program.waitForFinished();

        QVERIFY2(!window.isEmpty(), qPrintable(output));
        QCOMPARE(window, QStringLiteral("\"Fehler\": (\"Quendorla\" \"Quendorla\")"));
    }
};

QTEST_MAIN(WindowTitleTest)
#include "WindowTitleTest.moc"
