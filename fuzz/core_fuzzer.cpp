// SPDX-License-Identifier: GPL-3.0-or-later
// For any byte string, every stage equals an independent encoder and every
// count is exact. Qt's own hex and Base64 are linked only here, as the oracle.
#include "InsertSeparators.h"
#include "Require.h"
#include "Stages.h"

#include <QByteArray>

#include <cstdint>
#include <string>

namespace {

std::string ReferenceBits(const std::string& bytes)
{
    std::string bits;
    for (const char byte : bytes) {
        for (int bit = 7; bit >= 0; --bit)
            bits.push_back(static_cast<unsigned char>(byte) >> bit & 1 ? '1' : '0');
    }
    return bits;
}

// grouped is text with every character in order, a blank exactly at every
// k-th position and nowhere else, none at the start or the end.
void CheckGrouped(const std::string& grouped, const std::string& text, unsigned period)
{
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

// The routine itself, on any text with any period.
void CheckInsertSeparators(const std::string& text, unsigned period)
{
    std::string grouped = text;
    std::uint64_t workLength = text.size();
    InsertSeparators(grouped, period, workLength);
    Require(workLength == grouped.size(), "WorkLength is the grouped length");
    CheckGrouped(grouped, text, period);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QByteArray oracle(bytes.data(), static_cast<qsizetype>(size));

    WorkingState state;
    Convert(state, bytes);
    Require(state.InputCharCount == size, "character count");
    Require(state.HexString == oracle.toHex().toUpper().toStdString(), "hex codes");
    Require(HexCodeCount(state) == size, "hex code count");
    Require(size == 0 || state.CurrentCharCode == data[size - 1], "last character code");
    Require(state.BitString == ReferenceBits(bytes), "bit pattern");

    CheckGrouped(HexTextIn(state, TextForm::Grouped), state.HexString, 3);
    Require(state.WorkLength == 3 * size - (size > 0), "WorkLength of the grouped hex text");
    CheckGrouped(BitTextIn(state, TextForm::Grouped), state.BitString, 9);
    Require(HexTextIn(state, TextForm::Block) == state.HexString, "block form of the hex text");
    if (size > 0)
        CheckInsertSeparators(bytes, 2 + data[0] % 15); // any text, any period

    WorkingState withoutMarks = state;
    const std::string sixBitGroups = EncodeBase64(state, true);
    const std::size_t padding = (6 - 8 * size % 6) % 6;
    Require(state.PaddingBitCount == padding, "padding bits");
    Require(state.BitString == ReferenceBits(bytes) + std::string(padding, '0'), "padded bits");
    CheckGrouped(sixBitGroups, state.BitString, 7);
    const std::uint64_t groups = state.BitString.empty() ? 1 : state.BitString.size() / 6;
    Require(state.GroupCount == groups, "group count");
    Require(state.Base64String == oracle.toBase64().toStdString(), "Base64 with marks");

    EncodeBase64(withoutMarks, false);
    Require(withoutMarks.Base64String == oracle.toBase64(QByteArray::OmitTrailingEquals).toStdString(),
            "Base64 without marks");
    return 0;
}
