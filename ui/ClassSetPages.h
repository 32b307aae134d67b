// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"

#include <QString>

#include <vector>

// Writes a class set as a PDF file: one A4 sheet per task, with the task,
// its number and a box for every item of every stage, then one page with
// the solutions of all sheets. False if the file could not be written.
bool WriteClassSetPdf(const std::vector<ExerciseTask>& tasks, Direction direction, const QString& fileName);
