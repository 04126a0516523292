// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/Scene.h"

#include "platform/Clock.h"
#include "scene/SceneGeometry.h"
#include "scene/SceneLayout.h"
#include "sound/SoundFiles.h"
#include "widgets/Colors.h"
#include "widgets/PictureWidget.h"
#include "widgets/ShapeWidget.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

using namespace SceneGeometry;
using namespace SceneLayout;

namespace {

// A blocking pause after the train has left and the ladders are shown, before the host is told
// that the departure ended.
constexpr int PauseBeforePointMs = 500;

const QString LoadingText = QStringLiteral("Lade mit dem Kran Klötze auf den Zug!");
const QString UnloadingText = QStringLiteral("Nimm mit dem Kran Klötze vom Zug!");
const QString NoCraneText = QStringLiteral("Der Kran steht jetzt nicht zur Verfügung!");

Qt::CursorShape shapeOf(BlockCursor cursor)
{
    // Every cursor other than Hand maps to the forbidden cursor. setBlockCursors filters out
    // Unchanged before this is called.
    return cursor == BlockCursor::Hand ? Qt::PointingHandCursor : Qt::ForbiddenCursor;
}

} // namespace

QString movedBlocksText(int n, bool loaded)
{
    const QString direction = loaded ? QStringLiteral("aufgeladen") : QStringLiteral("abgeladen");
    // One block takes the singular text. Otherwise the count goes into the first placeholder and
    // the direction into the second.
    if (n == 1)
        return QStringLiteral("Du hast 1 Klotz %1!").arg(direction);
    return QStringLiteral("Du hast %1 Klötze %2!").arg(n).arg(direction);
}

Scene::Scene(SceneHost& host, QWidget& window)
    : m_host(host), m_window(window), m_objects(window, m_mouse), m_animation(host.clock())
{
    for (QTimer* timer : {&m_arrivalTimer, &m_departureTimer})
        timer->setInterval(TickMs);
    QObject::connect(&m_arrivalTimer, &QTimer::timeout, &m_arrivalTimer, [this] { arrivalTick(); });
    QObject::connect(&m_departureTimer, &QTimer::timeout, &m_departureTimer, [this] { departureTick(); });
    QObject::connect(m_objects.quitButton, &QPushButton::clicked, m_objects.quitButton, [this] { m_host.quitProgram(); });
    // First every handler goes to the crane, then the green frog's three handlers are redirected
    // to the goal parade. Swapping these calls would give everything to the crane.
    m_mouse.connectReceiver(&m_crane);
    m_mouse.connectReceiver({MouseHandler::GreenFrogPress, MouseHandler::GreenFrogDrag,
                             MouseHandler::GreenFrogRelease},
                            &m_goal);
}

int Scene::wagonLeft(std::size_t wagon) const
{
    return m_objects.wagons[wagon]->x();
}

std::array<int, StackCount> Scene::wagonLefts() const
{
    std::array<int, StackCount> left{};
    for (std::size_t t = 0; t < left.size(); ++t)
        left[t] = wagonLeft(t);
    return left;
}

