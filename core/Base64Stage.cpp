#include "Base64Stage.h"

#include <bit>
#include <cstring>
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

// Reads a six-character chunk with one 8-byte load where 8 bytes are there:
// each character must be '0' or '1', and a multiplication gathers the six
// bits, the first character most significant.
std::optional<char> LookUpSixBitGroupFast(const char* chunk)
{
    std::uint64_t word;
    std::memcpy(&word, chunk, sizeof word);
    const std::uint64_t bits = (word ^ 0x3030303030303030u) & 0x0000FFFFFFFFFFFFu;
    if (bits & 0x0000FEFEFEFEFEFEu)
        return std::nullopt;
    constexpr std::uint64_t gather = (1ull << 61) | (1ull << 52) | (1ull << 43) | (1ull << 34) | (1ull << 25) | (1ull << 16);
    return SixBitGroupChars[(bits * gather) >> 56 & 0x3F].character;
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
        const std::size_t start = chunkPosition - 1;
        const auto character = std::endian::native == std::endian::little && start + 8 <= bits.size()
            ? LookUpSixBitGroupFast(bits.data() + start)
            : LookUpSixBitGroup(bits.substr(start, 6));
        if (character)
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
