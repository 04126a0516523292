// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A small file system of its own at a folder while the object lives, to fill as a real disk
// fills. Only root may mount one.
class SmallDisk
{
public:
    SmallDisk(const QString& folder, int kibibytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    // Takes what room is left with a file of ballast.
    void fill() const;
    // Gives that room back; false where the ballast cannot go.
    bool makeRoom() const;

private:
    QString ballast() const;

    QString m_folder;
    bool m_mounted;
};