void Scene::showExercise(const SceneExercise& exercise)
{
    // The scene keeps its own copy. The craneAllowed and first changes below touch only this copy,
    // and departureTick replays it after a wrong result.
    m_exercise = exercise;
    m_crane.reset();
    SceneObjects& o = m_objects;
    const bool loading = m_exercise.levelOne && m_exercise.addition;
    const bool counting = m_exercise.levelOne && !m_exercise.addition;

    m_host.hideSymbolicButton();
    m_host.focusAnswer(loading);

    // Counting (level one, subtraction) never uses the crane and hides the wall.
    if (counting)
        m_exercise.craneAllowed = false;
    o.wall->setVisible(!counting);

    m_counts.setDirection(m_exercise.addition);
    if (m_exercise.addition && m_exercise.levelOne)
        m_exercise.first = 0; // the train comes in empty
    // The wall holds a full side only when loading with the crane. Otherwise it starts empty.
    m_counts.fill(Side::Wall, m_exercise.addition && m_exercise.craneAllowed ? BlocksPerSide : 0);

    for (ShapeWidget* block : o.blocks[Side::Train]) {
        block->hide();
        park(block);
    }
    for (std::size_t t = 0; t < StackCount; ++t) {
        o.clamps[Side::Wall][t]->hide();
        o.frames[t]->hide();
        // The bases follow the wall's visibility that was set a few lines above.
        o.bases[t]->setVisible(!o.wall->isHidden());
        park(o.wagons[t]);
    }
    parkTrain();

    m_host.showLadders(false);
    m_host.showSmallMenu(true);
    for (QWidget* crane : std::initializer_list<QWidget*>{o.trafficLight, o.rope, o.leftWheel, o.rightWheel, o.craneBeam})
        crane->hide();

    QString instruction = m_exercise.addition ? LoadingText : UnloadingText;
    // Without the crane, its own text replaces both crane texts. At level one every caption is
    // cleared.
    if (!m_exercise.craneAllowed)
        instruction = NoCraneText;
    if (m_exercise.levelOne)
        instruction.clear(); // the exercise panel already says what to do
    setCaption(instruction, QColor(InstructionColour));

    // showExercise is never given more than the train can carry; stay within its blocks anyway.
    m_counts.fill(Side::Train, std::clamp(m_exercise.first, 0, BlocksPerSide));
    layOutBlocks(Side::Train);
    layOutBlocks(Side::Wall);

    startArrival();

    // After a wrong crane result the rope stays where the pupil left it.
    if (!m_repeatAfterDeparture) {
        for (ShapeWidget* crane : {o.leftWheel, o.rightWheel, o.rope})
            park(crane);
    }
    // The flag is consumed here, so the next exercise parks the rope again unless another wrong
    // result sets it.
    m_repeatAfterDeparture = false;

    for (std::size_t i = 0; i < BlocksPerSide; ++i) {
        // Only the source side's blocks react to hovering. Moves over the target side's blocks are
        // taken but ignored.
        m_mouse.setMove(*o.blocks[m_counts.sourceSide()][i], MouseHandler::BlockHover);
        m_mouse.setMove(*o.blocks[m_counts.targetSide()][i], MouseHandler::IgnoreMove);
    }

    // Loading: the frames lie above everything, so the pupil sees the first number outlined
    // over the loaded blocks. Unloading: behind everything, even the wagons.
    for (ShapeWidget* frame : o.frames) {
        if (m_exercise.addition) {
            frame->raise();
            frame->setCursor(Qt::ForbiddenCursor);
        } else {
            frame->lower();
            frame->setCursor(Qt::ArrowCursor);
        }
    }
    o.keepControlsOnTop();

    o.panel->show();
    m_host.playSound(SoundFile::trainComesIn);
    // Leaving goal mode lets arrivalTick carry blocks again and lets craneReady become true once
    // the train stands.
    m_goalMode = false;
}

void Scene::parkTrain()
{
    park(m_objects.locomotive);
    park(m_objects.coupling);
}

