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
        throw EInOutError(path, file.errorString());
    if (file.write(contents) != contents.size() || !file.flush())
        throw EInOutError(path, file.errorString());
}

} // namespace

void saveFile(const QString& path, const QByteArray& contents)
{
    if (!replacingKeepsOwnership(QFileInfo(path))) {
        writeInPlace(path, contents);
        return;
    }
    // Written beside the target and put in its place only when complete; in place where the
    // folder takes no new file. QSaveFile carries the permissions over.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw EInOutError(path, file.errorString());
    // flush() reports a full disk, which commit() alone would not.
    if (file.write(contents) != contents.size() || !file.flush() || !file.commit())
        throw EInOutError(path, file.errorString());
}
