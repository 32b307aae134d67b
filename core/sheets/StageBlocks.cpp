// SPDX-License-Identifier: GPL-3.0-or-later
#include "StageBlocks.h"

#include "Base64Stage.h"
#include "SheetTexts.h"
#include "Stages.h"

#include <algorithm>

namespace {

// Draws the rows of boxes in which Base64 is worked out by hand, from bytes to characters or back.
// EncodingBlock and DecodingBlock reserve a whole block, set the given characters and then four
// rows through BoxRow, counting down a local top, and move the flow on only at the end.
// CharacterBoxes instead reserves and skips row by row. Empty and solved sheets take the same path
// and differ only in what the boxes hold, so their boxes stand in the same places.
constexpr int kLabelWidth = 400; // the column of the rows' names and what their boxes hold
constexpr int kNameHeight = 42;  // the name in a box's upper half, what a box holds below it
constexpr int kGap = 20;         // between neighbouring boxes
constexpr int kRowPitch = PageFlow::kBoxHeight + 25;
constexpr int kGivenRowHeight = 55; // the characters given, above the boxes
constexpr int kBlockGap = 45;
// 55 + 4 * 100 = 455, the 25 below the last row included. kBlockGap is left out, so a block may
// stand at the foot of a page without room for the gap.
constexpr int kBlockHeight = kGivenRowHeight + 4 * kRowPitch;
constexpr int kFirstBox = PageFlow::Left() + kLabelWidth;

int ItemLeft(int index, int characters)
{
    // For boxes of 8 characters, 420 wide, the lefts are 550, 990 and 1430; for 6 characters, 320
    // wide, they are 550, 890, 1230 and 1570. Both rows end before the right margin at 1950.
    return kFirstBox + index * (PageFlow::BoxWidth(characters) + kGap);
}

int ItemCentre(int index, int characters)
{
    return ItemLeft(index, characters) + PageFlow::BoxWidth(characters) / 2;
}

int ByteCentre(int byte)
{
    // Every row about bytes uses the columns of the bit boxes, whatever its own box width, so hex
    // codes and bits of one byte stand under each other.
    return ItemCentre(byte, kByteBits);
}

int GroupCentre(int group)
{
    return ItemCentre(group, kSixBitGroupBits);
}

std::string Written(const std::string& answer, bool solved)
{
    // An empty string makes PageFlow::Box draw an empty box, so an answer that is itself empty
    // looks unsolved even on a solution.
    return solved ? answer : std::string();
}

// A row of boxes: its name, what one box holds, and whether a box holds bits, a faint cell each.
struct RowWords {
    std::string_view name;
    std::string_view box;
    bool bitCells = false;
};
constexpr RowWords kHexCodes{kHexCodesRow, kHexCodeBox};
constexpr RowWords kBits{kBitsRow, kBitsBox, true};
constexpr RowWords kGroups{kGroupsRow, kGroupBox, true};
constexpr RowWords kBase64{kBase64Row, kCharacterBox};
constexpr RowWords kValues{kValuesRow, kValueBox};

void RowName(PageFlow& flow, std::string_view name, int top, int height)
{
    flow.Text(ItemKind::RowName, FontRole::RowName, std::string(name), PageFlow::Left(), top, kLabelWidth, height,
              Align::Left);
}

// A row of boxes' name, and under it what one box holds.
void BoxRowName(PageFlow& flow, const RowWords& words, int top)
{
    RowName(flow, words.name, top, kNameHeight);
    flow.Text(ItemKind::RowHint, FontRole::RowHint, std::string(words.box), PageFlow::Left(), top + kNameHeight,
              kLabelWidth, PageFlow::kBoxHeight - kNameHeight, Align::Left);
}

// A row of boxes of one size, each centred on the centre of what it comes from.
void BoxRow(PageFlow& flow, const RowWords& words, int top, const std::vector<std::string>& answers, int characters,
            bool solved, int (*centre)(int))
{
    BoxRowName(flow, words, top);
    const int width = PageFlow::BoxWidth(characters);
    // The answers set the number of boxes on an empty sheet too, so they have to be passed even
    // when solved is false.
    for (std::size_t index = 0; index < answers.size(); ++index) {
        // Two characters make a box 120 wide; around a centre of 760 its left is 700.
        const int left = centre(static_cast<int>(index)) - width / 2;
        // The cells have to come right before their box, as a BitCells item belongs to the box
        // that follows it.
        if (words.bitCells)
            flow.BitCells(left, top, width, characters);
        flow.Box(left, top, width, Written(answers[index], solved));
    }
}

std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> characters;
    // One string per byte: this suits Base64 characters, which are ASCII, but would cut a longer
    // UTF-8 character apart.
    for (const char character : text)
        characters.emplace_back(1, character);
    return characters;
}

