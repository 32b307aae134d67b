// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageFlow.h"
#include "Worksheet.h"

#include <string>
#include <vector>

// A character of a text, over the boxes of its bytes in a block (counted
// from the block's first byte).
struct CharacterOverBytes {
    std::string text;
    int firstByte = 0;
    int bytes = 1;
};

// A block of three bytes, the unit of Base64, as a learner works it by
// hand: rows of boxes below each other, each box under what it comes from,
// each row with its name and what one of its boxes holds, a box of bits
// with a faint cell per bit. solved: the boxes hold their answers.
//
// Encoding: the characters; a box per hex code, per byte's bits, per 6-bit
// group (its padding bits included) and per Base64 character ("=" included).
void EncodingBlock(PageFlow& flow, const WorksheetRow& row, const std::vector<CharacterOverBytes>& characters,
                   bool solved);
// Decoding: the characters of the code; a box per value ("=" has none), per
// 6-bit group, per byte's bits and per hex code.
void DecodingBlock(PageFlow& flow, const WorksheetRow& row, bool solved);
// A box per character, after a label, wrapped at the margin.
void CharacterBoxes(PageFlow& flow, std::string_view label, const std::vector<std::string>& characters, bool solved);
