// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkingState.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One function per step that the learner sees. Each returns what its step
// shows and keeps the working state's bookkeeping (the emptying of a text
// before it is rebuilt, WorkLength, the working copies) to itself, so a click
// handler only reads its controls, calls these and writes its controls.

// The longest input the conversion takes, in characters, a line break
// counting two: every count stays exact far beyond it, but the boxes would
// hold some 10 million characters and the window would grow slow.
inline constexpr std::uint64_t kInputCeiling = 1'000'000;

// The grouped texts put a blank between groups of so many characters: hex
// digits per code, bits per byte, bits per 6-bit group. The stages that build
// them and the trace that reads them take the sizes from here.
inline constexpr unsigned kHexCodeDigits = 2;
inline constexpr unsigned kByteBits = 8;
inline constexpr unsigned kSixBitGroupBits = 6;

// The conversion. Input texts hold one Windows-1252 byte per character.
// InputCharCount := the number of characters of input; returns it.
std::uint64_t CountInput(WorkingState& state, std::string_view input);
// HexString, rebuilt: two upper-case hex digits per character of input.
const std::string& BuildHexText(WorkingState& state, std::string_view input);
// The number of hex codes in HexString.
std::uint64_t HexCodeCount(const WorkingState& state);
// BitString, rebuilt from HexString: four '0'/'1' characters per hex digit.
const std::string& BuildBitText(WorkingState& state);

// The separator toggle: the hex text with a blank between neighbouring codes,
// and the bit text with a blank between neighbouring bytes, or both as they are.
enum class TextForm { Block, Grouped };
std::string HexTextIn(WorkingState& state, TextForm form);
std::string BitTextIn(WorkingState& state, TextForm form);

// The Base64 stage. First BitString is padded with '0' to a multiple of six
// (PaddingBitCount counts them); returns the padded bits cut into 6-bit groups.
std::string PadIntoSixBitGroups(WorkingState& state);
// Base64String, rebuilt from the padded BitString: one character per 6-bit
// group (GroupCount counts them), then "=" or "==" if withMarks.
const std::string& BuildBase64Text(WorkingState& state, bool withMarks);
// RatioPercent := outputLength / InputCharCount * 100; returns it.
double ComputeRatioPercent(WorkingState& state, std::uint64_t outputLength);

// The buttons' steps in their order. The conversion of input (Windows-1252
// bytes): InputCharCount, HexString and BitString rebuilt.
void Convert(WorkingState& state, std::string_view input);
// The Base64 stage: BitString padded, Base64String rebuilt; returns the
// padded bits in 6-bit groups.
std::string EncodeBase64(WorkingState& state, bool withMarks);

// Every stage of some bytes at once, as the buttons make them, each cut into
// its items by the group sizes above.
struct StageItems {
    std::vector<std::string> hexCodes; // per byte, two upper-case hex digits
    std::vector<std::string> bytes;    // per byte, eight bits
    std::vector<std::string> groups;   // per 6-bit group, the padding bits included
    std::vector<std::string> values;   // per 6-bit group, its value 0 to 63 in decimal
    std::string code;                  // Base64, with its "=" marks if asked for
    std::uint64_t paddingBits = 0;
    std::uint64_t marks = 0;
    double ratioPercent = 0.0;
};
StageItems RunStages(std::string_view bytes, bool withMarks);

// The stages on their own, for what a learner's slip makes of a task: its
// bits can fall short of whole bytes, so they come from no input. A stage's
// text cut into items of size characters (the last may be shorter), the bits
// of hex digits, four per digit, and of any bits their 6-bit groups (the last
// filled up with '0') and their Base64 code without "=" marks.
std::vector<std::string> CutIntoItems(std::string_view text, std::size_t size);
std::string BitsOfHexDigits(std::string_view hexDigits);
std::vector<std::string> SixBitGroupsOf(std::string_view bits);
std::string Base64Of(std::string_view bits);

// How many characters each stage puts into the boxes, so that it can be
// refused before it starts when the memory would not suffice: the
// conversion of an input of inputLength characters, a toggle press (the
// grouped form, the longer one) and the Base64 stage.
std::uint64_t CharactersShownByConversion(std::uint64_t inputLength);
std::uint64_t CharactersShownByToggle(const WorkingState& state);
std::uint64_t CharactersShownByBase64Stage(const WorkingState& state);

// The reset: a new run counts its 6-bit groups from 0. The rest of the
// working state stays, so the toggle can show the previous run's texts.
void StartNewRun(WorkingState& state);
