// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Charset.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A worksheet for encoding a text by hand: one row per block of three bytes,
// the unit of Base64, with every stage of it, and the counters of the whole
// sheet. A long text is cut to a number of whole blocks.
struct WorksheetRow {
    std::string bytes;               // one to three Windows-1252 bytes
    std::vector<std::string> hex;    // per byte: two hex digits
    std::vector<std::string> bits;   // per byte: eight bits
    std::vector<std::string> groups; // per 6-bit group, padding bits included
    std::vector<std::string> values; // per 6-bit group, its value 0 to 63 in decimal
    std::string code;                // the Base64 characters, "=" marks included
};

struct Worksheet {
    std::vector<WorksheetRow> rows;
    Charset charset = Charset::Windows1252; // what its bytes are: one a character, or UTF-8
    std::uint64_t inputBytes = 0;           // of the whole text
    std::uint64_t shownBytes = 0;           // on the sheet
    std::uint64_t inputCharacters = 0;      // of the whole text
    std::uint64_t shownCharacters = 0;      // on the sheet
    std::uint64_t bits = 0;
    std::uint64_t paddingBits = 0;
    std::uint64_t groups = 0;
    std::uint64_t codeLength = 0;
    double ratioPercent = 0.0;
    bool IsCut() const { return shownBytes < inputBytes; }
};

// How many blocks of three bytes the worksheet holds at most: a text of a
// few lines, on some six pages.
inline constexpr std::uint64_t kWorksheetRows = 28;

// The sheet of the first maxRows blocks of bytes, with or without the "=" marks;
// in UTF-8 it ends before a character it could not hold whole. Its stages are
// those the window shows for the same bytes.
Worksheet MakeWorksheet(std::string_view bytes, bool withMarks, std::uint64_t maxRows,
                        Charset charset = Charset::Windows1252);
