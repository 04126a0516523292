// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/SceneLayout.h"

#include <QWidget>

#include <cstddef>

// Placing the scene's widgets, for the scene and the crane.
namespace SceneGeometry {

// A stack or block number as a position in the object arrays.
constexpr std::size_t index(int i)
{
    return static_cast<std::size_t>(i);
}

inline void moveLeft(QWidget* object, int left)
{
    object->move(left, object->y());
}

// Out of sight to the right of the panel, at the same height.
inline void park(QWidget* object)
{
    moveLeft(object, SceneLayout::Parked);
}

} // namespace SceneGeometry
