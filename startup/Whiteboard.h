// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

// The start for a whiteboard or a projector: every window of the program drawn larger by one
// factor, crisp, so that the main window fills the screen and the back of the class sees it.
namespace Whiteboard {

// The option of the menu entry's second action.
inline constexpr auto Option = "--vollbild";

bool requested(int argc, char** argv);

// The largest factor with which a window of the given size fits the screen.
qreal fittingScale(QSizeF screen, QSizeF window);

// The factor for the largest window and the space the screen offers windows: that window fits
// with the frame a window manager draws around it, which does not grow with the factor.
qreal scaleForScreen(QSize available, QSize largestWindow);

// Before the application is made: measures the primary screen and has Qt draw every window
// larger by the factor that fits the largest window to it, on top of any factor already
// asked for. Qt draws nothing smaller than its own size, so the product is never below 1; a
// window larger than the screen is shown smaller by its own means. Returns the factor this
// start adds.
qreal scaleEveryWindowToFit(int argc, char** argv, QSize largestWindow);

} // namespace Whiteboard
