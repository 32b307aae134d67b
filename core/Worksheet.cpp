// SPDX-License-Identifier: GPL-3.0-or-later
#include "Worksheet.h"

#include "Base64Stage.h"
#include "Stages.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kBlockBytes = 3;
constexpr std::uint64_t kBlockCharacters = 4;

// The row of block index: its slice of every stage text.
WorksheetRow RowOf(const WorkingState& state, std::string_view bytes, std::uint64_t index)
{
    WorksheetRow row;
    const std::uint64_t first = kBlockBytes * index;
    const std::uint64_t end = std::min<std::uint64_t>(first + kBlockBytes, bytes.size());
    row.bytes = bytes.substr(first, end - first);
    for (std::uint64_t byte = first; byte < end; ++byte) {
        row.hex.push_back(state.HexString.substr(2 * byte, 2));
        row.bits.push_back(state.BitString.substr(8 * byte, 8));
    }
    const std::uint64_t firstGroup = kBlockCharacters * index;
    const std::uint64_t endGroup = std::min<std::uint64_t>(firstGroup + kBlockCharacters, state.BitString.size() / 6);
    for (std::uint64_t group = firstGroup; group < endGroup; ++group) {
        row.groups.push_back(state.BitString.substr(6 * group, 6));
        row.values.push_back(std::to_string(kBase64Alphabet.find(state.Base64String[group])));
    }
    row.code = state.Base64String.substr(firstGroup, kBlockCharacters);
    return row;
}

} // namespace

Worksheet MakeWorksheet(std::string_view bytes, bool withMarks, std::uint64_t maxRows)
{
    Worksheet sheet;
    sheet.inputBytes = bytes.size();
    const std::string_view shown = bytes.substr(0, std::min<std::uint64_t>(bytes.size(), kBlockBytes * maxRows));
    sheet.shownBytes = shown.size();

    // The steps as the buttons run them.
    WorkingState state;
    CountInput(state, shown);
    BuildHexText(state, shown);
    BuildBitText(state);
    sheet.bits = state.BitString.size();
    PadIntoSixBitGroups(state);
    BuildBase64Text(state, withMarks);
    sheet.paddingBits = state.PaddingBitCount;
    sheet.groups = state.GroupCount;
    sheet.codeLength = state.Base64String.size();
    sheet.ratioPercent = ComputeRatioPercent(state, sheet.codeLength);

    for (std::uint64_t index = 0; kBlockBytes * index < shown.size(); ++index)
        sheet.rows.push_back(RowOf(state, shown, index));
    return sheet;
}
