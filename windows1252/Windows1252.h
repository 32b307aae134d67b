// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The boundary between Qt's Unicode texts and the program's texts, which
// hold one Windows-1252 byte per character.

struct UnmappableCharacter {
    QString character;      // one code point: a surrogate pair stays whole
    std::uint64_t position; // from 1, counted in bytes of the text before it
};

struct Windows1252Text {
    std::string bytes;
    // The first character that has no Windows-1252 code; bytes is then incomplete.
    std::optional<UnmappableCharacter> unmappable;
};

Windows1252Text ToWindows1252(QStringView text);
// The text's code points for the core to read in UTF-8: a surrogate pair as
// one, a lone surrogate as itself, which the core then refuses.
std::u32string CodePointsOf(QStringView text);
QString FromWindows1252(std::string_view bytes);
