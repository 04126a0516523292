// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>

// m_mounted is true only when the folder exists and mount exits with 0; mount failing to start
// counts as not mounted.
SmallDisk::SmallDisk(const QString& folder, int kibibytes)
    : m_folder(folder),
      m_mounted(QDir().mkpath(folder)
                && QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                               QStringLiteral("size=%1k").arg(kibibytes), QStringLiteral("tmpfs"), folder})
                       == 0)
{
}

SmallDisk::~SmallDisk()
{
    // Unmounts only a mount this object made, never one that was already at the folder.
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {m_folder});
}

void SmallDisk::fill() const
{
    QFile file(ballast());
    // If the ballast cannot be opened, the disk is left unfilled without a sign.
    if (!file.open(QIODevice::WriteOnly))
        return;
    // Each 512-byte block is flushed at once, so a full disk shows up as a failed write or flush
    // right away instead of sitting in a buffer.
    while (file.write(QByteArray(512, 'x')) > 0 && file.flush()) {
    }
}

bool SmallDisk::makeRoom() const
{
    // False also when no ballast exists.
    return QFile::remove(ballast());
}

QString SmallDisk::ballast() const
{
    // Always the same name, so a second fill truncates and rewrites the same file.
    return QDir(m_folder).filePath(QStringLiteral("Ballast"));
}
