// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// A file beside the program: what Windows writes as ".\" + name.
QString localFile(const QString& name);

// The folder of the program's executable, ending in a path separator; the data folder once
// the program keeps its files there.
QString programFolder();

// The packaged program keeps its files (settings, sounds, scores) apart from its executable,
// in the user's data folder: that folder becomes the current folder and the program folder.
// False when it cannot be entered; nothing changes then.
bool keepFilesIn(const QString& dataFolder);

// The program's executable as its version is dated: name in the working folder, which is the
// program folder; the running executable itself once the program keeps its files elsewhere.
QString programFile(const QString& name);

// Makes folder the current folder while it lives, as the program names its files relative to
// the current folder; the previous one comes back afterwards.
class CurrentFolder
{
public:
    explicit CurrentFolder(const QString& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString m_previous;
};

// Why a file operation failed, as a teacher reads it in a box.
namespace FileCause {

inline constexpr QStringView NoPermission = u"keine Berechtigung";
inline constexpr QStringView DiskFull = u"der Datenträger ist voll";
inline constexpr QStringView NotARegularFile = u"keine gewöhnliche Datei";

// The system's message in German for the common causes; any other as the system gave it.
QString fromSystem(const QString& message);
// The same for an error number of the C library.
QString fromErrno(int error);

} // namespace FileCause

// Throws FileError when path names something that is not a regular file (a folder, a pipe,
// a device): opening a pipe would block the program for good.
void requireRegularFile(const QString& path);

// The whole file. Throws FileError, also for what is not a regular file.
QByteArray readFile(const QString& path);

// True when the file has no write permission bit or the user cannot write it (so that the
// check also holds for root).
bool isReadOnly(const QString& path);

// Writes contents as the whole file. The file is replaced at once where its folder allows it;
// where only the file is writable, or the file belongs to another owner or group, it is
// written in place. Either way it keeps owner and permissions. Throws FileError, also for
// what is not a regular file.
void saveFile(const QString& path, const QByteArray& contents);

// Puts the file at source in target's place at once, over a read-only target too: only the
// folder's permission counts. Both must be in the same file system. Throws FileError.
void moveOver(const QString& source, const QString& target);
