// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OffscreenScreen.h"

#include <QFile>
#include <QTemporaryDir>

bool useOffscreenScreen(QSize pixels, const QTemporaryDir& folder)
{
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    QFile config(screens);
    if (!config.open(QIODevice::WriteOnly))
        return false;
    // 96 dpi and a dpr of 1.0 make logical pixels equal device pixels; %1 and %2 take the width
    // and height.
    config.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "screen", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})")
                     .arg(pixels.width())
                     .arg(pixels.height())
                     .toUtf8());
    // Qt reads this variable when the GUI application is made, so the call must come first and the
    // folder must still exist then.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toUtf8());
    return true;
}