void Scene::layOutBlocks(Side s)
{
    // Example with StackSize 10: n = 34 shows blocks 0 to 33, so stacks 0 to 2 are full and stack
    // 3 is 4 high. Blocks at and past n are hidden but still placed.
    const int n = m_counts.blockCount(s);
    auto& blocks = m_objects.blocks[s];
    for (int i = 0; i < BlocksPerSide; ++i) {
        ShapeWidget* block = blocks[index(i)];
        // h is the block's height within its stack, with 0 at the bottom.
        const int h = i % StackSize;
        if (s == Side::Train) {
            block->move(wagonLeft(index(i / StackSize)) + BlockInWagon, trainBlockTop(h));
            // A train block's colour is chosen by belongsToTen for the current count n, so it is
            // set again on every layout.
            block->setBrushColor(QColor(BlockCounts::belongsToTen(n, i) ? TensColour : OnesColour));
        } else if (m_exercise.addition) {
            // While unloading the wall blocks are white and at home already.
            block->setBrushColor(QColor(WallBlockColour));
            block->move(wallBlockLeft(i / StackSize), wallBlockTop(h));
        }
        block->setVisible(i < n);
    }

    for (int t = 0; t < StackCount; ++t) {
        ShapeWidget* clamp = m_objects.clamps[s][index(t)];
        // The counts decide each clamp. Only train clamps are moved here, onto their wagons.
        const bool visible = m_counts.clampShown(s, t);
        clamp->setVisible(visible);
        if (s == Side::Train && visible)
            moveLeft(clamp, wagonLeft(index(t)) + ClampInWagon);
    }

    // Only the source side gets cursors block by block. Every target block shows the forbidden
    // cursor.
    if (s == m_counts.sourceSide()) {
        setBlockCursors(s);
    } else {
        for (ShapeWidget* block : blocks)
            block->setCursor(Qt::ForbiddenCursor);
    }
}

void Scene::setBlockCursors(Side s)
{
    for (int i = 0; i < BlocksPerSide; ++i) {
        const BlockCursor cursor = m_counts.cursor(s, i);
        // Unchanged leaves the block's current cursor as it is.
        if (cursor != BlockCursor::Unchanged)
            m_objects.blocks[s][index(i)]->setCursor(shapeOf(cursor));
    }
}

void Scene::placeTrain(int x)
{
    const TrainParts train = trainPartsAt(x);
    moveLeft(m_objects.locomotive, train.locomotive);
    for (std::size_t k = 0; k < train.wagons.size(); ++k)
        moveLeft(m_objects.wagons[k], train.wagons[k]);
    moveLeft(m_objects.coupling, train.coupling);
}

void Scene::startArrival()
{
    m_arrivalTimer.start();
    // The timer is started before the animation, which is harmless because its first tick comes
    // from the event loop.
    m_animation.start(ArrivalMs);
}

void Scene::startDeparture()
{
    m_animation.start(DepartureMs);
    m_departureTimer.start();
}

void Scene::hideCrane()
{
    // Whatever the crane carries is let go before its widgets are hidden.
    m_crane.letGo();
    for (QWidget* crane : std::initializer_list<QWidget*>{m_objects.rope, m_objects.leftWheel, m_objects.rightWheel,
                                                         m_objects.craneBeam, m_objects.handle, m_objects.trafficLight})
        crane->hide();
}

void Scene::sendTrainBackAndRepeat()
{
    const int n = movedBlocks();
    // With no block moved there is no error to show. A train already departing is not sent off a
    // second time.
    if (n == 0 || departing())
        return;
    setCaption(QStringLiteral("FEHLER! ") + movedBlocksText(n, m_exercise.addition), QColor(ErrorColour));
    prepareDeparture();
    m_repeatAfterDeparture = true;
    hideCrane();
    // The pause only happens when the sound was played. The repaint makes the error caption
    // visible during the blocking wait.
    if (m_host.playSound(SoundFile::craneWrong)) {
        m_objects.panel->repaint(); // the pupil sees the error during the pause
        m_host.clock().wait(WrongDropPauseMs);
    }
    startDeparture();
    m_host.playSound(SoundFile::trainLeavesAfterWrong);
}

void Scene::carryBlocks(std::size_t wagon, int count)
{
    const int left = wagonLeft(wagon) + BlockInWagon;
    for (int h = 0; h < count; ++h)
        moveLeft(m_objects.blocks[Side::Train][wagon * StackSize + index(h)], left);
    // A clamp rides along only when the stack is taller than ClampAbove.
    if (count > ClampAbove)
        moveLeft(m_objects.clamps[Side::Train][wagon], wagonLeft(wagon) + ClampInWagon);
}

