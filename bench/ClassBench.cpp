// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole class starting Quendorla in the same minute on one school server: N copies of the
// program (30 unless told), launched at one moment, each as a pupil with a home of their own, on
// the X server of DISPLAY. Watched from outside, as the server sees them: when the windows are
// mapped and the intros over, the memory of all copies after the intros, and the CPU they take
// when idle and while a train arrives in every copy at once.
//   ClassBench [--copies N] [--program PATH]     (PATH: the quendorla on the PATH unless told)
#include "Timing.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// watchStart compares each newly mapped window's _NET_WM_NAME with this title to tell a copy's
// intro window from its main window.
constexpr auto IntroTitle = "Intro";
// The middle of the "S T A R T" button: with the first settings the first exercise counts
// blocks, and the train brings them.
constexpr QPoint StartButton(540, 296);
// Upper bound for each untilIdle wait, so a copy that never falls quiet cannot stall the run;
// StartDeadline bounds the whole of watchStart.
constexpr auto ArrivalDeadline = 60s;
constexpr auto StartDeadline = 120s;

// The steady clock's epoch is arbitrary, so only differences of these values mean anything, as in
// Class::sinceLaunch.
double monotonicMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The pid comes from fork. The window is the copy's first mapped window not titled IntroTitle, and
// it is the target of the Start click. Both times are milliseconds after Class released the gate.
struct Pupil
{
    pid_t pid = 0;
    xcb_window_t window = 0;
    std::optional<double> windowMapped; // milliseconds after the launch
    std::optional<double> introEnded;
};

// The X server, watched for the top-level windows the copies map and unmap.
class XServer
{
public:
    // A null display name makes xcb use DISPLAY. Selecting substructure notifications on the root
    // is what makes map and unmap events of top-level windows arrive at all. On a failed
    // connection the atoms stay 0 and connected() reports false.
    XServer()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_pidAtom = atom("_NET_WM_PID");
        m_nameAtom = atom("_NET_WM_NAME");
        m_utf8Atom = atom("UTF8_STRING");
        xcb_flush(m_connection);
    }
    ~XServer() { xcb_disconnect(m_connection); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool connected() const { return !xcb_connection_has_error(m_connection); }

    struct Change
    {
        xcb_window_t window;
        bool mapped;
    };

    // The next window mapped or unmapped on the root, or nothing when none came in time.
    std::optional<Change> nextChange(int timeoutMilliseconds)
    {
        // Queued events are drained first, and the socket is polled only when the queue is empty.
        // The timeout applies to each wait, not to the whole call, so a stream of unrelated events
        // can keep the call busy longer.
        for (;;) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
            if (!event) {
                pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
                if (poll(&descriptor, 1, timeoutMilliseconds) <= 0)
                    return std::nullopt;
                continue;
            }
            std::optional<Change> change;
            // Masking with 0x7f clears the bit X sets on events produced by SendEvent, so those
            // are recognised too.
            switch (event->response_type & 0x7f) {
            case XCB_MAP_NOTIFY:
                change = Change{reinterpret_cast<xcb_map_notify_event_t*>(event)->window, true};
                break;
            case XCB_UNMAP_NOTIFY:
                change = Change{reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window, false};
                break;
            default:
                break;
            }
            std::free(event);
            if (change)
                return change;
        }
    }

    // _NET_WM_PID must be exactly one 32-bit CARDINAL. Anything else yields 0, which pupilOf never
    // matches because the parent keeps no 0 pid.
    pid_t ownerOf(xcb_window_t window)
    {
        const QByteArray value = property(window, m_pidAtom, XCB_ATOM_CARDINAL);
        return value.size() == sizeof(uint32_t) ? static_cast<pid_t>(*reinterpret_cast<const uint32_t*>(value.constData())) : 0;
    }

    // The length argument of 256 in property() counts 32-bit units, so at most 1024 bytes of a
    // title are read.
    QString titleOf(xcb_window_t window) { return QString::fromUtf8(property(window, m_nameAtom, m_utf8Atom)); }

    // A left click at a point of the window, sent to the program that made it, as a pupil's
    // click arrives there; the pointer itself stays where it is.
    void click(xcb_window_t window, QPoint at)
    {
        // root_x and root_y of the event need root coordinates. If the window is already gone, the
        // reply is null and nothing is sent.
        xcb_translate_coordinates_reply_t* onRoot = xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, int16_t(at.x()), int16_t(at.y())), nullptr);
        if (!onRoot)
            return;
        // Press, then release. Only the release carries the button-1 mask in its state, because
        // the button is down while it is released.
        for (const uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
            xcb_button_press_event_t event{};
            event.response_type = type;
            event.detail = XCB_BUTTON_INDEX_1;
            event.root = m_root;
            event.event = window;
            event.child = XCB_NONE;
            event.root_x = onRoot->dst_x;
            event.root_y = onRoot->dst_y;
            event.event_x = int16_t(at.x());
            event.event_y = int16_t(at.y());
            event.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
            event.same_screen = 1;
            // With an empty event mask, X delivers a sent event to the client that created the
            // destination window, whatever that client has selected.
            xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        }
        std::free(onRoot);
        xcb_flush(m_connection);
    }

