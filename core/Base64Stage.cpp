#include "Base64Stage.h"

#include <optional>

namespace {

std::optional<char> LookUpSixBitGroup(std::string_view chunk)
{
    if (chunk.size() != 6)
        return std::nullopt;
    unsigned value = 0;
    for (const char bit : chunk) {
        if (bit != '0' && bit != '1')
            return std::nullopt;
        value = value << 1 | static_cast<unsigned>(bit - '0');
    }
    return SixBitGroupChars[value].character;
}

} // namespace

void PadToSixBits(WorkingState& state)
{
    state.PaddingBitCount = 0;
    state.WorkLength = state.BitString.size();
    while (state.WorkLength % 6 != 0) {
        state.BitString.push_back('0');
        ++state.WorkLength;
        ++state.PaddingBitCount;
    }
}

void EncodeSixBitGroups(WorkingState& state)
{
    const std::string_view bits = state.BitString;
    state.WorkLength = bits.size();
    state.Base64String.clear();
    state.Base64String.reserve(bits.size() / 6 + 1);
    std::uint64_t chunkPosition = 1;
    do {
        if (const auto character = LookUpSixBitGroup(bits.substr(chunkPosition - 1, 6)))
            state.Base64String.push_back(*character);
        chunkPosition += 6;
        ++state.GroupCount;
    } while (chunkPosition <= state.WorkLength);
}

void AppendPaddingMarks(WorkingState& state)
{
    if (state.PaddingBitCount == 2)
        state.Base64String += "=";
    else if (state.PaddingBitCount == 4)
        state.Base64String += "==";
}

void ComputeRatioPercent(WorkingState& state, std::uint64_t outputLength)
{
    const double quotient =
        static_cast<double>(outputLength) / static_cast<double>(state.InputCharCount);
    state.RatioPercent = quotient * 100.0;
}
