// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"
#include "Stages.h"

#include <emscripten/val.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The core's choices cross to the page by name ("HexCodes", "Grouped",
// "Decode", "Utf8"), as the typed contract werkstatt_core.d.ts lists them.

template <typename Value, std::size_t Count> using NameTable = std::array<std::pair<Value, const char*>, Count>;

inline constexpr NameTable<Stage, 6> kStageNames = {{{Stage::Values, "Values"},
                                                     {Stage::HexCodes, "HexCodes"},
                                                     {Stage::Bits, "Bits"},
                                                     {Stage::SixBitGroups, "SixBitGroups"},
                                                     {Stage::Base64, "Base64"},
                                                     {Stage::Text, "Text"}}};
inline constexpr NameTable<TextForm, 2> kFormNames = {{{TextForm::Block, "Block"}, {TextForm::Grouped, "Grouped"}}};
inline constexpr NameTable<Direction, 2> kDirectionNames
    = {{{Direction::Encode, "Encode"}, {Direction::Decode, "Decode"}}};
inline constexpr NameTable<Charset, 2> kCharsetNames
    = {{{Charset::Windows1252, "Windows1252"}, {Charset::Utf8, "Utf8"}}};

template <typename Value, std::size_t Count> std::string NameOf(const NameTable<Value, Count>& names, Value value)
{
    for (const auto& [known, name] : names) {
        if (known == value)
            return name;
    }
    throw std::invalid_argument("a value without a name");
}

// An unknown name is the page's mistake: it throws into the page's script.
template <typename Value, std::size_t Count>
Value ValueNamed(const NameTable<Value, Count>& names, const std::string& name)
{
    for (const auto& [value, known] : names) {
        if (name == known)
            return value;
    }
    throw std::invalid_argument("no such name: " + name);
}

// Texts as a JavaScript array.
inline emscripten::val Strings(const std::vector<std::string>& items)
{
    emscripten::val list = emscripten::val::array();
    for (const std::string& item : items)
        list.call<void>("push", item);
    return list;
}
