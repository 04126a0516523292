// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPushButton;
class QWidget;

// The three pages of the information window with their texts and pictures: two columns of
// printed text, the left from 8 and the right from 344, parted by a sunken line at 336.
namespace InfoPages {

QWidget* general();
// replay: the button that shows the intro film again.
QWidget* crane(QPushButton*& replay);
QWidget* settings();

} // namespace InfoPages
