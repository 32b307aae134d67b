// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"

#include <QString>

#include <vector>

// Writes a class set as a PDF file: one sheet per task, from an A4 page of
// its own on, with the task, its number and, block by block of three bytes,
// a box for every item of every stage at the size of a pen's writing; then
// the solutions of all sheets. False if the file could not be written.
bool WriteClassSetPdf(const std::vector<ExerciseTask>& tasks, Direction direction, const QString& fileName);
// What is said once it is written: "Klassensatz mit 30 Blättern gespeichert in /home/anna/Dokumente."
QString SavedClassSetSpeech(int sheets, const QString& fileName);
