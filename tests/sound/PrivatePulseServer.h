// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of the test's own with one null sink, so that real playback can be
// recorded on any machine, with or without a sound card, without touching the user's sound.
class PrivatePulseServer
{
public:
    PrivatePulseServer() = default;
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

    // Starts the server and waits until it takes connections; an empty text, or why not.
    QString start();
    // Stops the server this object started, by its process id.
    void stop();

    QString serverAddress() const { return QStringLiteral("unix:") + socketPath(); }
    QString runtimeFolder() const { return m_folder.path(); }
    static QString sinkName() { return QStringLiteral("quendorla_test_sink"); }
    static QString monitorName() { return sinkName() + QStringLiteral(".monitor"); }

    // The environment for a client process of this server.
    QProcessEnvironment clientEnvironment() const;

private:
    QString socketPath() const { return m_folder.filePath(QStringLiteral("native")); }
    bool answers() const;

    QTemporaryDir m_folder;
    QProcess m_server;
};
