// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"
#include "Sheet.h"

#include <vector>

// A class set: one sheet per task, from a page of its own on, with the
// task, its number and, block by block of three bytes, a box for every item
// of every stage at the size of a pen's writing; then the solutions of all
// sheets. Each task in its own charset.
LaidOutSheet LayOutClassSet(const std::vector<ExerciseTask>& tasks, Direction direction);