void Scene::arrivalTick()
{
    SceneObjects& o = m_objects;
    placeTrain(m_animation.easeOutPosition(TrainArrivalStart, TrainStanding));

    if (m_goalMode) {
        moveLeft(o.yellowFrog, wagonLeft(0) + FrogOnWagon);
    } else {
        const int first = std::clamp(m_exercise.first, 0, BlocksPerSide);
        // Each wagon t gets first - 10t blocks, clamped to 0..10. For first = 34, wagons 0 to 2
        // carry 10, wagon 3 carries 4 and the rest carry 0.
        for (std::size_t t = 0; t < StackCount; ++t)
            carryBlocks(t, std::clamp(first - StackSize * static_cast<int>(t), 0, StackSize));
    }

    if (!m_animation.finished())
        return;
    m_arrivalTimer.stop();
    for (ShapeWidget* crane : {o.rope, o.leftWheel, o.rightWheel, o.craneBeam})
        crane->setVisible(m_exercise.craneAllowed);
    m_host.playSound(SoundFile::trainStopped);
    if (m_goalMode) {
        // In goal mode the frog gets its press handler now, and the block and frame steps below
        // are skipped.
        m_mouse.setDown(*o.greenFrog, MouseHandler::GreenFrogPress);
        return;
    }
    // The hidden blocks too, so that blocks loaded later appear on their wagons.
    for (std::size_t i = 0; i < BlocksPerSide; ++i)
        moveLeft(o.blocks[Side::Train][i], wagonLeft(i / StackSize) + BlockInWagon);
    // Frames outline the first number only beyond level one and only with the crane.
    if (!m_exercise.levelOne && m_exercise.craneAllowed)
        showFrames();
    for (std::size_t t = 0; t < StackCount; ++t)
        moveLeft(o.clamps[Side::Train][t], wagonLeft(t) + ClampInWagon);
}

void Scene::showFrames()
{
    const int first = std::clamp(m_exercise.first, 0, BlocksPerSide);
    for (int t = 0; t * StackSize < first; ++t) {
        // r is how much of stack t lies within first. For first = 34 the loop runs t = 0 to 3 with
        // r = 10, 10, 10 and 4.
        const int r = std::min(first - t * StackSize, StackSize);
        m_objects.frames[index(t)]->setGeometry(wagonLeft(index(t)) + FrameInWagon, frameTop(r), FrameWidth,
                                                frameHeight(r));
        m_objects.frames[index(t)]->show();
        // When unloading, the frame lies behind the wagon; the U completes its outline there.
        paintLoadSpace(index(t), FrameColour, FrameColour);
    }
}

// Draws on the wagon's own picture: its load space's side lines above the floor, and the floor line.
void Scene::paintLoadSpace(std::size_t wagon, QRgb sides, QRgb floor)
{
    PictureWidget* picture = m_objects.wagons[wagon];
    {
        QPainter painter(&picture->canvas());
        // Each side line is one pixel wide and runs from the top down to the floor. The floor line
        // spans both side columns inclusively.
        painter.fillRect(QRect(LoadSpaceLeft, 0, 1, LoadSpaceFloor), QColor(sides));
        painter.fillRect(QRect(LoadSpaceRight, 0, 1, LoadSpaceFloor), QColor(sides));
        painter.fillRect(QRect(LoadSpaceLeft, LoadSpaceFloor, LoadSpaceRight - LoadSpaceLeft + 1, 1), QColor(floor));
    }
    picture->update();
}

void Scene::prepareDeparture()
{
    SceneObjects& o = m_objects;
    o.wall->hide();
    for (ShapeWidget* block : o.blocks[Side::Wall])
        block->hide();
    for (std::size_t t = 0; t < StackCount; ++t) {
        o.clamps[Side::Wall][t]->hide();
        o.bases[t]->hide();
        o.frames[t]->hide();
        // The load spaces are drawn back in Sky and WagonRed, which covers the outline that
        // showFrames painted.
        paintLoadSpace(t, Sky, WagonRed);
    }
    o.rope->hide();
    o.panel->repaint();
}

