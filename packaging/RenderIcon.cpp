// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the SVG icon as a square PNG of the given size, for desktops that want pixel icons:
// RenderIcon icon.svg size icon.png. The same SVG always gives the same bytes.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        errors << "Usage: RenderIcon icon.svg size icon.png\n";
        return 2;
    }
    bool ok = false;
    const int size = arguments.at(2).toInt(&ok);
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid() || !ok || size <= 0) {
        errors << "No icon of size " << arguments.at(2) << " from " << arguments.at(1) << '\n';
        return 1;
    }

    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(arguments.at(3), "PNG")) {
        errors << "Cannot write " << arguments.at(3) << '\n';
        return 1;
    }
    return 0;
}
