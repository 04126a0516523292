// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Program.h"

#include "scene/Scene.h"
#include "scene/SceneObjects.h"

#include <QFrame>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

// The pupil at the shown main window: the mouse and the keyboard through Qt's whole input path.
struct Pupil
{
    explicit Pupil(Program& p) : program(p) {}

    QWindow* window() const { return program.window->windowHandle(); }
    QPoint inWindow(const QWidget* widget, QPoint at) const { return widget->mapTo(program.window.get(), at); }
    QPoint inScene(QPoint at) const { return inWindow(program.window->scene().objects().panel, at); }

    void click(const QString& button) const
    {
        const auto* target = program.find<QPushButton>(button);
        QTest::mouseClick(window(), Qt::LeftButton, {}, inWindow(target, target->rect().center()));
    }
    void type(const QString& text) const
    {
        for (const QChar key : text)
            QTest::keyClick(window(), key.toLatin1());
        QTest::keyClick(window(), Qt::Key_Return);
    }
    // Takes hold at from and lets go at to, both in the scene, by way of the middle.
    void drag(QPoint from, QPoint to) const
    {
        QTest::mouseMove(window(), inScene(from));
        QTest::mousePress(window(), Qt::LeftButton, {}, inScene(from));
        QTest::mouseMove(window(), inScene((from + to) / 2));
        QTest::mouseMove(window(), inScene(to));
        QTest::mouseRelease(window(), Qt::LeftButton, {}, inScene(to));
    }
    // Lets the program's own timers see the clock moved on.
    void waitFor(int ms) const
    {
        program.clock.advance(ms);
        QTest::qWait(3 * Scene::TickMs);
    }

    Program& program;
};
