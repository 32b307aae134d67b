// For any byte string, every stage equals an independent encoder and every
// count is exact. Qt's own hex and Base64 are linked only here, as the oracle.
#include "Base64Stage.h"
#include "HexConversion.h"
#include "InsertSeparators.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

std::string ReferenceBits(const std::string& bytes)
{
    std::string bits;
    for (const char byte : bytes) {
        for (int bit = 7; bit >= 0; --bit)
            bits.push_back(static_cast<unsigned char>(byte) >> bit & 1 ? '1' : '0');
    }
    return bits;
}

// Every character of text in order, a blank exactly at every k-th position
// and nowhere else, none at the start or the end.
void CheckGrouping(const std::string& text, unsigned period)
{
    std::string grouped = text;
    std::uint64_t workLength = text.size();
    InsertSeparators(grouped, period, workLength);

    Require(workLength == grouped.size(), "WorkLength is the grouped length");
    const std::size_t blanks = text.empty() ? 0 : (text.size() - 1) / (period - 1);
    Require(grouped.size() == text.size() + blanks, "one blank per full group");
    std::size_t from = 0;
    for (std::size_t position = 1; position <= grouped.size(); ++position) {
        if (position % period == 0)
            Require(grouped[position - 1] == ' ', "blank at a multiple of k");
        else
            Require(grouped[position - 1] == text[from++], "characters kept in order");
    }
    Require(from == text.size(), "no character dropped");
    Require(grouped.empty() || grouped.back() != ' ' || text.back() == ' ', "no blank at the end");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QByteArray oracle(bytes.data(), static_cast<qsizetype>(size));

    WorkingState state;
    state.InputCharCount = size;
    AppendHexCodes(state, bytes);
    Require(state.HexString == oracle.toHex().toUpper().toStdString(), "hex codes");
    Require(size == 0 || state.CurrentCharCode == data[size - 1], "last character code");
    AppendBitPattern(state, state.HexString);
    Require(state.BitString == ReferenceBits(bytes), "bit pattern");

    CheckGrouping(state.HexString, 3);
    CheckGrouping(state.BitString, 9);
    if (size > 0)
        CheckGrouping(bytes, 2 + data[0] % 15); // any text, any period

    PadToSixBits(state);
    const std::size_t padding = (6 - 8 * size % 6) % 6;
    Require(state.PaddingBitCount == padding, "padding bits");
    Require(state.BitString.size() == 8 * size + padding, "padded length");
    CheckGrouping(state.BitString, 7);

    WorkingState withoutMarks = state;
    EncodeSixBitGroups(state);
    const std::uint64_t groups = state.BitString.empty() ? 1 : state.BitString.size() / 6;
    Require(state.GroupCount == groups, "group count");
    AppendPaddingMarks(state);
    Require(state.Base64String == oracle.toBase64().toStdString(), "Base64 with marks");

    EncodeSixBitGroups(withoutMarks);
    Require(withoutMarks.Base64String == oracle.toBase64(QByteArray::OmitTrailingEquals).toStdString(),
            "Base64 without marks");
    return 0;
}