private:
    // Passing 0 for only_if_exists makes the server create the atom when it is missing.
    // XCB_ATOM_NONE is returned only when no reply came.
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 256), nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
    xcb_atom_t m_nameAtom = 0;
    xcb_atom_t m_utf8Atom = 0;
};

// The copies, each waiting behind one gate until all are made, so that they start at one moment.
// Ended when the class is.
class Class
{
public:
    // Each child blocks reading the gate until the parent closes its write end. Then read returns
    // 0 (end of file) in every child at once. If pipe2 fails, no copy is made and the pupil list
    // stays empty.
    Class(const QString& program, int copies, const QString& homes)
    {
        // Closed on exec: the programs do not inherit the gate.
        int gate[2];
        if (pipe2(gate, O_CLOEXEC) != 0)
            return;
        for (int i = 0; i < copies; ++i) {
            // Two digits, zero-padded: i = 0 gives pupil01 and i = 29 gives pupil30. output.txt is
            // written into this home.
            const QString home = QStringLiteral("%1/pupil%2").arg(homes).arg(i + 1, 2, 10, QLatin1Char('0'));
            const Launch launch(program, home);
            const pid_t pid = fork();
            if (pid == 0) {
                // The child must drop its own write end, or end of file would never reach it,
                // since a pipe reports end of file only when every write end is closed.
                close(gate[1]);
                char opened;
                // Loops only while read fails, for example when interrupted. Both end of file and
                // a byte end the wait.
                while (read(gate[0], &opened, 1) < 0) {
                }
                launch.exec();
            }
            m_pupils.push_back(Pupil{pid, 0, {}, {}});
        }
        // The launch time is taken before the last write end closes, so no child can start before
        // m_launched.
        close(gate[0]);
        m_launched = monotonicMilliseconds();
        close(gate[1]);
    }
    // All copies are signalled first and reaped afterwards, so they shut down in parallel and none
    // remains a zombie.
    ~Class()
    {
        for (const Pupil& pupil : m_pupils)
            kill(pupil.pid, SIGTERM);
        for (const Pupil& pupil : m_pupils)
            waitpid(pupil.pid, nullptr, 0);
    }
    Class(const Class&) = delete;
    Class& operator=(const Class&) = delete;

    std::vector<Pupil>& pupils() { return m_pupils; }
    double sinceLaunch() const { return monotonicMilliseconds() - m_launched; }

    Pupil* pupilOf(pid_t pid)
    {
        for (Pupil& pupil : m_pupils)
            if (pupil.pid == pid)
                return &pupil;
        return nullptr;
    }

private:
    // Everything a copy needs, made before the fork: after it only exec may run.
    class Launch
    {
    public:
        // The runtime folder gets mode 0700, the owner-only mode XDG_RUNTIME_DIR expects. Each
        // copy gets its own HOME and XDG folders. QT_QPA_PLATFORM is removed so every copy picks
        // Qt's default platform instead of an inherited one.
        Launch(const QString& program, const QString& home)
        {
            QDir().mkpath(home + QStringLiteral("/runtime"));
            QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("HOME"), home);
            environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
            environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
            m_program = QFile::encodeName(program).toStdString();
            m_output = QFile::encodeName(home + QStringLiteral("/output.txt")).toStdString();
            for (const QString& entry : environment.toStringList())
                m_environment.push_back(entry.toStdString());
            // The pointers point into the strings of m_environment, so they are taken only after
            // that vector is complete. Later growth could move those strings and leave the
            // pointers dangling.
            for (std::string& entry : m_environment)
                m_environmentPointers.push_back(entry.data());
            m_environmentPointers.push_back(nullptr);
        }

        // Runs only in the forked child. stdout and stderr both go to the pupil's output.txt. If
        // execve returns, _exit(127) ends the child without running the parent's exit handlers or
        // flushing its copied buffers.
        [[noreturn]] void exec() const
        {
            const int output = open(m_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
            char* const arguments[] = {const_cast<char*>(m_program.c_str()), nullptr};
            execve(m_program.c_str(), arguments, const_cast<char* const*>(m_environmentPointers.data()));
            _exit(127);
        }

    private:
        std::string m_program;
        std::string m_output;
        std::vector<std::string> m_environment;
        std::vector<char*> m_environmentPointers;
    };

