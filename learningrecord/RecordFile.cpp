// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learningrecord/RecordFile.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An open file descriptor, closed with the object; the lock goes with it.
class Descriptor
{
public:
    // Takes ownership of the descriptor. It may be negative after a failed open, and the
    // destructor then closes nothing.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Copying is deleted so that each descriptor, and the lock held on it, is closed exactly once.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

[[noreturn]] void fail(const QString& path)
{
    // Reads errno at once, so it must follow the failing system call directly, before anything
    // else can change errno.
    throw FileError(path, FileCause::fromErrno(errno));
}

QByteArray readAll(int fd, const QString& path)
{
    QByteArray bytes;
    char buffer[65536];
    // pread reads at an explicit offset, independent of the descriptor's position. It reads 64 KiB
    // at a time until a read returns zero bytes at the end of the file.
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0)
            fail(path);
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
        at += got;
    }
}

void writeAll(int fd, QByteArray bytes, const QString& path)
{
    // write may take fewer bytes than it is given. The loop removes what was written and writes
    // the rest: of 100 bytes, 60 written leaves 40 for the next call.
    while (!bytes.isEmpty()) {
        const ssize_t put = ::write(fd, bytes.constData(), std::size_t(bytes.size()));
        if (put < 0)
            fail(path);
        bytes.remove(0, put);
    }
}

// The file opened and locked as the record's own: a link is not followed, and a file of another
// owner or of another kind is refused. Reopened where the file was replaced before the lock.
std::unique_ptr<Descriptor> openLocked(const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    // Up to three tries, each of which opens, checks and locks. If after the lock the path names
    // another inode or device, the file was replaced in between and the lock guards nothing, so
    // the open is repeated.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // O_NOFOLLOW makes the open fail on a symbolic link. The mode 0600 applies only when
        // O_CREAT creates the file.
        auto fd = std::make_unique<Descriptor>(::open(name.constData(), flags | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd->get() < 0)
            fail(path);
        struct stat opened {};
        if (::fstat(fd->get(), &opened) != 0)
            fail(path);
        if (!S_ISREG(opened.st_mode))
            throw FileError(path, FileCause::NotARegularFile.toString());
        if (opened.st_uid != ::geteuid())
            throw FileError(path, QStringLiteral("die Datei gehört einem anderen Benutzer"));
        // flock blocks until the exclusive lock is free, so processes appending to the same file
        // take turns here.
        if (::flock(fd->get(), LOCK_EX) != 0)
            fail(path);
        struct stat named {};
        if (::stat(name.constData(), &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
            return fd;
    }
    throw FileError(path, QStringLiteral("die Datei wird gerade ersetzt"));
}

bool startsAsRecord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file counts as a record only when its first bytes are exactly the header, byte order mark
    // included.
    return file.read(RecordLine::header().size()) == RecordLine::header();
}

// The record's own file: the path itself, or beside a foreign one the first free or own
// "<name>-2.csv", "<name>-3.csv" …
QString ownFileAt(const QString& path)
{
    const QFileInfo wanted(path);
    QString candidate = path;
    // Stops at the first candidate that neither exists nor is a link, or that starts as a record.
    // If Lernverlauf.csv is foreign and Lernverlauf-2.csv is absent, the result is
    // Lernverlauf-2.csv.
    for (int n = 2; (QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink()) && !startsAsRecord(candidate); ++n)
        candidate = wanted.dir().filePath(QStringLiteral("%1-%2.%3").arg(wanted.completeBaseName()).arg(n).arg(wanted.suffix()));
    return candidate;
}

} // namespace

RecordFile::RecordFile(const QString& path, Readers readers) : m_path(ownFileAt(path)), m_readers(readers) {}

void RecordFile::append(const QByteArray& lines)
{
    const auto fd = openLocked(m_path, O_RDWR | O_APPEND | O_CREAT);
    struct stat opened {};
    if (::fstat(fd->get(), &opened) != 0)
        fail(m_path);
    QByteArray bytes;
    // Size zero means the file was just made or was emptied, so its permissions are set and the
    // header goes before the lines.
    if (opened.st_size == 0) {
        // Made now: its readers as the record wants them, whatever the umask says.
        if (::fchmod(fd->get(), m_readers == Readers::Owner ? 0600 : 0640) != 0)
            fail(m_path);
        bytes = RecordLine::header();
    } else {
        // The last byte shows whether the file ends in a whole line.
        char last = '\n';
        if (::pread(fd->get(), &last, 1, opened.st_size - 1) != 1)
            fail(m_path);
        // A line cut short stays alone on its line.
        if (last == '\r')
            bytes = "\n";
        else if (last != '\n')
            bytes = "\r\n";
    }
    // The repair of the line end, or the header, goes out with the lines in one write loop under
    // the lock, and O_APPEND puts each write at the current end.
    writeAll(fd->get(), bytes + lines, m_path);
}

void RecordFile::removeLinesBefore(const QDateTime& cutoff)
{
    removeLines([&](const QList<QByteArray>& lines) {
        QList<bool> kept;
        for (const QByteArray& line : lines) {
            const QDateTime time = RecordLine::timeOf(line);
            // A line without a readable time is kept, such as the header or a line cut short
            // before its time.
            kept.append(!time.isValid() || time >= cutoff);
        }
        return kept;
    });
}

int RecordFile::removeLines(const std::function<QList<bool>(const QList<QByteArray>& lines)>& keep)
{
    // A missing file has nothing to remove and is not created.
    if (!QFileInfo::exists(m_path))
        return 0;
    const auto fd = openLocked(m_path, O_RDONLY);
    const QByteArray all = readAll(fd->get(), m_path);
    QList<QByteArray> lines;
    // Splits after each '\n' and keeps the line end with its line; a last line without one is
    // taken as it is. For example, "a\r\nb" gives "a\r\n" and "b".
    for (qsizetype at = 0; at < all.size();) {
        const qsizetype end = all.indexOf('\n', at);
        const qsizetype next = end < 0 ? all.size() : end + 1;
        lines.append(all.mid(at, next - at));
        at = next;
    }
    const QList<bool> kept = keep(lines);
    QByteArray rest;
    int removed = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // value(i, true) keeps every line beyond the end of a shorter list from keep.
        if (kept.value(i, true))
            rest += lines[i];
        else
            ++removed;
    }
    // Nothing is rewritten when no line goes.
    if (removed == 0)
        return 0;
    // Written beside it and put in its place at once, under the lock that appenders wait for.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rest) != rest.size() || !file.commit())
        throw FileError(m_path, FileCause::fromSystem(file.errorString()));
    return removed;
}

QList<RecordLine> RecordFile::read(const QString& path)
{
    return readChecked(path).lines;
}

RecordFile::Reading RecordFile::readChecked(const QString& path)
{
    Reading reading;
    try {
        const QByteArray all = readFile(path);
        // Anything that does not begin with the header gives a fault and no lines.
        if (!all.startsWith(RecordLine::header())) {
            reading.fault = QStringLiteral("kein Lernverlauf dieses Formats");
            return reading;
        }
        // Splits on '\n' after the header, and fromCsv drops the '\r'. The empty piece after the
        // final line end is skipped, not counted as damaged.
        for (const QByteArray& line : all.mid(RecordLine::header().size()).split('\n')) {
            if (line.isEmpty())
                continue;
            if (const std::optional<RecordLine> record = RecordLine::fromCsv(line))
                reading.lines.append(*record);
            else
                ++reading.damagedLines;
        }
    } catch (const FileError& error) {
        reading.fault = error.cause();
    }
    return reading;
}
