// SPDX-License-Identifier: GPL-3.0-or-later
#include "BlockPicture.h"

#include "CharacterNames.h"
#include "PictureWords.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr unsigned kBlockBytes = 3;
constexpr unsigned kBlockGroups = 4;

std::string BytesOfHexDigits(std::string_view digits)
{
    std::string bytes;
    for (std::size_t at = 0; at + kHexCodeDigits <= digits.size(); at += kHexCodeDigits) {
        unsigned value = 0;
        std::from_chars(digits.data() + at, digits.data() + at + kHexCodeDigits, value, 16);
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

PictureBlock BlockOf(std::string_view hexDigits, std::uint64_t index, bool withMarks)
{
    PictureBlock block;
    block.count = PictureBlockCount(hexDigits);
    block.index = std::min(index, block.count - 1);
    block.firstByte = kBlockBytes * block.index;
    block.bytes = BytesOfHexDigits(hexDigits.substr(kHexCodeDigits * block.firstByte, kHexCodeDigits * kBlockBytes));
    block.stages = RunStages(block.bytes, withMarks);
    block.withMarks = withMarks;
    return block;
}

PictureCell Cell(std::string text, unsigned column, unsigned columns, CellKind kind, std::string words,
                 std::size_t step)
{
    PictureCell cell;
    cell.text = std::move(text);
    cell.column = column;
    cell.columns = columns;
    cell.kind = kind;
    cell.words = std::move(words);
    cell.step = step;
    return cell;
}

// A row of one cell per byte: the characters, the hex codes, the brackets of eight.
template <typename TextOf, typename WordsOf>
std::vector<PictureCell> ByteCells(const PictureBlock& block, PictureRow row, TextOf textOf, WordsOf wordsOf)
{
    std::vector<PictureCell> cells;
    for (unsigned byte = 0; byte < kBlockBytes; ++byte) {
        const unsigned column = kByteBits * byte;
        const bool present = byte < block.bytes.size();
        PictureCell cell
            = Cell(present ? textOf(byte) : std::string(), column, kByteBits,
                   present ? CellKind::Data : CellKind::Empty, wordsOf(block, byte, column), StepOfRow(row));
        cell.byte = present ? static_cast<int>(byte) : -1;
        cells.push_back(std::move(cell));
    }
    return cells;
}

std::vector<PictureCell> BitCells(const PictureBlock& block)
{
    std::string bits;
    for (const std::string& group : block.stages.groups)
        bits += group;
    const std::size_t dataBits = kByteBits * block.bytes.size();
    std::vector<PictureCell> cells;
    for (unsigned column = 0; column < kPictureColumns; ++column) {
        const bool data = column < dataBits;
        const bool padding = !data && column < bits.size();
        const CellKind kind = data ? CellKind::Data : padding ? CellKind::Padding : CellKind::Empty;
        PictureCell cell = Cell(data || padding ? std::string(1, bits[column]) : std::string(), column, 1, kind,
                                BitWords(block, column), padding ? PaddingBitsStep() : StepOfRow(PictureRow::Bits));
        cell.byte = data ? static_cast<int>(column / kByteBits) : -1;
        cells.push_back(std::move(cell));
    }
    return cells;
}

// A group that holds padding bits: its six bits reach past the bytes' bits.
bool HoldsPadding(const PictureBlock& block, unsigned group)
{
    return kSixBitGroupBits * (group + 1) > kByteBits * block.bytes.size();
}

// A row of one cell per 6-bit group: the brackets of six, the values, the Base64 characters.
template <typename PresentCell, typename MissingCell>
std::vector<PictureCell> GroupCells(const PictureBlock& block, PresentCell presentCell, MissingCell missingCell)
{
    std::vector<PictureCell> cells;
    for (unsigned group = 0; group < kBlockGroups; ++group) {
        const unsigned column = kSixBitGroupBits * group;
        cells.push_back(group < block.stages.groups.size() ? presentCell(group, column) : missingCell(group, column));
    }
    return cells;
}

std::vector<PictureCell> GroupBracketCells(const PictureBlock& block)
{
    const std::size_t step = StepOfRow(PictureRow::Groups);
    return GroupCells(
        block,
        [&](unsigned group, unsigned column) {
            return Cell(GroupBracketText(block, group), column, kSixBitGroupBits,
                        HoldsPadding(block, group) ? CellKind::Padding : CellKind::Data,
                        GroupWords(block, group, column), step);
        },
        [&](unsigned group, unsigned column) {
            return Cell(MissingGroupText(), column, kSixBitGroupBits, CellKind::Empty, GroupWords(block, group, column),
                        step);
        });
}

std::vector<PictureCell> ValueCells(const PictureBlock& block)
{
    const std::size_t step = StepOfRow(PictureRow::Values);
    return GroupCells(
        block,
        [&](unsigned group, unsigned column) {
            return Cell(block.stages.values[group], column, kSixBitGroupBits, CellKind::Data,
                        ValueWords(block, group, column), step);
        },
        [&](unsigned group, unsigned column) {
            return Cell(std::string(), column, kSixBitGroupBits, CellKind::Empty, ValueWords(block, group, column),
                        step);
        });
}

std::vector<PictureCell> CodeCells(const PictureBlock& block)
{
    const std::size_t step = StepOfRow(PictureRow::Code);
    return GroupCells(
        block,
        [&](unsigned group, unsigned column) {
            return Cell(block.stages.code.substr(group, 1), column, kSixBitGroupBits, CellKind::Data,
                        CodeWords(block, group, column), step);
        },
        [&](unsigned group, unsigned column) {
            const bool marked = group < block.stages.code.size();
            return Cell(marked ? block.stages.code.substr(group, 1) : std::string(), column, kSixBitGroupBits,
                        marked ? CellKind::Mark : CellKind::Empty, CodeWords(block, group, column), step);
        });
}

std::vector<PictureCell> CellsOf(const PictureBlock& block, PictureRow row)
{
    switch (row) {
    case PictureRow::Characters:
        return ByteCells(
            block, row, [&](unsigned byte) { return CharacterAbbreviation(block.bytes[byte]); }, CharacterWords);
    case PictureRow::HexCodes:
        return ByteCells(
            block, row, [&](unsigned byte) { return block.stages.hexCodes[byte]; }, HexWords);
    case PictureRow::Bytes:
        return ByteCells(
            block, row, [&](unsigned byte) { return ByteBracketText(block, byte); }, ByteWords);
    case PictureRow::Bits:
        return BitCells(block);
    case PictureRow::Groups:
        return GroupBracketCells(block);
    case PictureRow::Values:
        return ValueCells(block);
    case PictureRow::Code:
        return CodeCells(block);
    }
    return {};
}

PictureRowCells RowOf(const PictureBlock& block, PictureRow row)
{
    PictureRowCells cells{row, RowName(row), CellsOf(block, row)};
    cells.step = kPictureSteps;
    for (PictureCell& cell : cells.cells) {
        cell.pendingWords = PendingWords(row, cell.column, cell.columns);
        cells.step = std::min(cells.step, cell.step);
    }
    return cells;
}

constexpr PictureRow kRows[kPictureRows]
    = {PictureRow::Characters, PictureRow::HexCodes, PictureRow::Bytes, PictureRow::Bits,
       PictureRow::Groups,     PictureRow::Values,   PictureRow::Code};

} // namespace

std::uint64_t PictureBlockCount(std::string_view hexDigits)
{
    const std::uint64_t bytes = hexDigits.size() / kHexCodeDigits;
    return (bytes + kBlockBytes - 1) / kBlockBytes;
}

BlockPicture PictureOfBlock(std::string_view hexDigits, std::uint64_t index, bool withMarks)
{
    BlockPicture picture;
    if (PictureBlockCount(hexDigits) == 0) {
        picture.heading = NoRunHeading();
        picture.note = NoRunNote();
        return picture;
    }
    const PictureBlock block = BlockOf(hexDigits, index, withMarks);
    picture.block = block.index;
    picture.blockCount = block.count;
    picture.heading = PictureHeading(block);
    picture.note = PaddingNote(block);
    for (const PictureRow row : kRows)
        picture.rows.push_back(RowOf(block, row));
    for (std::size_t step = 0; step < kPictureSteps; ++step)
        picture.steps.push_back(StepOf(block, step));
    return picture;
}
