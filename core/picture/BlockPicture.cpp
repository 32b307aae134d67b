// SPDX-License-Identifier: GPL-3.0-or-later
#include "BlockPicture.h"

#include "PictureWords.h"

#include <algorithm>
#include <charconv>

namespace {

// Builds the block picture from a run's hex digits. PictureOfBlock has BlockOf cut out at most
// three bytes and run the stages on them, then RowOf lays out each row as cells on the 24 bit
// columns, and the texts of the steps come last. The rows only read the gathered block, so they do
// not depend on each other. Characters in UTF-8 are looked up by their place in the whole run,
// because one character can lie across two blocks.
constexpr unsigned kBlockBytes = 3;
constexpr unsigned kBlockGroups = 4;

// Two digits make one byte: "C3A4" gives C3 and A4. A single digit left at the end is dropped, and
// a pair that does not begin with a hex digit gives a zero byte, as from_chars then leaves the
// value alone.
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

// A byte is a character here, so a character's number in the run is its byte's number: block 1
// holds the characters 3 to 5, counted from 0.
std::vector<BlockCharacter> Windows1252Characters(const PictureBlock& block)
{
    std::vector<BlockCharacter> characters;
    for (unsigned byte = 0; byte < block.bytes.size(); ++byte)
        characters.push_back({block.firstByte + byte, block.firstByte + byte, block.bytes.substr(byte, 1), byte});
    return characters;
}

// firstByte and end bound the whole character in the run, and its text is taken whole even when
// the block holds only a part. The other fields describe that part: a character on bytes 2 to 4
// (end 5), seen from the block that begins at byte 3, gets firstByte 0, bytes 2 and bytesBefore 1.
// Character and block must overlap, or the unsigned differences would wrap.
BlockCharacter Utf8Character(std::string_view hexDigits, const PictureBlock& block, std::uint64_t number,
                             std::uint64_t firstByte, std::uint64_t end)
{
    const std::uint64_t blockEnd = block.firstByte + block.bytes.size();
    const std::uint64_t from = std::max(firstByte, block.firstByte);
    BlockCharacter character;
    character.first = character.last = number;
    character.text = BytesOfHexDigits(hexDigits.substr(kHexCodeDigits * firstByte, kHexCodeDigits * (end - firstByte)));
    character.firstByte = static_cast<unsigned>(from - block.firstByte);
    character.bytes = static_cast<unsigned>(std::min(end, blockEnd) - from);
    character.bytesBefore = static_cast<unsigned>(from - firstByte);
    return character;
}

// The characters that hold the block's bytes, as the counters count them; a
// line break within the block one of them, as the trace names it.
std::vector<BlockCharacter> Utf8Characters(std::string_view hexDigits, const PictureBlock& block,
                                           const InputPositions& positions)
{
    const std::uint64_t blockEnd = block.firstByte + block.bytes.size();
    std::vector<BlockCharacter> characters;
    // Begins with the character that holds the block's first byte, which may itself start in the
    // block before.
    for (std::uint64_t number = positions.CharacterOf(block.firstByte);; ++number) {
        const std::uint64_t firstByte = positions.FirstByteOfCharacter(number);
        // The only way out of the loop, also in the last block: it relies on FirstByteOfCharacter
        // giving at least the run's byte count for a number past the last character.
        if (firstByte >= blockEnd)
            break;
        BlockCharacter character
            = Utf8Character(hexDigits, block, number, firstByte, positions.FirstByteOfCharacter(number + 1));
        // A CR and LF in the same block become one entry over two character numbers and two bytes.
        // When the block boundary parts them, the LF finds an empty list and stays an entry of its
        // own.
        if (!characters.empty() && characters.back().text == "\r" && character.text == "\n") {
            characters.back().last = number;
            characters.back().text += character.text;
            characters.back().bytes += character.bytes;
        } else {
            characters.push_back(std::move(character));
        }
    }
    return characters;
}

// Needs a run of at least one block: with a count of 0, count - 1 would wrap and the index would
// not be limited. An index past the end gives the last block, so 9 in a run of 5 blocks becomes 4.
PictureBlock BlockOf(std::string_view hexDigits, std::uint64_t index, bool withMarks,
                     const InputPositions* utf8Characters)
{
    PictureBlock block;
    block.count = PictureBlockCount(hexDigits);
    block.index = std::min(index, block.count - 1);
    block.firstByte = kBlockBytes * block.index;
    // substr shortens the last block by itself: in a run of 4 bytes, block 1 starts at digit 6 of
    // 8 and gets two digits, hence one byte.
    block.bytes = BytesOfHexDigits(hexDigits.substr(kHexCodeDigits * block.firstByte, kHexCodeDigits * kBlockBytes));
    block.charset = utf8Characters ? Charset::Utf8 : Charset::Windows1252;
    // Both functions read firstByte and bytes from the block, so those must be set before this.
    block.characters
        = utf8Characters ? Utf8Characters(hexDigits, block, *utf8Characters) : Windows1252Characters(block);
    // The block can be encoded apart from the run, because Base64 turns every three bytes into
    // four characters independently of the rest.
    block.stages = RunStages(block.bytes, withMarks);
    block.withMarks = withMarks;
    return block;
}

// Leaves byte at -1 and pendingWords empty: the rows whose cells belong to one byte set the
// former, and RowOf fills in the latter for every row.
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

// A character over the columns of the bytes of it the block holds; the
// colour of a byte only when it holds one.
std::vector<PictureCell> CharacterCells(const PictureBlock& block)
{
    const std::size_t step = StepOfRow(PictureRow::Characters);
    std::vector<PictureCell> cells;
    for (const BlockCharacter& character : block.characters) {
        // A two-byte character from byte 1 on begins at column 8 and is 16 columns wide, so it
        // ends with column 23.
        PictureCell cell = Cell(CharacterText(character), kByteBits * character.firstByte, kByteBits * character.bytes,
                                CellKind::Data, CharacterWords(character), step);
        cell.byte = character.bytes == 1 ? static_cast<int>(character.firstByte) : -1;
        cells.push_back(std::move(cell));
    }
    // Each byte missing from the last block gets an empty cell, so that the row still reaches
    // column 23.
    for (unsigned byte = static_cast<unsigned>(block.bytes.size()); byte < kBlockBytes; ++byte)
        cells.push_back(Cell(std::string(), kByteBits * byte, kByteBits, CellKind::Empty,
                             NoCharacterWords(kByteBits * byte), step));
    return cells;
}

// A row of one cell per byte: the hex codes, the brackets of eight.
template <typename TextOf, typename WordsOf>
std::vector<PictureCell> ByteCells(const PictureBlock& block, PictureRow row, TextOf textOf, WordsOf wordsOf)
{
    std::vector<PictureCell> cells;
    for (unsigned byte = 0; byte < kBlockBytes; ++byte) {
        const unsigned column = kByteBits * byte;
        const bool present = byte < block.bytes.size();
        // textOf is called only for a byte that is there, so it may index the stages' lists
        // untested; wordsOf is called for a missing byte too.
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
    // The bits come from the groups and not from the bytes, because the last group already carries
    // its filling zeros: one byte gives 12 bits, 8 of data and 4 of padding; two bytes give 18, of
    // which 2 are padding.
    std::string bits;
    for (const std::string& group : block.stages.groups)
        bits += group;
    const std::size_t dataBits = kByteBits * block.bytes.size();
    std::vector<PictureCell> cells;
    for (unsigned column = 0; column < kPictureColumns; ++column) {
        const bool data = column < dataBits;
        const bool padding = !data && column < bits.size();
        const CellKind kind = data ? CellKind::Data : padding ? CellKind::Padding : CellKind::Empty;
        // The bit is read only for a data or padding column, as an empty one lies past the end of
        // bits. Padding bits take their step from PaddingBitsStep, so they need not appear
        // together with the data bits.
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
    // With one byte, group 0 ends at bit 6 and holds none, while group 1 ends at bit 12, past the
    // 8 bits there are.
    return kSixBitGroupBits * (group + 1) > kByteBits * block.bytes.size();
}

// A row of one cell per 6-bit group: the brackets of six, the values, the Base64 characters.
template <typename PresentCell, typename MissingCell>
std::vector<PictureCell> GroupCells(const PictureBlock& block, PresentCell presentCell, MissingCell missingCell)
{
    std::vector<PictureCell> cells;
    // All four places are visited, and the number of groups decides which function makes the cell:
    // one byte has two groups, so places 2 and 3 go to missingCell. presentCell may therefore
    // index the groups without a test.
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
            // Only a place without a group gets here, so a code character at it is an "=". For one
            // byte the code has four characters with marks, and places 2 and 3 show them; without
            // marks it has two, and both places stay empty.
            const bool marked = group < block.stages.code.size();
            return Cell(marked ? block.stages.code.substr(group, 1) : std::string(), column, kSixBitGroupBits,
                        marked ? CellKind::Mark : CellKind::Empty, CodeWords(block, group, column), step);
        });
}

std::vector<PictureCell> CellsOf(const PictureBlock& block, PictureRow row)
{
    // Without a default label a compiler can warn when a new row has no case; the return after the
    // switch serves a value outside the enumeration.
    switch (row) {
    case PictureRow::Characters: return CharacterCells(block);
    case PictureRow::HexCodes:
        return ByteCells(
            block, row, [&](unsigned byte) { return block.stages.hexCodes[byte]; }, HexWords);
    case PictureRow::Bytes:
        return ByteCells(
            block, row, [&](unsigned byte) { return ByteBracketText(block, byte); }, ByteWords);
    case PictureRow::Bits: return BitCells(block);
    case PictureRow::Groups: return GroupBracketCells(block);
    case PictureRow::Values: return ValueCells(block);
    case PictureRow::Code: return CodeCells(block);
    }
    return {};
}

PictureRowCells RowOf(const PictureBlock& block, PictureRow row)
{
    PictureRowCells cells{row, RowName(row), CellsOf(block, row)};
    // Starts one past the last step, so that the cells can only lower it: the row appears with its
    // earliest cell, even if others follow at a later step.
    cells.step = kPictureSteps;
    for (PictureCell& cell : cells.cells) {
        cell.pendingWords = PendingWords(row, cell.column, cell.columns);
        cells.step = std::min(cells.step, cell.step);
    }
    return cells;
}

// PictureOfBlock draws just the rows listed here, in this order, so a new PictureRow needs an
// entry as well as a higher kPictureRows.
constexpr PictureRow kRows[kPictureRows]
    = {PictureRow::Characters, PictureRow::HexCodes, PictureRow::Bytes, PictureRow::Bits,
       PictureRow::Groups,     PictureRow::Values,   PictureRow::Code};

} // namespace

