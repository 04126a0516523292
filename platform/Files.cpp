#include "platform/Files.h"

#include <QFileInfo>

QString localFile(const QString& name)
{
    return QStringLiteral("./") + name;
}

bool isReadOnly(const QString& path)
{
    const QFileInfo info(path);
    constexpr auto anyWriteBit = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !(info.permissions() & anyWriteBit) || !info.isWritable();
}
