// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/Animation.h"
#include "scene/BlockCounts.h"
#include "scene/Crane.h"
#include "scene/CraneKeys.h"
#include "scene/CraneScene.h"
#include "scene/GoalParade.h"
#include "scene/MouseWiring.h"
#include "scene/ParadeScene.h"
#include "scene/SceneHost.h"
#include "scene/SceneObjects.h"

#include <QColor>
#include <QCursor>
#include <QTimer>

class QFrame;
class QString;
class QWidget;

// What the crane moved, as the captions after too many blocks and after a right result say
// it: "Du hast 1 Klotz aufgeladen!", "Du hast 7 Klötze abgeladen!".
QString movedBlocksText(int n, bool loaded);

// The train-and-crane scene of the main window: its panel and objects, the blocks of both
// sides, the train's arrival and departure, the crane and the goal parade. It reaches the main
// window only through SceneHost.
class Scene final : public CraneScene, public ParadeScene
{
public:
    static constexpr int ArrivalMs = 2800;
    static constexpr int DepartureMs = 3400;
    static constexpr int TickMs = 40;
    static constexpr int WrongDropPauseMs = 1300;

    // Makes the scene panel as a child of window, with all its objects; the panel is hidden.
    Scene(SceneHost& host, QWidget& window);

    // Sets the scene up for the exercise, shows it and starts the train's arrival.
    void showExercise(const SceneExercise& exercise);
    // Lays out all blocks, clamps and cursors of one side from its counts in canonical order.
    void layOutBlocks(Side s) override;
    // Gives the blocks of a side the cursors that say which blocks can be lifted.
    void setBlockCursors(Side s) override;
    // Places the whole train from the locomotive's left edge x.
    void placeTrain(int x) override;

    void startArrival() override;
    void startDeparture();
    // Clears the scene down to the train before it leaves.
    void prepareDeparture();
    void arrivalTick();
    void departureTick();
    // Hides the rope, both trolley wheels and the crane beam, and with them the handle and the
    // traffic light; blocks still carried go home.
    void hideCrane();
    // Too many blocks moved: the error text, and the train leaves and comes back with the same
    // exercise. The crane calls it after a drop of too many blocks, the answer check after a
    // wrong result; nothing happens while no block was moved or while the train is already
    // leaving.
    void sendTrainBackAndRepeat() override;

    // For the answer check: a right crane result sends the train off with the blocks; the
    // point follows when the departure has ended.
    void departAfterRightResult();
    // For the answer check: closes the scene at once, without a departure; a train already
    // leaving stops and does not come back, and carried blocks go home.
    void closeWithoutDeparture();
    bool isShown() const;
    int movedBlocks() const override;
    bool craneReady() const override;
    void setCaption(const QString& text, const QColor& color) override;

    // For the crane: the widgets it moves, shows and colours.
    ShapeWidget* block(Side s, int i) const override;
    ShapeWidget* clamp(Side s, int stack) const override;
    ShapeWidget* handle() const override { return m_objects.handle; }
    ShapeWidget* rope() const override { return m_objects.rope; }
    QFrame* trafficLight() const override { return m_objects.trafficLight; }
    // The rope end to (x, y): the rope, and the trolley wheels on the beam.
    void moveRope(int x, int y) override;
    // Lights the lamp of the state on the traffic light, the others off.
    void lightLamps(LampState state) override;
    // The first x right of the wall: blocks put down left of it land on the wall.
    int wallRight() const override;
    // How the pointer looks over the bare panel.
    QCursor panelCursor() const override;

    // The panel and all objects in it, for the goal sequence.
    SceneObjects& objects() override { return m_objects; }

    // For the crane and the goal sequence.
    BlockCounts& counts() override { return m_counts; }
    const BlockCounts& counts() const { return m_counts; }
    // The exercise as the scene shows it: no first number when loading in level 1, no crane
    // when counting.
    SceneExercise& exercise() override { return m_exercise; }
    const SceneExercise& exercise() const override { return m_exercise; }
    MouseWiring& mouse() override { return m_mouse; }
    Crane& crane() { return m_crane; }
    GoalParade& goal() { return m_goal; }
    // The left edges of the ten wagons, where the train stands now.
    std::array<int, StackCount> wagonLefts() const override;
    Animation& animation() override { return m_animation; }
    bool repeatAfterDeparture() const { return m_repeatAfterDeparture; }
    void setRepeatAfterDeparture(bool repeat) override { m_repeatAfterDeparture = repeat; }
    bool goalMode() const { return m_goalMode; }
    void setGoalMode(bool on) override { m_goalMode = on; }
    bool arriving() const { return m_arrivalTimer.isActive(); }
    bool departing() const { return m_departureTimer.isActive(); }

private:
    void parkTrain();
    void showFrames();
    void paintLoadSpace(std::size_t wagon, QRgb sides, QRgb floor);
    void carryBlocks(std::size_t wagon, int count);
    int wagonLeft(std::size_t wagon) const;

    SceneHost& m_host;
    QWidget& m_window;
    MouseWiring m_mouse;
    SceneObjects m_objects;
    BlockCounts m_counts;
    SceneExercise m_exercise;
    Animation m_animation;
    QTimer m_arrivalTimer;
    QTimer m_departureTimer;
    bool m_repeatAfterDeparture = false;
    bool m_goalMode = false;
    Crane m_crane{*this, m_host};
    CraneKeys m_craneKeys{*this, m_crane};
    GoalParade m_goal{*this, m_crane, m_host};
};
