// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "introwindow/IntroObjects.h"

#include "introwindow/IntroFilm.h"
#include "widgets/PictureWidget.h"
#include "widgets/ShapeWidget.h"

#include <QColor>

using namespace IntroFilm;

namespace {

constexpr QSize WagonSize{44, 27};
constexpr int WagonTop = 422;
// All ten blocks of wagon 4, indices 40 to 49, pass startsAsOne and so start blue.
constexpr int FirstOnes = 40; // the 8 of 48: wagon 4's blocks start blue
constexpr int OnesColumn = 90;
// With OnesColumn, closeUpOnes moves stack blocks 90 to 98 and leaves block 99 where it stands.
constexpr int OnesLeft = 9;   // stack blocks 90 .. 98; 99 went first

const QColor Tens(255, 0, 0);
const QColor Ones(0, 0, 255);
const QColor StackColour(255, 255, 255);

ShapeWidget* makeBlock(QWidget* window, const QColor& colour, QPoint place)
{
    auto* block = new ShapeWidget(window);
    block->setBrushColor(colour);
    block->setGeometry(place.x(), place.y(), BlockSide, BlockSide);
    return block;
}

bool startsAsOne(int j)
{
    return j >= FirstOnes && j < FirstOnes + BlocksPerWagon;
}

void moveLeft(QWidget* object, int left)
{
    object->move(left, object->y());
}

} // namespace

IntroObjects::IntroObjects(QWidget* window, const QString& wagonPicture)
{
    // Wagons start off-screen at the right and are lowered beneath their siblings, so the blocks
    // made after them draw over them.
    for (PictureWidget*& wagon : m_wagons) {
        wagon = new PictureWidget(window);
        wagon->loadPicture(wagonPicture, WagonSize);
        wagon->move(OutsideRight, WagonTop);
        wagon->lower();
    }
    // Only a train block's left edge changes later; its top is fixed by its row, e.g. block 47 at
    // 412 - 17 * 7 = 293.
    for (int j = 0; j < BlockCount; ++j)
        m_trainBlocks.at(j) = makeBlock(window, startsAsOne(j) ? Ones : Tens, {OutsideRight, trainBlockTop(j)});
    // Example: block 23 stands at (20 * 2 - 37, 311 - 17 * 3) = (3, 260).
    for (int j = 0; j < BlockCount; ++j) {
        m_stackBlocks.at(j) = makeBlock(window, StackColour, stackBlockHome(j));
        m_stackBlocks.at(j)->hide();
    }
}

void IntroObjects::placeTrain(int locomotiveLeft, int blocks)
{
    for (int i = 0; i < WagonCount; ++i)
        moveLeft(m_wagons.at(i), wagonLeft(locomotiveLeft, i));
    // Blocks from index blocks on are not moved.
    for (int j = 0; j < blocks; ++j)
        moveLeft(m_trainBlocks.at(j), trainBlockLeft(locomotiveLeft, j));
}

void IntroObjects::reset()
{
    // Wagons are not moved here; the next placeTrain puts them behind the locomotive.
    for (int j = 0; j < BlockCount; ++j) {
        m_stackBlocks.at(j)->move(stackBlockHome(j));
        m_stackBlocks.at(j)->hide();
        moveLeft(m_trainBlocks.at(j), OutsideRight);
        m_trainBlocks.at(j)->setBrushColor(startsAsOne(j) ? Ones : Tens);
    }
}

void IntroObjects::showStack(bool shown)
{
    for (ShapeWidget* block : m_stackBlocks)
        block->setVisible(shown);
}

void IntroObjects::hang(int first, int count, QPoint crane)
{
    // Each block hangs BlockSide above the one before, so the carried blocks stack upward from the
    // crane point.
    for (int k = 0; k < count; ++k)
        m_stackBlocks.at(first + k)->move(hangingBlock(crane, k));
}

void IntroObjects::load(int firstCarried, int count, int firstLoaded, int locomotiveLeft)
{
    for (int k = 0; k < count; ++k) {
        m_stackBlocks.at(firstCarried + k)->hide();
        moveLeft(m_trainBlocks.at(firstLoaded + k), trainBlockLeft(locomotiveLeft, firstLoaded + k));
    }
    // Rounds down to the first block of firstLoaded's wagon: 48 gives 40.
    const int wagonStart = firstLoaded / BlocksPerWagon * BlocksPerWagon;
    // Counted from the wagon's first block through the last one loaded: firstLoaded 48 with count
    // 2 gives 10, so blocks 40 to 49 turn red; firstLoaded 70 with count 3 gives 3, so 70 to 72
    // turn blue.
    const int filled = firstLoaded + count - wagonStart;
    for (int j = wagonStart; j < wagonStart + filled; ++j)
        m_trainBlocks.at(j)->setBrushColor(filled == BlocksPerWagon ? Tens : Ones);
}

void IntroObjects::closeUpOnes(int emptiedColumnLeft)
{
    // Only the left edge changes, so each block keeps its row.
    for (int j = OnesColumn; j < OnesColumn + OnesLeft; ++j)
        moveLeft(m_stackBlocks.at(j), emptiedColumnLeft);
}
