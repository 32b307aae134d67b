// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Cuts text into groups of period - 1 characters with one blank between
// neighbouring groups, as if a blank were inserted before every period-th
// position of the growing text. On entry workLength holds the text's length;
// on return it holds the new length. period must be at least 2. The text
// grows in place: a caller that reserved the final length saves a copy.
void InsertSeparators(std::string& text, unsigned period, std::uint64_t& workLength);

// The length that InsertSeparators gives a text of length characters:
// one blank per full group of period - 1 characters but the last.
std::uint64_t GroupedLength(std::uint64_t length, unsigned period);

// A copy of text with room for the blanks that InsertSeparators adds for period.
std::string WorkingCopy(const std::string& text, unsigned period);
