// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QTemporaryDir>

// A fresh folder that is the current folder while the object lives, since the program names
// its files relative to the current folder.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();

    QString path(const QString& name = {}) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
