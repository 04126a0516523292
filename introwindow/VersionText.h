// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QDateTime;

// The intro's small version label: "1.0." + the program file's last change as ddmmyyyy +
// "." + the number of earlier starts, e.g. 1.0.24032005.17.
namespace VersionText {

// The program file in the working folder ("Quendorla.exe" on Windows); the installed
// executable where the program keeps its files in the user's data folder.
inline constexpr auto ProgramFile = "Quendorla";

QString format(const QDateTime& lastChange, int earlierStarts);
// "(Quendorla)" when the file cannot be opened for reading.
QString ofProgramFile(const QString& fileName, int earlierStarts);

} // namespace VersionText
