// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Charset.h"
#include "InputPositions.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The block picture ("Blockbild"): the drawing every textbook explains Base64
// with, made of the learner's own text. One block of three bytes as 24 bit
// columns: its characters (each over the columns of its bytes), the hex
// codes over brackets of eight (one per byte), the bits, brackets of six
// below (one per 6-bit group), each group's value 0 to 63 and its Base64
// character, the padding shown. A shell draws the cells where they say and
// lets a screen reader say their words.

// The rows, top to bottom.
enum class PictureRow { Characters, HexCodes, Bytes, Bits, Groups, Values, Code };
inline constexpr std::size_t kPictureRows = 7;
// The columns: a block's bits.
inline constexpr unsigned kPictureColumns = 24;

enum class CellKind {
    Data,    // a byte's character, code, bracket or bit; a group, its value and character
    Padding, // a zero bit that fills the last group, and the bracket of a group that holds some
    Mark,    // an "=" that stands for a group that is missing
    Empty,   // no byte, no bit, no group: the last block ends before
};

struct PictureCell {
    std::string text;     // as drawn (UTF-8)
    unsigned column = 0;  // the first of the bit columns it covers, from 0
    unsigned columns = 1; // how many
    CellKind kind = CellKind::Data;
    int byte = -1;            // the block's byte (0 to 2) a cell of one byte or a bit belongs to; -1 for none
    std::string words;        // what a screen reader says of it: row, columns, value
    std::string pendingWords; // the same while "Abspielen" has not yet shown it
    std::size_t step = 0;     // the step of "Abspielen" that adds it
};

struct PictureRowCells {
    PictureRow row;
    std::string name;               // its header
    std::vector<PictureCell> cells; // left to right, covering every column once
    std::size_t step = 0;           // the step that shows its first cells
};

// A step of "Abspielen": the picture built row by row at the learner's pace.
struct PictureStep {
    std::string adds;   // "Schritt 3 von 6: Bytes und Bits"
    std::string spoken; // a sentence for the teacher to read out
};

struct BlockPicture {
    std::uint64_t block = 0;           // from 0
    std::uint64_t blockCount = 0;      // of the run; 0: no text converted yet
    std::string heading;               // "Block 2 von 5: Zeichen 4–6"; in UTF-8 "…: Zeichen 2–3, Bytes 4–6"
    std::vector<PictureRowCells> rows; // in the order of PictureRow; none without a run
    std::string note;                  // why the last block is padded; without a run, how to make one; else empty
    std::vector<PictureStep> steps;
};

// The run a picture is made of: its bytes as hex digits, two per byte
// (WorkingState::HexString, the hex box's text without its blanks).
std::uint64_t PictureBlockCount(std::string_view hexDigits);
// The picture of a block (the last one beyond the end), with the "=" marks or
// without, its characters as the run was read: a byte each in Windows-1252,
// one to four bytes each in UTF-8.
BlockPicture PictureOfBlock(std::string_view hexDigits, std::uint64_t block, bool withMarks, Charset charset);
// The same for one who draws many blocks of a run and reads its characters
// once: Utf8CharactersOf(hexDigits) for a run read in UTF-8, none for one
// read in Windows-1252.
InputPositions Utf8CharactersOf(std::string_view hexDigits);
BlockPicture PictureOfBlock(std::string_view hexDigits, std::uint64_t block, bool withMarks,
                            const InputPositions* utf8Characters);
