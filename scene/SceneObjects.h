// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/BlockCounts.h"

#include <array>

class MouseWiring;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class PictureWidget;
class ShapeWidget;

// The scene panel with its fixed components and the objects made once at start. Qt's parents
// own the widgets; this keeps their names. Objects made later lie above those made earlier.
struct SceneObjects
{
    // Makes the panel as a child of window, then everything in it, and wires the handlers.
    SceneObjects(QWidget& window, MouseWiring& mouse);

    // The panel and button of the scene are window controls: above every drawn object.
    void keepControlsOnTop();

    QFrame* panel = nullptr;

    // Fixed components
    PictureWidget* wall = nullptr;
    PictureWidget* wagonTemplate = nullptr; // the wagon template, always hidden
    PictureWidget* locomotive = nullptr;
    PictureWidget* coupling = nullptr;
    ShapeWidget* craneBeam = nullptr;
    ShapeWidget* leftWheel = nullptr;
    ShapeWidget* rightWheel = nullptr;
    ShapeWidget* rope = nullptr;
    ShapeWidget* handle = nullptr;
    QLabel* caption = nullptr;
    QFrame* trafficLight = nullptr;
    ShapeWidget* redLamp = nullptr;
    ShapeWidget* yellowLamp = nullptr;
    ShapeWidget* greenLamp = nullptr;
    PictureWidget* yellowFrog = nullptr;
    PictureWidget* greenFrog = nullptr;
    std::array<PictureWidget*, 6> hearts{};       // hearts[0] is heart 1, the largest
    std::array<PictureWidget*, 6> frogChildren{}; // frogChildren[0] joins first
    QPushButton* quitButton = nullptr;

    // Objects made at start, in this order
    std::array<ShapeWidget*, 7> groundStripes{};
    std::array<ShapeWidget*, 201> railDots{};
    std::array<PictureWidget*, StackCount> wagons{};
    std::array<ShapeWidget*, StackCount> frames{};
    PerSide<std::array<ShapeWidget*, StackCount>> clamps{};
    PerSide<std::array<ShapeWidget*, BlocksPerSide>> blocks{};
    std::array<ShapeWidget*, StackCount> bases{};

    // Made objects: 7 + 201 + 10 + 10 + 20 + 200 + 10.
    static constexpr int MadeObjects = 458;
    static constexpr int TagBase = 1000; // block i carries 1000 + i in its tag
    static constexpr auto TagProperty = "Tag";

private:
    void makeFixedComponents(MouseWiring& mouse);
    void makeGoalComponents(MouseWiring& mouse);
    void makeObjects(MouseWiring& mouse);
    void bringToFront();
};
