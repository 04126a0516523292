#pragma once

#include <QString>

// A file beside the program: what Windows writes as ".\" + name.
QString localFile(const QString& name);

// True when the file has no write permission bit or the user cannot write it (so that the
// check also holds for root).
bool isReadOnly(const QString& path);
