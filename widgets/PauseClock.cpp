// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/PauseClock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// The keys that answer, click, grab or put down; the cursor keys and Backspace may repeat.
bool actsOnce(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Escape;
}

} // namespace

PauseClock::PauseClock(Clock& clock) : m_clock(clock)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void PauseClock::wait(int ms)
{
    m_clock.wait(ms);
    // The window system hands over what came meanwhile only now; its timers stay for later,
    // so that nothing moves on in the middle of the handler that paused.
    const QScopedValueRollback dropping(m_droppingInput, true);
    auto* dispatcher = QAbstractEventDispatcher::instance();
    while (dispatcher && dispatcher->processEvents(QEventLoop::X11ExcludeTimers)) {
    }
}

bool PauseClock::eventFilter(QObject* watched, QEvent* event)
{
    if (m_droppingInput && isInput(event->type()))
        return true;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->isAutoRepeat() && actsOnce(key->key()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
