// SPDX-License-Identifier: GPL-3.0-or-later
#include "InsertSeparators.h"

#include <cstring>

namespace {

// Moves the groups to their final places from the back, so the text grows in
// place: every group moves right, never over one that is still to move.
template <std::size_t GroupSize>
void SpreadGroups(char* text, std::size_t length, std::size_t groupSize, std::size_t blanks)
{
    const std::size_t size = GroupSize ? GroupSize : groupSize;
    const std::size_t lastFrom = blanks * size;
    std::memmove(text + lastFrom + blanks, text + lastFrom, length - lastFrom);
    for (std::size_t group = blanks; group > 0; --group) {
        char* const to = text + (group - 1) * (size + 1);
        // A constant size lets the compiler move each group with a few registers.
        std::memmove(to, text + (group - 1) * size, size);
        to[size] = ' ';
    }
}

} // namespace

void InsertSeparators(std::string& text, unsigned period, std::uint64_t& workLength)
{
    if (text.empty())
        return;
    const std::size_t groupSize = period - 1;
    const std::size_t length = text.size();
    const std::size_t blanks = GroupedLength(length, period) - length;

    text.resize(length + blanks);
    switch (groupSize) {
    case 2: SpreadGroups<2>(text.data(), length, groupSize, blanks); break;
    case 6: SpreadGroups<6>(text.data(), length, groupSize, blanks); break;
    case 8: SpreadGroups<8>(text.data(), length, groupSize, blanks); break;
    default: SpreadGroups<0>(text.data(), length, groupSize, blanks); break;
    }
    workLength += blanks;
}

std::uint64_t GroupedLength(std::uint64_t length, unsigned period)
{
    return length == 0 ? 0 : length + (length - 1) / (period - 1);
}

std::string WorkingCopy(const std::string& text, unsigned period)
{
    std::string copy;
    copy.reserve(GroupedLength(text.size(), period));
    copy = text;
    return copy;
}
