// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

// The words of the exercises, in UTF-8.
std::span<const char* const> ExerciseWords();
