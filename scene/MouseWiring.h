// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>

#include <array>
#include <cstddef>
#include <initializer_list>

class QWidget;

// The scene's mouse handlers by name. Each scene object has at most one per event kind, and
// the scene changes them as an exercise goes on.
enum class MouseHandler {
    None,
    IgnoreMove,
    BlockHover,
    RopeHover,
    PanelHover,
    HandleDrag,
    HandlePress,
    HandleRelease,
    GreenFrogPress,
    GreenFrogDrag,
    GreenFrogRelease,
};
inline constexpr std::size_t MouseHandlerCount = static_cast<std::size_t>(MouseHandler::GreenFrogRelease) + 1;

// Whoever carries out the handlers: the crane, and the goal parade for the green frog.
class SceneMouseReceiver
{
public:
    virtual ~SceneMouseReceiver() = default;
    // pos is relative to sender, as the handlers expect.
    virtual void handle(MouseHandler handler, QWidget& sender, QPoint pos) = 0;
};

// Which handler each scene object has for moves, presses and releases, and the delivery of
// its mouse events to the receiver. An object's events never reach the objects below it or
// the panel, even without a handler.
class MouseWiring : public QObject
{
    Q_OBJECT

public:
    struct Handlers
    {
        MouseHandler move = MouseHandler::None;
        MouseHandler down = MouseHandler::None;
        MouseHandler up = MouseHandler::None;
    };

    // Starts watching the object's mouse events; it gets its handlers through the setters.
    void watch(QWidget& object);
    void setMove(QWidget& object, MouseHandler handler) { m_handlers[&object].move = handler; }
    void setDown(QWidget& object, MouseHandler handler) { m_handlers[&object].down = handler; }
    void setUp(QWidget& object, MouseHandler handler) { m_handlers[&object].up = handler; }
    Handlers handlers(const QWidget& object) const { return m_handlers.value(&object); }

    // Every handler goes to the receiver; nothing is delivered while it is null.
    void connectReceiver(SceneMouseReceiver* receiver) { m_receivers.fill(receiver); }
    // These handlers go to the receiver instead.
    void connectReceiver(std::initializer_list<MouseHandler> handlers, SceneMouseReceiver* receiver);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QWidget*, Handlers> m_handlers;
    std::array<SceneMouseReceiver*, MouseHandlerCount> m_receivers{};
};
