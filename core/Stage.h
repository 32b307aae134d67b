// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

// The forms a text takes on its way to Base64, each a box of the workshop
// or a field of the exercises: the text itself, its hex codes, its bits, the
// bits cut into 6-bit groups, the groups' values 0 to 63 (the exercises'
// step between groups and code) and the Base64 code.
enum class Stage { Values, HexCodes, Bits, SixBitGroups, Base64, Text };

// The workshop's five boxes in the order a learner reads them, and a box's place in that order.
inline constexpr std::array<Stage, 5> kWorkshopBoxes
    = {Stage::Text, Stage::HexCodes, Stage::Bits, Stage::SixBitGroups, Stage::Base64};
constexpr std::size_t BoxIndex(Stage stage)
{
    switch (stage) {
    case Stage::Text: return 0;
    case Stage::HexCodes: return 1;
    case Stage::Bits: return 2;
    case Stage::SixBitGroups: return 3;
    case Stage::Base64: return 4;
    case Stage::Values: break;
    }
    return kWorkshopBoxes.size(); // no box of its own
}
