// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stages in the order the window's buttons run them, for tests, fuzz
// targets and benchmarks: each calls the core's step functions as the click
// handlers do, so what they check and measure is what the window runs.

#include "Stages.h"

#include <string>
#include <string_view>

// The conversion of input, a text of Windows-1252 bytes.
inline void Convert(WorkingState& state, std::string_view input)
{
    CountInput(state, input);
    BuildHexText(state, input);
    BuildBitText(state);
}

// The Base64 stage; returns the padded bits in 6-bit groups that it shows.
inline std::string EncodeBase64(WorkingState& state, bool withMarks)
{
    std::string sixBitGroups = PadIntoSixBitGroups(state);
    BuildBase64Text(state, withMarks);
    return sixBitGroups;
}
