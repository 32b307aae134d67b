// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseStages.h"

#include "Base64Stage.h"
#include "Stages.h"

#include <stdexcept>

namespace {

// A grouped text cut at its blanks.
std::vector<std::string> Items(std::string_view grouped)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start < grouped.size()) {
        const std::size_t blank = std::min(grouped.find(' ', start), grouped.size());
        items.emplace_back(grouped.substr(start, blank - start));
        start = blank + 1;
    }
    return items;
}

} // namespace

std::string Windows1252Of(std::string_view utf8)
{
    std::string bytes;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {
            bytes += static_cast<char>(lead);
        } else if ((lead == 0xC2 || lead == 0xC3) && at + 1 < utf8.size()) {
            bytes += static_cast<char>(((lead & 0x03) << 6) | (static_cast<unsigned char>(utf8[++at]) & 0x3F));
        } else {
            throw std::logic_error("an exercise word outside Latin-1");
        }
    }
    return bytes;
}

StageTexts StageTextsOf(std::string_view bytes)
{
    WorkingState state;
    CountInput(state, bytes);
    BuildHexText(state, bytes);
    BuildBitText(state);
    StageTexts texts;
    texts.hexCodes = Items(HexTextIn(state, TextForm::Grouped));
    texts.bytes = Items(BitTextIn(state, TextForm::Grouped));
    texts.groups = Items(PadIntoSixBitGroups(state));
    texts.code = BuildBase64Text(state, true);
    texts.paddingBits = state.PaddingBitCount;
    texts.marks = texts.code.size() - state.GroupCount;
    for (const char character : texts.code.substr(0, state.GroupCount))
        texts.values.push_back(std::to_string(kBase64Alphabet.find(character)));
    return texts;
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : " ") + item;
    return joined;
}
