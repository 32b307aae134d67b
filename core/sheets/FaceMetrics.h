// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

// The faces the sheets are set in, measured from their font files in font
// units by measure_fonts.py, which writes FaceMetrics.cpp: the widths that
// decide where a paragraph's lines break, the same for every shell.
enum class Face { SerifRegular, SerifBold, SansRegular, SansBold, MonoRegular, MonoBold };

// How far a character's outline reaches past its advance (a bold f's hook).
struct Overhang {
    char16_t character;
    std::uint16_t units;
};
// What the face's kerning does to the first character's advance before the second.
struct KerningPair {
    char16_t first;
    char16_t second;
    std::int16_t adjustment;
};

struct FaceMetrics {
    int unitsPerEm;
    int ascender;
    int descender;
    int lineGap;
    std::span<const std::uint16_t> advances; // of MeasuredCharacters(), in its order
    std::span<const Overhang> overhangs;     // by character
    std::span<const KerningPair> kerning;    // by first, then second character
};

// The characters measured (those of Windows-1252 and "→"), ascending.
std::span<const char16_t> MeasuredCharacters();
const FaceMetrics& MetricsOf(Face face);
