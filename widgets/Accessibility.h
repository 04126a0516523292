// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// A painted widget that acts as a button shows itself to screen readers and switch-access
// tools as a button with the given name, whose press action clicks it as the left mouse
// button does.
void presentAsButton(QWidget& widget, const QString& name);
// A widget whose pieces show one text together, such as digits and signs drawn apart, shows
// itself to screen readers as one label with its accessible name as the text, without the pieces.
void presentAsText(QWidget& widget);