    std::vector<Pupil> m_pupils;
    double m_launched = 0;
};

// Follows the windows until every copy has mapped its main window and ended its intro.
bool watchStart(Class& pupils, XServer& server)
{
    // Pairs each intro window with its pupil at map time. An unmap carries only the window id, so
    // it can be matched here even when the window's properties can no longer be read.
    std::vector<std::pair<xcb_window_t, Pupil*>> intros;
    const auto deadline = std::chrono::steady_clock::now() + StartDeadline;
    const auto started = [&] {
        return std::all_of(pupils.pupils().begin(), pupils.pupils().end(), [](const Pupil& pupil) { return pupil.introEnded.has_value(); });
    };
    // The deadline is checked only between waits of at most one second, so the loop can overrun
    // StartDeadline by about that much.
    while (!started()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        const std::optional<XServer::Change> change = server.nextChange(1000);
        if (!change)
            continue;
        const double now = pupils.sinceLaunch();
        // The first unmap of a pupil's intro window marks its intro as ended. Later unmaps of the
        // same window leave the time alone.
        if (!change->mapped) {
            for (const auto& [intro, pupil] : intros)
                if (intro == change->window && !pupil->introEnded)
                    pupil->introEnded = now;
            continue;
        }
        Pupil* pupil = pupils.pupilOf(server.ownerOf(change->window));
        // Windows of other programs, or windows without _NET_WM_PID, are skipped.
        if (!pupil)
            continue;
        if (server.titleOf(change->window) == QLatin1String(IntroTitle)) {
            intros.emplace_back(change->window, pupil);
        } else if (!pupil->windowMapped) {
            pupil->windowMapped = now;
            pupil->window = change->window;
        }
    }
    return true;
}

struct Memory
{
    qint64 rssKiB = 0;
    qint64 pssKiB = 0;
};

// smaps_rollup lines look like "Pss:   12345 kB". After simplified(), field 1 is the number in
// KiB. An unreadable file gives zeros.
Memory memoryOf(pid_t pid)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    Memory memory;
    if (!rollup.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == "Rss:")
            memory.rssKiB = fields[1].toLongLong();
        else if (fields[0] == "Pss:")
            memory.pssKiB = fields[1].toLongLong();
    }
    return memory;
}

// User and system time of a process so far, in clock ticks.
qint64 cpuTicksOf(pid_t pid)
{
    // The command name in parentheses may itself contain spaces or ')', so the split starts after
    // the last ')'; the +2 skips ") ". After that, fields[0] is field 3 (the state), so utime
    // (field 14) is fields[11] and stime (field 15) is fields[12].
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The fields after the name in parentheses, starting with the third: utime is the 14th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : 0;
}

qint64 cpuTicksOf(Class& pupils)
{
    qint64 ticks = 0;
    for (const Pupil& pupil : pupils.pupils())
        ticks += cpuTicksOf(pupil.pid);
    return ticks;
}

