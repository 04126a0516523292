// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/MouseWiring.h"

#include <QMouseEvent>
#include <QWidget>

void MouseWiring::watch(QWidget& object)
{
    object.setMouseTracking(true);
    object.installEventFilter(this);
    m_handlers.insert(&object, Handlers{});
}

void MouseWiring::connectReceiver(std::initializer_list<MouseHandler> handlers, SceneMouseReceiver* receiver)
{
    // The handler's enum value is the index. A later call overrides an earlier one, so the scene
    // wires every handler to the crane first and then the frog's handlers to the parade.
    for (MouseHandler handler : handlers)
        m_receivers[static_cast<std::size_t>(handler)] = receiver;
}

bool MouseWiring::eventFilter(QObject* watched, QEvent* event)
{
    // Objects that were never watched pass through untouched.
    const auto found = m_handlers.constFind(static_cast<const QWidget*>(watched));
    if (found == m_handlers.constEnd())
        return false;
    MouseHandler handler = MouseHandler::None;
    switch (event->type()) {
    case QEvent::MouseMove: handler = found->move; break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: handler = found->down; break;
    case QEvent::MouseButtonRelease: handler = found->up; break;
    // Any event other than a mouse move, press, double click or release passes through to normal
    // handling.
    default: return false;
    }
    // The None slot also holds a receiver after the fill, hence the explicit check for None.
    SceneMouseReceiver* receiver = m_receivers[static_cast<std::size_t>(handler)];
    if (handler != MouseHandler::None && receiver) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        receiver->handle(handler, *static_cast<QWidget*>(watched), mouse->position().toPoint());
    }
    // Returning true even when no handler fires keeps the event from reaching the widgets below or
    // the panel.
    return true;
}
