// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/SmallerView.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QScreen>

#include <algorithm>

namespace {

// What a window manager's title bar and borders take, at least, of the screen's space.
constexpr QSize FrameAllowance{8, 32};

} // namespace

SmallerView::SmallerView(QWidget& content, qreal scale, QWidget* parent) : QGraphicsView(parent), m_content(content)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    auto* scene = new QGraphicsScene(this);
    scene->addWidget(&content);
    setScene(scene);
    setTransform(QTransform::fromScale(scale, scale));
}

void SmallerView::release()
{
    // The view's stand-in for the content would take it along when the view goes.
    static_cast<QGraphicsProxyWidget*>(m_content.graphicsProxyWidget())->setWidget(nullptr);
}

void fitWindowToScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QSize space = screen->availableGeometry().size() - FrameAllowance;
    const QSize size = window.size();
    const qreal scale = std::min(qreal(space.width()) / size.width(), qreal(space.height()) / size.height());
    if (scale >= 1)
        return;
    // The content keeps what the window gave its children: colours and font.
    auto* content = new QWidget;
    content->setObjectName(window.objectName() + QStringLiteral("Content"));
    content->setFixedSize(size);
    content->setPalette(window.palette());
    content->setFont(window.font());
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const bool shown = !child->isHidden();
        child->setParent(content);
        child->setVisible(shown);
    }
    auto* view = new SmallerView(*content, scale, &window);
    view->setObjectName(QStringLiteral("smallerView"));
    const QSize smaller(qFloor(size.width() * scale), qFloor(size.height() * scale));
    window.setFixedSize(smaller);
    view->setGeometry(QRect(QPoint(0, 0), smaller));
}