// Converts clock ticks to seconds: for example, 250 ticks at 100 ticks per second gives 2.5 s.
double seconds(qint64 ticks)
{
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Waits until a second passes in which no copy takes any CPU; returns the milliseconds that took.
double untilIdle(Class& pupils)
{
    // Samples the summed ticks every 50 ms. Each change restarts the quiet second. The returned
    // time runs to the last change seen, without the quiet second itself. Use shorter than one
    // tick between samples does not show.
    const auto begun = std::chrono::steady_clock::now();
    auto quietSince = begun;
    qint64 last = cpuTicksOf(pupils);
    while (std::chrono::steady_clock::now() - quietSince < 1s && std::chrono::steady_clock::now() - begun < ArrivalDeadline) {
        std::this_thread::sleep_for(50ms);
        const qint64 now = cpuTicksOf(pupils);
        if (now != last)
            quietSince = std::chrono::steady_clock::now();
        last = now;
    }
    return std::chrono::duration<double, std::milli>(quietSince - begun).count();
}

QString mebibytes(qint64 kibibytes)
{
    // For example, 1536 KiB becomes "1.5 MiB".
    return QString::number(static_cast<double>(kibibytes) / 1024.0, 'f', 1) + QStringLiteral(" MiB");
}

// The member pointer chooses which time to collect, in pupil order. It dereferences each optional
// without checking it.
std::vector<double> timesOf(const std::vector<Pupil>& pupils, std::optional<double> Pupil::*time)
{
    std::vector<double> times;
    for (const Pupil& pupil : pupils)
        times.push_back(*(pupil.*time));
    return times;
}

int runClass(const QString& program, int copies)
{
    QTextStream out(stdout);
    // The server connection and its root event selection exist before any copy is launched, so no
    // early map event can be missed.
    XServer server;
    if (!server.connected()) {
        QTextStream(stderr) << "ClassBench needs an X server: start it under xvfb-run.\n";
        return 1;
    }
    QTemporaryDir homes;
    // Declared after homes, so it is destroyed first: the copies are killed and reaped before the
    // temporary homes are removed.
    Class pupils(program, copies, homes.path());
    out << copies << " copies of " << program << ", each with a home of its own, started at one moment on "
        << qEnvironmentVariable("DISPLAY") << '\n';
    if (!watchStart(pupils, server)) {
        QTextStream(stderr) << "Not every copy mapped its window and ended its intro within "
                            << std::chrono::seconds(StartDeadline).count() << " s; the first copy's output is in "
                            << homes.path() << "/pupil01/output.txt.\n";
        // Keeps the homes, and with them each copy's output.txt, after a failed start.
        homes.setAutoRemove(false);
        return 1;
    }
    const std::vector<double> mapped = timesOf(pupils.pupils(), &Pupil::windowMapped);
    const std::vector<double> introsEnded = timesOf(pupils.pupils(), &Pupil::introEnded);
    out << QStringLiteral("main windows mapped after the launch: median %1 ms, last %2 ms\n")
               .arg(median(mapped), 0, 'f', 0)
               .arg(*std::max_element(mapped.begin(), mapped.end()), 0, 'f', 0);
    out << QStringLiteral("intros ended after the launch: median %1 s, last %2 s\n")
               .arg(median(introsEnded) / 1000, 0, 'f', 1)
               .arg(*std::max_element(introsEnded.begin(), introsEnded.end()) / 1000, 0, 'f', 1);

    // Memory is read only once all copies have taken no CPU for a second, so it reflects the
    // settled state after the intros.
    untilIdle(pupils);
    Memory together;
    for (const Pupil& pupil : pupils.pupils()) {
        const Memory memory = memoryOf(pupil.pid);
        together.pssKiB += memory.pssKiB;
        together.rssKiB += memory.rssKiB;
    }
    // Summed PSS shares pages among the copies that map them, so shared libraries count once over
    // the class; summed RSS counts them in every copy. The per-copy values use integer KiB
    // division.
    out << "memory after the intros: PSS " << mebibytes(together.pssKiB) << " together, " << mebibytes(together.pssKiB / copies)
        << " per copy; RSS " << mebibytes(together.rssKiB) << " together, " << mebibytes(together.rssKiB / copies) << " per copy\n";

    const qint64 idleStart = cpuTicksOf(pupils);
    std::this_thread::sleep_for(10s);
    out << QStringLiteral("CPU of all copies in 10 s idle: %1 s\n").arg(seconds(cpuTicksOf(pupils) - idleStart), 0, 'f', 2);

    const qint64 arrivalStart = cpuTicksOf(pupils);
    // Clicks every copy's main window at StartButton in one quick pass. The measurement then runs
    // until all copies are idle again.
    for (const Pupil& pupil : pupils.pupils())
        server.click(pupil.window, StartButton);
    const double arrival = untilIdle(pupils);
    out << QStringLiteral("CPU of all copies while a train arrives in each: %1 s in %2 s, until all are idle again\n")
               .arg(seconds(cpuTicksOf(pupils) - arrivalStart), 0, 'f', 2)
               .arg(arrival / 1000, 0, 'f', 1);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    // toInt gives 0 for a non-number, and the check below rejects that.
    parser.addOption({QStringLiteral("copies"), QStringLiteral("How many pupils start at once."), QStringLiteral("N"), QStringLiteral("30")});
    // findExecutable returns an empty string when quendorla is not on the PATH, and such a path
    // fails the isExecutable check below.
    parser.addOption({QStringLiteral("program"), QStringLiteral("The program to start."), QStringLiteral("PATH"),
                      QStandardPaths::findExecutable(QStringLiteral("quendorla"))});
    parser.addHelpOption();
    parser.process(app);
    const int copies = parser.value(QStringLiteral("copies")).toInt();
    const QString program = parser.value(QStringLiteral("program"));
    if (copies < 1 || !QFileInfo(program).isExecutable()) {
        QTextStream(stderr) << "ClassBench needs at least one copy and a program: install the package or name it with --program.\n";
        return 1;
    }
    return runClass(program, copies);
}
