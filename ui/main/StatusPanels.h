// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The status bar: five pairs of a fixed caption and the value it names.
enum class ValuePanel { InputChars = 1, HexCodes = 3, InputBits = 5, SixBitGroups = 7, PaddingBits = 9 };

struct StatusPanelPair {
    ValuePanel value;
    const char* caption; // UTF-8
    int captionWidth;    // pixels; every value panel is 50 wide
};

inline constexpr int kValuePanelWidth = 50;

inline constexpr StatusPanelPair kStatusPanelPairs[] = {
    {ValuePanel::InputChars, "Zeichenanzahl Eingabetext", 150},
    {ValuePanel::HexCodes, "Anzahl Headezimal-Codes", 150}, // "Headezimal": as the panel has always read, on purpose
    {ValuePanel::InputBits, "Anzahl Input-Bits", 120},
    {ValuePanel::SixBitGroups, "Anzahl 6-Bit Gruppen", 150},
    {ValuePanel::PaddingBits, "Anzahl Padding-Bits", 130},
};
