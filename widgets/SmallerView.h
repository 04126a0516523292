// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGraphicsView>

// Shows a widget of fixed size smaller than its own size, as a whole, clicks and keys passed on
// to it: Qt draws nothing below its own size, so a screen smaller than a window needs a view.
class SmallerView : public QGraphicsView
{
public:
    // Takes the parentless content in; it is drawn at scale.
    SmallerView(QWidget& content, qreal scale, QWidget* parent);

    qreal scale() const { return transform().m11(); }
    // Gives the content back, parentless and hidden, before the view goes.
    void release();

private:
    QWidget& m_content;
};

// A window of fixed size that does not fit the space its screen offers windows, with a title
// bar, is shown smaller, as a whole: its children move into a view. Call it once the window's
// children are made; a window that fits stays as it is.
void fitWindowToScreen(QWidget& window);
