// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeSoundOutput.h"

void FakeSoundOutput::play(const QString& fileName)
{
    played.append(fileName);
}
