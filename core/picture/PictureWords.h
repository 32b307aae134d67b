// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BlockPicture.h"
#include "Charset.h"
#include "Stages.h"

#include <cstdint>
#include <string>
#include <vector>

// The words of the block picture (UTF-8): its heading, its rows' names, what
// a screen reader says of each cell, the steps of "Abspielen" and why the last
// block is padded. Only the picture's own files include this.

// A character whose bytes the block holds, numbered as the counters count
// (a line break two, CR and LF). In Windows-1252 every byte is one; in UTF-8
// one holds one to four bytes, and those of a line break within the block
// are one, as the trace names them.
struct BlockCharacter {
    std::uint64_t first = 0;  // its number, from 0
    std::uint64_t last = 0;   // the same, or the LF's of a line break
    std::string text;         // all its bytes, also those in the block before or after
    unsigned firstByte = 0;   // the first of its bytes the block holds, 0 to 2
    unsigned bytes = 1;       // how many of its bytes the block holds
    unsigned bytesBefore = 0; // how many of its bytes the blocks before hold

    bool BeganBefore() const { return bytesBefore > 0; }
    bool GoesOn() const { return bytesBefore + bytes < text.size(); }
};

// One block as the picture shows it: its bytes, their characters and their stages.
struct PictureBlock {
    std::uint64_t index = 0;
    std::uint64_t count = 0;
    std::uint64_t firstByte = 0; // its first byte's place in the text, from 0
    std::string bytes;           // one to three
    Charset charset = Charset::Windows1252;
    std::vector<BlockCharacter> characters; // left to right
    StageItems stages;                      // of these bytes alone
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

// A character's cell: what it shows ("ü", "CR LF", "😀…") and what a screen reader says of it.
std::string CharacterText(const BlockCharacter& character);
std::string CharacterWords(const BlockCharacter& character);
// What a screen reader says of a cell, by row: the row's item, the columns, the value.
std::string NoCharacterWords(unsigned column);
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
