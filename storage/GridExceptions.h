// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Exceptions.h"

// The file ends within its four header lines.
class EInvalidFile : public Exception
{
public:
    EInvalidFile() : Exception(QStringLiteral("Invalid file. Program cannot read data")) {}
};

// The file holds more lines than the grid has cells.
class ETooSmallGrid : public Exception
{
public:
    ETooSmallGrid() : Exception(QStringLiteral("Grid too small. Could not load all data")) {}
};

// Sorting by a fixed column while SortByFixedCol is off.
class EWrongCol : public Exception
{
public:
    EWrongCol()
        : Exception(QStringLiteral("You cannot sort by one of the fixed columns when the SortByFixedCol "
                                   "property is set to false."))
    {
    }
};
