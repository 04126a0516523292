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

qreal scaleEveryWindowToFit(int argc, char** argv, QSize window)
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
            scale = fittingScale(screen->geometry().size(), window);
    }
    bool given = false;
    const qreal before = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    qputenv("QT_SCALE_FACTOR", QByteArray::number((given && before > 0 ? before : 1) * scale, 'g', 6));
    return scale;
}

} // namespace Whiteboard
