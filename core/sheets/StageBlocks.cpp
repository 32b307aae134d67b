// SPDX-License-Identifier: GPL-3.0-or-later
#include "StageBlocks.h"

#include "Base64Stage.h"
#include "SheetTexts.h"
#include "Stages.h"

#include <algorithm>

namespace {

constexpr int kLabelWidth = 320; // the column of the rows' names
constexpr int kGap = 20;         // between neighbouring boxes
constexpr int kRowPitch = PageFlow::kBoxHeight + 25;
constexpr int kGivenRowHeight = 55; // the characters given, above the boxes
constexpr int kBlockGap = 45;
constexpr int kBlockHeight = kGivenRowHeight + 4 * kRowPitch;
constexpr int kFirstBox = PageFlow::Left() + kLabelWidth;

int ItemLeft(int index, int characters)
{
    return kFirstBox + index * (PageFlow::BoxWidth(characters) + kGap);
}

int ItemCentre(int index, int characters)
{
    return ItemLeft(index, characters) + PageFlow::BoxWidth(characters) / 2;
}

int ByteCentre(int byte)
{
    return ItemCentre(byte, kByteBits);
}

int GroupCentre(int group)
{
    return ItemCentre(group, kSixBitGroupBits);
}

std::string Written(const std::string& answer, bool solved)
{
    return solved ? answer : std::string();
}

void RowName(PageFlow& flow, std::string_view name, int top, int height = PageFlow::kBoxHeight)
{
    flow.Text(ItemKind::RowName, FontRole::RowName, std::string(name), PageFlow::Left(), top, kLabelWidth, height,
              Align::Left);
}

// A row of boxes of one size, each centred on the centre of what it comes from.
void BoxRow(PageFlow& flow, std::string_view name, int top, const std::vector<std::string>& answers, int characters,
            bool solved, int (*centre)(int))
{
    RowName(flow, name, top);
    const int width = PageFlow::BoxWidth(characters);
    for (std::size_t index = 0; index < answers.size(); ++index)
        flow.Box(centre(static_cast<int>(index)) - width / 2, top, width, Written(answers[index], solved));
}

std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> characters;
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

void EncodingBlock(PageFlow& flow, const WorksheetRow& row, const std::vector<BlockCharacter>& characters, bool solved)
{
    flow.MakeRoom(kBlockHeight);
    int top = flow.Top();
    std::vector<GivenItem> given;
    for (const BlockCharacter& character : characters) {
        const int left = ItemLeft(character.firstByte, kByteBits);
        const int right
            = ItemLeft(character.firstByte + character.bytes - 1, kByteBits) + PageFlow::BoxWidth(kByteBits);
        given.push_back({character.text, left, right - left});
    }
    GivenRow(flow, kCharactersRow, top, given);
    top += kGivenRowHeight;
    BoxRow(flow, kHexCodesRow, top, row.hex, kHexCodeDigits, solved, ByteCentre);
    BoxRow(flow, kBitsRow, top += kRowPitch, row.bits, kByteBits, solved, ByteCentre);
    BoxRow(flow, kGroupsRow, top += kRowPitch, row.groups, kSixBitGroupBits, solved, GroupCentre);
    BoxRow(flow, kBase64Row, top += kRowPitch, Characters(row.code), 1, solved, GroupCentre);
    flow.Skip(kBlockHeight + kBlockGap);
}

void DecodingBlock(PageFlow& flow, const WorksheetRow& row, bool solved)
{
    flow.MakeRoom(kBlockHeight);
    int top = flow.Top();
    std::vector<GivenItem> given;
    const int width = PageFlow::BoxWidth(kSixBitGroupBits);
    for (std::size_t index = 0; index < row.code.size(); ++index)
        given.push_back({std::string(1, row.code[index]), GroupCentre(static_cast<int>(index)) - width / 2, width});
    GivenRow(flow, kBase64Row, top, given);
    top += kGivenRowHeight;
    BoxRow(flow, kValuesRow, top, row.values, 2, solved, GroupCentre);
    BoxRow(flow, kGroupsRow, top += kRowPitch, row.groups, kSixBitGroupBits, solved, GroupCentre);
    BoxRow(flow, kBitsRow, top += kRowPitch, row.bits, kByteBits, solved, ByteCentre);
    BoxRow(flow, kHexCodesRow, top += kRowPitch, row.hex, kHexCodeDigits, solved, ByteCentre);
    flow.Skip(kBlockHeight + kBlockGap);
}

void CharacterBoxes(PageFlow& flow, std::string_view label, const std::vector<std::string>& characters, bool solved)
{
    const int width = PageFlow::BoxWidth(1);
    const std::size_t perRow
        = static_cast<std::size_t>((PageFlow::Left() + PageFlow::Width() - kFirstBox + kGap) / (width + kGap));
    for (std::size_t first = 0; first < characters.size(); first += perRow) {
        flow.MakeRoom(kRowPitch);
        if (first == 0)
            RowName(flow, label, flow.Top());
        for (std::size_t index = first; index < std::min(first + perRow, characters.size()); ++index)
            flow.Box(ItemLeft(static_cast<int>(index - first), 1), flow.Top(), width,
                     Written(characters[index], solved));
        flow.Skip(kRowPitch);
    }
}

void Alphabet(PageFlow& flow)
{
    constexpr int kColumns = 16;
    constexpr int kRowHeight = 50;
    constexpr int kWidth = PageFlow::Width() / kColumns;
    const int rows = static_cast<int>(kBase64Alphabet.size()) / kColumns;
    flow.MakeRoom(60 + rows * kRowHeight);
    flow.Paragraph(ItemKind::Heading, FontRole::SectionHeading, kAlphabetHeading);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int value = row * kColumns + column;
            flow.Text(ItemKind::AlphabetEntry, FontRole::Alphabet,
                      kBase64Alphabet[static_cast<std::size_t>(value)] + ("=" + std::to_string(value)),
                      PageFlow::Left() + column * kWidth, flow.Top(), kWidth, kRowHeight, Align::Left);
        }
        flow.Skip(kRowHeight);
    }
}
