// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Trace.h"

#include <string>

struct WorkingState;
class InputPositions;

// The path of a trace in words (UTF-8), as its tooltip and a screen reader
// give it: "Zeichen 1 „A“ = Hex 41 = Bits 01000001 → 6-Bit-Gruppen 1–2
// (010000, 010100) → Base64 „Q“, „U“". It goes as far as the boxes show the
// run: through the 6-bit groups and the Base64 code only once they are shown.
struct ShownStages {
    bool sixBitGroups = false;
    bool base64 = false;
};
// utf8Characters: the input's characters when it was read in UTF-8, which
// number the characters and name each by all its bytes; none: a character a byte.
std::string DescribeTrace(const WorkingState& state, const TraceRun& run, const BitRange& bits, ShownStages shown,
                          const InputPositions* utf8Characters = nullptr);
