// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Stage.h"
#include "Stages.h"
#include "WorkshopSession.h"

#include <array>
#include <cstdint>
#include <string_view>

// Which block of three bytes a trace of the workshop is in, so that the block
// picture follows the caret: the block of the first item its marks hold in a
// box (every box's marks begin in the same block, as no byte and no 6-bit
// group crosses a block's edge); block 0 when it marks nothing. hexDigits is
// the run as BlockPicture.h takes it; forms are the boxes' forms in the order
// of kWorkshopBoxes.
using BoxForms = std::array<TextForm, kWorkshopBoxes.size()>;
std::uint64_t TracedBlock(std::string_view hexDigits, const TraceView& trace, const BoxForms& forms);
