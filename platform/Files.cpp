// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Files.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

QString localFile(const QString& name)
{
    return QStringLiteral("./") + name;
}

namespace {

// Empty while the files lie beside the executable.
QString& dataFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString programFolder()
{
    return (dataFolder().isEmpty() ? QCoreApplication::applicationDirPath() : dataFolder()) + QLatin1Char('/');
}

bool keepFilesIn(const QString& folder)
{
    const QString absolute = QDir(folder).absolutePath();
    if (!QDir::setCurrent(absolute))
        return false;
    dataFolder() = absolute;
    return true;
}

QString programFile(const QString& name)
{
    return dataFolder().isEmpty() ? name : QCoreApplication::applicationFilePath();
}

CurrentFolder::CurrentFolder(const QString& folder) : m_previous(QDir::currentPath())
{
    QDir::setCurrent(folder);
}

CurrentFolder::~CurrentFolder()
{
    QDir::setCurrent(m_previous);
}

QString FileCause::fromSystem(const QString& message)
{
    // Qt's own texts for the commonest causes, the C library's for the others.
    static const std::pair<QLatin1StringView, QStringView> causes[] = {
        {QLatin1StringView("Permission denied"), NoPermission},
        {QLatin1StringView("Operation not permitted"), NoPermission},
        {QLatin1StringView("No space left on device"), DiskFull},
        {QLatin1StringView("Disk quota exceeded"), u"der zugeteilte Speicherplatz ist aufgebraucht"},
        {QLatin1StringView("No such file or directory"), u"Datei oder Ordner nicht gefunden"},
        {QLatin1StringView("Read-only file system"), u"der Datenträger ist schreibgeschützt"},
        {QLatin1StringView("File name too long"), u"der Dateiname ist zu lang"},
        {QLatin1StringView("Is a directory"), u"das ist ein Ordner"},
        {QLatin1StringView("Not a directory"), u"ein Teil des Pfades ist kein Ordner"},
        {QLatin1StringView("Too many open files"), u"zu viele Dateien sind geöffnet"},
    };
    for (const auto& [system, german] : causes) {
        if (message.contains(system, Qt::CaseInsensitive))
            return german.toString();
    }
    return message;
}

QString FileCause::fromErrno(int error)
{
    if (error == EACCES || error == EPERM)
        return NoPermission.toString();
    if (error == ENOSPC)
        return DiskFull.toString();
    // The C library speaks the user's language: only its English texts are known.
    return fromSystem(QString::fromLocal8Bit(std::strerror(error)));
}

void requireRegularFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw FileError(path, FileCause::NotARegularFile.toString());
}

QByteArray readFile(const QString& path)
{
    requireRegularFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, FileCause::fromSystem(file.errorString()));
    const QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, FileCause::fromSystem(file.errorString()));
    return contents;
}

bool isReadOnly(const QString& path)
{
    const QFileInfo info(path);
    constexpr auto anyWriteBit = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !(info.permissions() & anyWriteBit) || !info.isWritable();
}

namespace {

// A replacing file would belong to whoever saves it.
bool replacingKeepsOwnership(const QFileInfo& file)
{
    return !file.exists() || (file.ownerId() == ::geteuid() && file.groupId() == ::getegid());
}

void writeInPlace(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FileError(path, FileCause::fromSystem(file.errorString()));
    if (file.write(contents) != contents.size() || !file.flush())
        throw FileError(path, FileCause::fromSystem(file.errorString()));
}

} // namespace

void saveFile(const QString& path, const QByteArray& contents)
{
    requireRegularFile(path);
    if (!replacingKeepsOwnership(QFileInfo(path))) {
        writeInPlace(path, contents);
        return;
    }
    // Written beside the target and put in its place only when complete; in place where the
    // folder takes no new file. QSaveFile carries the permissions over.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(path, FileCause::fromSystem(file.errorString()));
    // flush() reports a full disk, which commit() alone would not.
    if (file.write(contents) != contents.size() || !file.flush() || !file.commit())
        throw FileError(path, FileCause::fromSystem(file.errorString()));
}

void moveOver(const QString& source, const QString& target)
{
    // rename() replaces what stands at target; QFile::rename would refuse to.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return;
    throw FileError(target, FileCause::fromErrno(errno));
}
