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

// True when the file has no write permission bit or the user cannot write it (so that the
// check also holds for root).
bool isReadOnly(const QString& path);

// Writes contents as the whole file. The file is replaced at once where its folder allows it;
// where only the file is writable, or the file belongs to another owner or group, it is
// written in place. Either way it keeps owner and permissions. Throws EInOutError.
void saveFile(const QString& path, const QByteArray& contents);
