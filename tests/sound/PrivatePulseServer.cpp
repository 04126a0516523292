// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrivatePulseServer.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

namespace {

// Runs a pulseaudio process under its own runtime and home folder inside a temporary directory,
// and polls until it takes connections on a unix socket there. start() launches the process. It
// then loops every 50 ms until the socket file exists and a pactl query run with
// clientEnvironment() succeeds, or until the 10 s deadline passes. stop() terminates the process,
// then kills it if needed, and the destructor also calls it. clientEnvironment() points
// PULSE_SERVER and XDG_RUNTIME_DIR at the same folder that start() gives the server.
constexpr int startTimeoutMs = 10000;
constexpr int pollMs = 50;
constexpr int stopTimeoutMs = 5000;
// Each answers() call can block up to 3 s inside the 10 s wait, so a start attempt can last about
// 13 s in all.
constexpr int queryTimeoutMs = 3000;

} // namespace

PrivatePulseServer::~PrivatePulseServer()
{
    // stop() returns at once when nothing is running, so the process does not outlive the object
    // even if a test returns early.
    stop();
}

QProcessEnvironment PrivatePulseServer::clientEnvironment() const
{
    // Starts from the whole system environment and overrides only the two variables a PulseAudio
    // client uses to find its server.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), serverAddress());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    return environment;
}

QString PrivatePulseServer::start()
{
    if (!m_folder.isValid())
        return QStringLiteral("no temporary folder for the sound server");

    // Its own runtime and home folder, so that it neither meets nor changes another server.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PULSE_SERVER"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    environment.insert(QStringLiteral("HOME"), runtimeFolder());
    m_server.setProcessEnvironment(environment);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    // The server's log, sent to stderr by --log-target=stderr, lands in server.log in the
    // temporary folder; the early-exit message points there.
    m_server.setStandardErrorFile(m_folder.filePath(QStringLiteral("server.log")));
    // -n skips the default configuration, so only the two listed modules load: a null sink named
    // sinkName() and a native-protocol socket at socketPath() that accepts clients anonymously.
    // --exit-idle-time=-1 keeps the server alive while no client is connected.
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("--system=false"), QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                    QStringLiteral("--use-pid-file=false"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--log-target=stderr"),
                    QStringLiteral("--load=module-null-sink sink_name=") + sinkName(),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socketPath()});
    // This only proves that the executable launched; the server may still be loading its modules,
    // hence the poll that follows.
    if (!m_server.waitForStarted(startTimeoutMs))
        return QStringLiteral("pulseaudio cannot be started: ") + m_server.errorString();

    const QDeadlineTimer deadline(startTimeoutMs);
    while (!deadline.hasExpired()) {
        // A server that exits during the wait is reported at once instead of waiting out the
        // deadline.
        if (m_server.state() != QProcess::Running)
            return QStringLiteral("pulseaudio ended at once; see ") + m_folder.filePath(QStringLiteral("server.log"));
        // The cheap file check avoids running pactl while the socket is absent; only a successful
        // pactl info counts as ready.
        if (QFileInfo::exists(socketPath()) && answers())
            return {};
        QThread::msleep(pollMs);
    }
    // A server that runs but never answers is stopped, so a failed start leaves no process behind.
    stop();
    return QStringLiteral("pulseaudio did not take connections in time");
}

bool PrivatePulseServer::answers() const
{
    QProcess query;
    query.setProcessEnvironment(clientEnvironment());
    query.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    // Ready means pactl finished within 3 s with exit code 0; a crash, a timeout or a pactl that
    // fails to launch all count as not answering.
    return query.waitForFinished(queryTimeoutMs) && query.exitStatus() == QProcess::NormalExit
           && query.exitCode() == 0;
}

void PrivatePulseServer::stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // terminate() comes first, and kill() only if the process has not ended after 5 s; the second
    // wait bounds a stop to about 10 s.
    m_server.terminate();
    if (!m_server.waitForFinished(stopTimeoutMs)) {
        m_server.kill();
        m_server.waitForFinished(stopTimeoutMs);
    }
}