std::uint64_t PictureBlockCount(std::string_view hexDigits)
{
    const std::uint64_t bytes = hexDigits.size() / kHexCodeDigits;
    // Rounds up: 4 bytes need (4 + 2) / 3 = 2 blocks and 3 bytes need one. An empty run has 0,
    // which PictureOfBlock takes as no run.
    return (bytes + kBlockBytes - 1) / kBlockBytes;
}

BlockPicture PictureOfBlock(std::string_view hexDigits, std::uint64_t block, bool withMarks, Charset charset)
{
    if (charset == Charset::Utf8) {
        // The positions may end with this call, as the finished picture holds its own strings and
        // numbers and no pointer to them.
        const InputPositions utf8Characters = Utf8CharactersOf(hexDigits);
        return PictureOfBlock(hexDigits, block, withMarks, &utf8Characters);
    }
    return PictureOfBlock(hexDigits, block, withMarks, nullptr);
}

InputPositions Utf8CharactersOf(std::string_view hexDigits)
{
    return InputPositions(BytesOfHexDigits(hexDigits), Charset::Utf8);
}

// A null utf8Characters means Windows-1252. Otherwise the positions must have been read from these
// same hexDigits, since characters are looked up by the run's byte numbers.
BlockPicture PictureOfBlock(std::string_view hexDigits, std::uint64_t index, bool withMarks,
                            const InputPositions* utf8Characters)
{
    BlockPicture picture;
    // Must come before BlockOf, which needs a block. The picture then has no rows or steps, and
    // its blockCount stays 0.
    if (PictureBlockCount(hexDigits) == 0) {
        picture.heading = NoRunHeading();
        picture.note = NoRunNote();
        return picture;
    }
    const PictureBlock block = BlockOf(hexDigits, index, withMarks, utf8Characters);
    // The index as BlockOf limited it, not as asked for, so the caller learns which block is
    // really drawn.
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
