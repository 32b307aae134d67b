// SPDX-License-Identifier: GPL-3.0-or-later
#include "Worksheet.h"

#include "Stages.h"

#include <algorithm>

namespace {

// Three bytes and four 6-bit groups both make 24 bits, so cutting every stage at these sizes keeps
// a group from spanning two rows.
constexpr std::size_t kBlockBytes = 3;
constexpr std::size_t kBlockGroups = 4;

// Both ends are held to the size of the list, so the last row gets fewer items, or none, instead
// of reading past it: one byte fills only two of its four groups.
template <typename Item> std::vector<Item> Slice(const std::vector<Item>& items, std::size_t first, std::size_t count)
{
    const std::size_t begin = std::min(first, items.size());
    return {items.begin() + static_cast<std::ptrdiff_t>(begin),
            items.begin() + static_cast<std::ptrdiff_t>(std::min(begin + count, items.size()))};
}

// The row of block index: its slice of every stage.
WorksheetRow RowOf(const StageItems& stages, std::string_view bytes, std::size_t index)
{
    WorksheetRow row;
    row.bytes = bytes.substr(kBlockBytes * index, kBlockBytes);
    row.hex = Slice(stages.hexCodes, kBlockBytes * index, kBlockBytes);
    row.bits = Slice(stages.bytes, kBlockBytes * index, kBlockBytes);
    row.groups = Slice(stages.groups, kBlockGroups * index, kBlockGroups);
    row.values = Slice(stages.values, kBlockGroups * index, kBlockGroups);
    // substr throws when its start lies past the end of the string, hence the limit on the start.
    row.code = stages.code.substr(std::min(kBlockGroups * index, stages.code.size()), kBlockGroups);
    return row;
}

std::uint64_t CharacterCount(std::string_view bytes, Charset charset)
{
    if (charset == Charset::Windows1252)
        return bytes.size();
    // Counting the bytes that start a character counts each multi-byte character once.
    return static_cast<std::uint64_t>(std::count_if(bytes.begin(), bytes.end(), StartsUtf8Character));
}

} // namespace

Worksheet MakeWorksheet(std::string_view bytes, bool withMarks, std::uint64_t maxRows, Charset charset)
{
    Worksheet sheet;
    sheet.charset = charset;
    sheet.inputBytes = bytes.size();
    sheet.inputCharacters = CharacterCount(bytes, charset);
    std::size_t cut = std::min<std::uint64_t>(bytes.size(), kBlockBytes * maxRows);
    // Moves the cut back until it no longer splits a character: if one starts at byte 5 and the
    // cut is at 6, it becomes 5. At the full length nothing is split, and bytes[cut] is not read.
    if (charset == Charset::Utf8)
        while (cut < bytes.size() && cut > 0 && !StartsUtf8Character(bytes[cut]))
            --cut;
    const std::string_view shown = bytes.substr(0, cut);
    sheet.shownBytes = shown.size();
    sheet.shownCharacters = CharacterCount(shown, charset);
    // Only the shown part is encoded, so the padding, groups, code length and ratio below describe
    // that part, while inputBytes and inputCharacters cover the whole input.
    const StageItems stages = RunStages(shown, withMarks);
    sheet.bits = kByteBits * stages.bytes.size();
    sheet.paddingBits = stages.paddingBits;
    sheet.groups = stages.groups.size();
    sheet.codeLength = stages.code.size();
    sheet.ratioPercent = stages.ratioPercent;
    // One row per started block: 4 bytes give two rows, and an empty input gives none.
    for (std::size_t index = 0; kBlockBytes * index < shown.size(); ++index)
        sheet.rows.push_back(RowOf(stages, shown, index));
    return sheet;
}