void Scene::departureTick()
{
    placeTrain(m_animation.easeInPosition(TrainStanding, TrainDepartureEnd));
    // Each wagon carries what it holds: the train may be out of canonical order after loading.
    for (std::size_t t = 0; t < StackCount; ++t)
        carryBlocks(t, m_counts.stackHeights(Side::Train)[t]);

    if (!m_animation.finished())
        return;
    m_departureTimer.stop();
    // After a wrong result the stored exercise is shown again. showExercise sees the flag still
    // set and leaves the rope where it was.
    if (m_repeatAfterDeparture) {
        showExercise(m_exercise); // the same exercise again
        return;
    }
    m_objects.panel->hide();
    m_host.showLadders(true);
    m_host.showSmallMenu(false);
    m_window.repaint();
    // The window is repainted first, so that the ladders are visible during this blocking wait.
    m_host.clock().wait(PauseBeforePointMs);
    m_host.departureEnded();
}

void Scene::departAfterRightResult()
{
    prepareDeparture();
    m_repeatAfterDeparture = false;
    startDeparture();
    hideCrane();
    m_host.playSound(SoundFile::trainLeavesAfterRight);
}

void Scene::closeWithoutDeparture()
{
    // A train leaving after too many blocks must not bring the solved exercise back.
    m_departureTimer.stop();
    // Without the departure timer, departureTick does not run again, and with the flag cleared no
    // exercise is repeated.
    m_repeatAfterDeparture = false;
    hideCrane();
    prepareDeparture();
    m_objects.panel->hide();
}

bool Scene::isShown() const
{
    // The panel's own hidden flag decides, not whether its parent window is visible.
    return !m_objects.panel->isHidden();
}

int Scene::movedBlocks() const
{
    // The counts work out the moved blocks from the stored exercise's direction and crane setting.
    return m_counts.movedBlockCount(m_exercise.addition, m_exercise.craneAllowed);
}

ShapeWidget* Scene::block(Side s, int i) const
{
    return m_objects.blocks[s][index(i)];
}

ShapeWidget* Scene::clamp(Side s, int stack) const
{
    return m_objects.clamps[s][index(stack)];
}

void Scene::moveRope(int x, int y)
{
    moveLeft(m_objects.leftWheel, x - LeftWheelBeforeEnd);
    moveLeft(m_objects.rightWheel, x + RightWheelAfterEnd);
    // The rope is placed so that its bottom ends at y, and the wheels sit at fixed distances on
    // either side of x.
    m_objects.rope->move(x - RopeBeforeEnd, y - RopeSize.height());
}

void Scene::lightLamps(LampState state)
{
    // Each lamp is lit only when the state names it. Off turns all three to the off colour.
    const auto lampShape = [](ShapeWidget* shape, bool lit, QRgb colour) { shape->setBrushColor(QColor(lit ? colour : LampOffColour)); };
    lampShape(m_objects.redLamp, state == LampState::Red, LampRedColour);
    lampShape(m_objects.yellowLamp, state == LampState::Yellow, LampYellowColour);
    lampShape(m_objects.greenLamp, state == LampState::Green, LampGreenColour);
}

bool Scene::craneReady() const
{
    // The crane can be steered only when it is allowed, outside goal mode, with no train moving
    // and the rope shown.
    return m_exercise.craneAllowed && !m_goalMode && !arriving() && !departing() && m_objects.rope->isVisible();
}

int Scene::wallRight() const
{
    // QRect::right() is left + width - 1, so adding 1 gives the first x past the wall.
    return m_objects.wall->geometry().right() + 1;
}

QCursor Scene::panelCursor() const
{
    return m_objects.panel->cursor();
}

void Scene::setCaption(const QString& text, const QColor& color)
{
    QLabel* label = m_objects.caption;
    // The text and its colour are set together, so a caption never shows in the previous caption's
    // colour.
    label->setText(text);
    setTextColor(label, color);
}
