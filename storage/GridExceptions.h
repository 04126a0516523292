// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Exceptions.h"

// The file ends within its four header lines.
class InvalidGridFileError : public Exception
{
public:
    InvalidGridFileError() : Exception(QStringLiteral("Invalid file. Program cannot read data")) {}
};

// The file holds more lines than the grid has cells.
class GridTooSmallError : public Exception
{
public:
    GridTooSmallError() : Exception(QStringLiteral("Grid too small. Could not load all data")) {}
};

// Sorting by a fixed column while sortByFixedColumn is off.
class FixedColumnSortError : public Exception
{
public:
    FixedColumnSortError()
        : Exception(QStringLiteral("You cannot sort by one of the fixed columns when the sortByFixedColumn "
                                   "property is set to false."))
    {
    }
};
