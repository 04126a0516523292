// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QTemporaryDir;

// Before the application is made: Qt's offscreen platform with one screen of the given pixels
// and no window frames, described in a file in folder. False when that file cannot be written.
bool useOffscreenScreen(QSize pixels, const QTemporaryDir& folder);
