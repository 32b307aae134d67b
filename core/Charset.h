// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a text's characters become bytes: one byte each in Windows-1252, one
// to four in UTF-8.
enum class Charset { Windows1252, Utf8 };

// Whether a byte of UTF-8 begins a character, rather than continuing one.
constexpr bool StartsUtf8Character(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}
