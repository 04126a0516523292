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
class TImage;
class TShape;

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
    TImage* IMauer = nullptr;
    TImage* Image8 = nullptr; // the wagon template, always hidden
    TImage* IZugVorne = nullptr;
    TImage* IKette = nullptr;
    TShape* SKran = nullptr;
    TShape* SKreis1 = nullptr;
    TShape* SKreis2 = nullptr;
    TShape* SSeil = nullptr;
    TShape* SPunkt = nullptr;
    QLabel* LDarstellung = nullptr;
    QFrame* PAmpel = nullptr;
    TShape* SAmpelRot = nullptr;
    TShape* SAmpelGelb = nullptr;
    TShape* SAmpelGruen = nullptr;
    TImage* IFroschSchlussGelb = nullptr;
    TImage* IFroschSchlussGruen = nullptr;
    std::array<TImage*, 6> IHerz{};       // IHerz[0] is IHerz1, the largest
    std::array<TImage*, 6> IFroschKind{}; // IFroschKind[0] is IFroschKind1
    QPushButton* BitBtn4 = nullptr;

    // Objects made at start, in this order
    std::array<TShape*, 7> Bodenstreifen{};
    std::array<TShape*, 201> Schienenpunkte{};
    std::array<TImage*, StapelAnzahl> Waggons{};
    std::array<TShape*, StapelAnzahl> Rahmen{};
    PerSide<std::array<TShape*, StapelAnzahl>> Klammern{};
    PerSide<std::array<TShape*, KloetzeProSeite>> Kloetze{};
    std::array<TShape*, StapelAnzahl> Sockel{};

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
