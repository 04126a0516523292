// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Turns a text stored with a keyed letter shift back into display text. The key is 13
// capital letters; the key position advances on every character, letters or not.
QString unscramble(const QString& text, const QString& key);
