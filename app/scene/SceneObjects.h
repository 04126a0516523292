// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/scene/BlockCounts.h"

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

    QFrame* PDarstellung = nullptr;

    // Fixed components
    PictureWidget* IMauer = nullptr;
    PictureWidget* Image8 = nullptr; // the wagon template, always hidden
    PictureWidget* IZugVorne = nullptr;
    PictureWidget* IKette = nullptr;
    ShapeWidget* SKran = nullptr;
    ShapeWidget* SKreis1 = nullptr;
    ShapeWidget* SKreis2 = nullptr;
    ShapeWidget* SSeil = nullptr;
    ShapeWidget* SPunkt = nullptr;
    QLabel* LDarstellung = nullptr;
    QFrame* PAmpel = nullptr;
    ShapeWidget* SAmpelRot = nullptr;
    ShapeWidget* SAmpelGelb = nullptr;
    ShapeWidget* SAmpelGruen = nullptr;
    PictureWidget* IFroschSchlussGelb = nullptr;
    PictureWidget* IFroschSchlussGruen = nullptr;
    std::array<PictureWidget*, 6> IHerz{};       // IHerz[0] is IHerz1, the largest
    std::array<PictureWidget*, 6> IFroschKind{}; // IFroschKind[0] is IFroschKind1
    QPushButton* BitBtn4 = nullptr;

    // Objects made at start, in this order
    std::array<ShapeWidget*, 7> Bodenstreifen{};
    std::array<ShapeWidget*, 201> Schienenpunkte{};
    std::array<PictureWidget*, StapelAnzahl> Waggons{};
    std::array<ShapeWidget*, StapelAnzahl> Rahmen{};
    PerSide<std::array<ShapeWidget*, StapelAnzahl>> Klammern{};
    PerSide<std::array<ShapeWidget*, KloetzeProSeite>> Kloetze{};
    std::array<ShapeWidget*, StapelAnzahl> Sockel{};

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
