// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How rows break: at blanks and wherever the Unicode rules let a line break
// (after a hyphen, say), cutting a word longer than a row anywhere; or
// anywhere.
enum class Wrapping { AtWords, Anywhere };
