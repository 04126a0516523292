// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include <QProcess>

// Runs with the given environment and waits with no time limit; merged channels put standard error
// into output as well. If waitForFinished fails, as when the program cannot start, output names
// the program and Qt's error. A crash or a nonzero exit code also gives ok false, with the output
// kept.
CommandResult runCommand(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(-1))
        return {false, program + QStringLiteral(": ") + process.errorString()};
    const QString output = QString::fromUtf8(process.readAll());
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output};
}
