// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct ClassOverview;

// One printable A4 page per pupil, for a parents' evening: the name, the chart and the page's
// text. False when the file cannot be written.
bool writePupilReports(const QString& path, const ClassOverview& overview);
