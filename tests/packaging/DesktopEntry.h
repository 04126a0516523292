#pragma once

#include <QMap>
#include <QString>

// The keys of a menu entry's [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString& path);
