// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BlockPicture.h"
#include "Stages.h"

#include <cstdint>
#include <string>

// The words of the block picture (UTF-8): its heading, its rows' names, what
// a screen reader says of each cell, the steps of "Abspielen" and why the last
// block is padded. Only the picture's own files include this.

// One block as the picture shows it: its bytes and their stages.
struct PictureBlock {
    std::uint64_t index = 0;
    std::uint64_t count = 0;
    std::uint64_t firstByte = 0; // its first byte's place in the text, from 0
    std::string bytes;           // one to three Windows-1252 bytes
    StageItems stages;           // of these bytes alone
    bool withMarks = true;

    bool Padded() const { return stages.paddingBits > 0; }
};

inline constexpr std::size_t kPictureSteps = 6;

std::string PictureHeading(const PictureBlock& block);
std::string NoRunHeading();
std::string NoRunNote();
// Empty for a block without padding.
std::string PaddingNote(const PictureBlock& block);
std::string RowName(PictureRow row);
// The step of "Abspielen" that shows a row's cells (the padding bits come with the groups).
std::size_t StepOfRow(PictureRow row);
std::size_t PaddingBitsStep();
PictureStep StepOf(const PictureBlock& block, std::size_t step);

// What a screen reader says of a cell, by row: the row's item, the columns, the value.
std::string CharacterWords(const PictureBlock& block, unsigned byte, unsigned column);
std::string HexWords(const PictureBlock& block, unsigned byte, unsigned column);
std::string ByteWords(const PictureBlock& block, unsigned byte, unsigned column);
std::string BitWords(const PictureBlock& block, unsigned column);
std::string GroupWords(const PictureBlock& block, unsigned group, unsigned column);
std::string ValueWords(const PictureBlock& block, unsigned group, unsigned column);
std::string CodeWords(const PictureBlock& block, unsigned group, unsigned column);
// The same for a cell "Abspielen" has not shown yet.
std::string PendingWords(PictureRow row, unsigned column, unsigned columns);

// The text of a byte's bracket, of a group's bracket, and of a group that is missing.
std::string ByteBracketText(const PictureBlock& block, unsigned byte);
std::string GroupBracketText(const PictureBlock& block, unsigned group);
std::string MissingGroupText();