struct GivenItem {
    std::string text;
    int left;
    int width;
};

// The given characters, centred over their columns.
void GivenRow(PageFlow& flow, std::string_view name, int top, const std::vector<GivenItem>& given)
{
    RowName(flow, name, top, kGivenRowHeight);
    for (const GivenItem& item : given)
        flow.Text(ItemKind::Given, FontRole::Given, item.text, item.left, top, item.width, kGivenRowHeight);
}

} // namespace

void EncodingBlock(PageFlow& flow, const WorksheetRow& row, const std::vector<CharacterOverBytes>& characters,
                   bool solved)
{
    // Top is read only after this, since MakeRoom may have gone on to a new page.
    flow.MakeRoom(kBlockHeight);
    int top = flow.Top();
    std::vector<GivenItem> given;
    for (const CharacterOverBytes& character : characters) {
        // A character spans the columns of all its bytes: two bytes of 8 bits from byte 0 reach
        // from 550 to 1410, so its text is centred over 860.
        const int left = ItemLeft(character.firstByte, kByteBits);
        const int right
            = ItemLeft(character.firstByte + character.bytes - 1, kByteBits) + PageFlow::BoxWidth(kByteBits);
        given.push_back({character.text, left, right - left});
    }
    GivenRow(flow, kCharactersRow, top, given);
    top += kGivenRowHeight;
    BoxRow(flow, kHexCodes, top, row.hex, kHexCodeDigits, solved, ByteCentre);
    // The argument itself moves top on, so each row from the second on starts one pitch lower; a
    // row put in between needs its own step and a larger kBlockHeight.
    BoxRow(flow, kBits, top += kRowPitch, row.bits, kByteBits, solved, ByteCentre);
    BoxRow(flow, kGroups, top += kRowPitch, row.groups, kSixBitGroupBits, solved, GroupCentre);
    BoxRow(flow, kBase64, top += kRowPitch, Characters(row.code), 1, solved, GroupCentre);
    flow.Skip(kBlockHeight + kBlockGap);
}

void DecodingBlock(PageFlow& flow, const WorksheetRow& row, bool solved)
{
    flow.MakeRoom(kBlockHeight);
    int top = flow.Top();
    std::vector<GivenItem> given;
    const int width = PageFlow::BoxWidth(kSixBitGroupBits);
    // Each given character gets the width of a group's box around the same centre, so it stands
    // over its value and its bits.
    for (std::size_t index = 0; index < row.code.size(); ++index)
        given.push_back({std::string(1, row.code[index]), GroupCentre(static_cast<int>(index)) - width / 2, width});
    GivenRow(flow, kBase64Row, top, given);
    top += kGivenRowHeight;
    // Two squares are enough, as a six-bit value is at most 63.
    BoxRow(flow, kValues, top, row.values, 2, solved, GroupCentre);
    BoxRow(flow, kGroups, top += kRowPitch, row.groups, kSixBitGroupBits, solved, GroupCentre);
    BoxRow(flow, kBits, top += kRowPitch, row.bits, kByteBits, solved, ByteCentre);
    BoxRow(flow, kHexCodes, top += kRowPitch, row.hex, kHexCodeDigits, solved, ByteCentre);
    flow.Skip(kBlockHeight + kBlockGap);
}

void CharacterBoxes(PageFlow& flow, std::string_view label, const std::vector<std::string>& characters, bool solved)
{
    const RowWords words{label, kCharacterBox};
    const int width = PageFlow::BoxWidth(1);
    // The last box needs no gap after it, so one gap is added to the room: (150 + 1800 - 550 + 20)
    // / (70 + 20) gives 15 boxes.
    const std::size_t perRow
        = static_cast<std::size_t>((PageFlow::Left() + PageFlow::Width() - kFirstBox + kGap) / (width + kGap));
    // With no characters nothing is drawn, not even the label.
    for (std::size_t first = 0; first < characters.size(); first += perRow) {
        // Room is made for one row at a time, so a long text can go on over several pages; the
        // label stands only at the first row.
        flow.MakeRoom(kRowPitch);
        if (first == 0)
            BoxRowName(flow, words, flow.Top());
        // Subtracting first starts each row at the left column again.
        for (std::size_t index = first; index < std::min(first + perRow, characters.size()); ++index)
            flow.Box(ItemLeft(static_cast<int>(index - first), 1), flow.Top(), width,
                     Written(characters[index], solved));
        flow.Skip(kRowPitch);
    }
}
