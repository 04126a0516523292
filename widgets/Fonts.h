// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// Point sizes of the original layout, as pixels (points x 4/3).
enum class FontSize { Pt8 = 11, Pt10 = 13, Pt18 = 24, Pt24 = 32 };

// "MS Sans Serif" and "Arial" become Liberation Sans.
inline QFont uiFont(FontSize size, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(size));
    font.setBold(bold);
    return font;
}
