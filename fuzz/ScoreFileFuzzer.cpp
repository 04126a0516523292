// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as a settings file and as a score file: every outcome must be a value or
// a failure for the general error box.
#include "platform/Exceptions.h"
#include "scores/UntrustedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

const QString& inputPath()
{
    static const QString path =
        QDir::temp().filePath(QStringLiteral("quendorla-fuzz-%1.qdp").arg(QCoreApplication::applicationPid()));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        QFile file(inputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    try {
        UntrustedFile::readAsSettings(inputPath());
    } catch (const Exception&) {
    }
    try {
        const auto score = UntrustedFile::readAsScore(inputPath());
        if (const auto* values = std::get_if<SavedScore>(&score)) {
            if (values->score < 0 || values->score > 99 || values->exercisesWorked < 0 || values->rightFirstTime < 0)
                std::abort();
        }
    } catch (const Exception&) {
    }
    return 0;
}
