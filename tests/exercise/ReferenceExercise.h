// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/Exercise.h"

#include <QList>

class RandomGenerator;

// The order of random draws of one exercise, written out step by step on its own, so that the
// generator can be replayed against it: level, operation (both operations allowed or not, the
// same for every level), then the numbers, repeated while one of them equals its predecessor.
Exercise referenceExercise(RandomGenerator& random, const QList<int>& activeLevels, bool allowAdd,
                           bool allowSub, PreviousNumbers previous);
