// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "XServer.h"

// -displayfd 1 makes Xvfb pick a free display itself and write its number to standard output; the
// constructor returns without waiting for that.
XServer::XServer()
{
    m_process.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                             QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                             QStringLiteral("tcp")});
}

XServer::~XServer()
{
    m_process.terminate();
    m_process.waitForFinished();
}

QString XServer::display()
{
    // waitForReadyRead(-1) waits without limit and returns false once the process has ended or
    // failed to start, which ends the loop.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(-1)) {
    }
    const QByteArray number = m_process.readLine().trimmed();
    // An output line "5" gives ":5"; an empty read gives an empty string.
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
}

QString XServer::errors()
{
    return m_process.errorString() + QLatin1Char('\n') + QString::fromLocal8Bit(m_process.readAllStandardError());
}
