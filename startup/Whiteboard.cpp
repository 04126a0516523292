// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/Whiteboard.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Whiteboard {

bool requested(int argc, char** argv)
{
    return std::any_of(argv + 1, argv + argc, [](const char* argument) { return std::strcmp(argument, Option) == 0; });
}

qreal fittingScale(QSizeF screen, QSizeF window)
{
    return std::min(screen.width() / window.width(), screen.height() / window.height());
}

qreal scaleForScreen(QSize available, QSize largestWindow)
{
    // Title bars are some 20 to 40 pixels high, more on screens a desktop draws larger.
    const int frameHeight = std::max(40, available.height() * 6 / 100);
    const int frameWidth = frameHeight / 4;
    return fittingScale(available - QSize(frameWidth, frameHeight), largestWindow);
}

qreal scaleEveryWindowToFit(int argc, char** argv, QSize largestWindow)
{
    // Qt reads its scale factor once, when the application is made: a first, short-lived
    // application measures the screen for the real one. It gets copies of the arguments, as
    // Qt takes out those it knows.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    qreal scale = 1;
    {
        QGuiApplication measure(count, arguments.data());
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            scale = scaleForScreen(screen->availableGeometry().size(), largestWindow);
    }
    bool given = false;
    const qreal before = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    const qreal asked = given && before > 0 ? before : 1;
    scale = std::max(scale, 1 / asked);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(asked * scale, 'g', 6));
    return scale;
}

} // namespace Whiteboard
