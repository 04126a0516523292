// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a command line program left behind.
struct CommandResult
{
    bool ok; // started and ended with exit code 0
    QString output;
};

// Runs a program to its end. A missing program fails like a failing one: the scripts install
// each program the tests use.
CommandResult runCommand(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
