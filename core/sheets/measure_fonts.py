#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes FaceMetrics.cpp from Debian's Liberation 2 fonts (fonts-liberation2):
# each character's advance and how far it reaches past it, the kerning pairs the
# fonts' GPOS "kern" feature gives (as HarfBuzz applies it, in Qt and in the
# browsers), and the lines' ascent, descent and gap. The characters are those
# of Windows-1252 and the arrow of the solutions; the fonts have no ligature
# on by default, so widths add up pair by pair.
#   python3 measure_fonts.py [/usr/share/fonts/truetype/liberation2] \
#       | clang-format --assume-filename=FaceMetrics.cpp > FaceMetrics.cpp
import struct
import sys

FACES = [("SerifRegular", "LiberationSerif-Regular"), ("SerifBold", "LiberationSerif-Bold"),
         ("SansRegular", "LiberationSans-Regular"), ("SansBold", "LiberationSans-Bold"),
         ("MonoRegular", "LiberationMono-Regular"), ("MonoBold", "LiberationMono-Bold")]
CHARACTERS = sorted(set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
                    | {ord(c) for c in "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ→"})


class Font:
    def __init__(self, path):
        self.data = open(path, "rb").read()
        self.tables = {}
        for index in range(self.u16(4)):
            tag, _, offset, _ = struct.unpack(">4sIII", self.data[12 + 16 * index:28 + 16 * index])
            self.tables[tag.decode()] = offset
        head, hhea = self.tables["head"], self.tables["hhea"]
        self.units_per_em = self.u16(head + 18)
        self.ascender, self.descender, self.line_gap = self.s16(hhea + 4), -self.s16(hhea + 6), self.s16(hhea + 8)
        self.metric_count = self.u16(hhea + 34)
        self.glyphs = self.character_map()

    def u16(self, at):
        return struct.unpack(">H", self.data[at:at + 2])[0]

    def s16(self, at):
        return struct.unpack(">h", self.data[at:at + 2])[0]

    def u32(self, at):
        return struct.unpack(">I", self.data[at:at + 4])[0]

    # The Windows Unicode subtable (format 4): code point to glyph.
    def character_map(self):
        cmap = self.tables["cmap"]
        for index in range(self.u16(cmap + 2)):
            platform, encoding = self.u16(cmap + 4 + 8 * index), self.u16(cmap + 6 + 8 * index)
            table = cmap + self.u32(cmap + 8 + 8 * index)
            if (platform, encoding) == (3, 1) and self.u16(table) == 4:
                return self.segments(table)
        raise ValueError("no Unicode character map")

    def segments(self, table):
        count = self.u16(table + 6) // 2
        ends = table + 14
        starts, deltas = ends + 2 * count + 2, ends + 4 * count + 2
        ranges = ends + 6 * count + 2
        glyphs = {}
        for k in range(count):
            start, end, delta, offset = (self.u16(starts + 2 * k), self.u16(ends + 2 * k), self.s16(deltas + 2 * k),
                                         self.u16(ranges + 2 * k))
            for code in range(start, min(end, 0xFFFE) + 1):
                glyph = self.u16(ranges + 2 * k + offset + 2 * (code - start)) if offset else code
                if glyph:
                    glyphs[code] = (glyph + delta) & 0xFFFF
        return glyphs

    def advance(self, glyph):
        return self.u16(self.tables["hmtx"] + 4 * min(glyph, self.metric_count - 1))

    # How far the outline reaches past the advance (a serif f's hook), or 0.
    def overhang(self, glyph):
        loca, long_offsets = self.tables["loca"], self.s16(self.tables["head"] + 50)
        if long_offsets:
            start, end = self.u32(loca + 4 * glyph), self.u32(loca + 4 * glyph + 4)
        else:
            start, end = 2 * self.u16(loca + 2 * glyph), 2 * self.u16(loca + 2 * glyph + 2)
        if start == end:
            return 0
        return max(0, self.s16(self.tables["glyf"] + start + 6) - self.advance(glyph))

    def coverage(self, at):
        covered = {}
        if self.u16(at) == 1:
            for index in range(self.u16(at + 2)):
                covered[self.u16(at + 4 + 2 * index)] = index
        else:
            for index in range(self.u16(at + 2)):
                start, end, first = self.u16(at + 4 + 6 * index), self.u16(at + 6 + 6 * index), self.u16(at + 8 + 6 * index)
                for glyph in range(start, end + 1):
                    covered[glyph] = first + glyph - start
        return covered

    def classes(self, at):
        found = {}
        if self.u16(at) == 1:
            first = self.u16(at + 2)
            for index in range(self.u16(at + 4)):
                found[first + index] = self.u16(at + 6 + 2 * index)
        else:
            for index in range(self.u16(at + 2)):
                start, end, value = self.u16(at + 4 + 6 * index), self.u16(at + 6 + 6 * index), self.u16(at + 8 + 6 * index)
                for glyph in range(start, end + 1):
                    found[glyph] = value
        return found

    # The lookups of the "kern" feature in the Latin script's default language.
    def kern_lookups(self):
        if "GPOS" not in self.tables:
            return []
        gpos = self.tables["GPOS"]
        scripts, features, lookups = (gpos + self.u16(gpos + 4 + 2 * k) for k in range(3))
        found = {}
        for index in range(self.u16(scripts)):
            tag = self.data[scripts + 2 + 6 * index:scripts + 6 + 6 * index].decode()
            found[tag] = scripts + self.u16(scripts + 6 + 6 * index)
        script = found.get("latn", found.get("DFLT"))
        language = script + self.u16(script)
        chosen = set()
        for k in range(self.u16(language + 4)):
            feature = self.u16(language + 6 + 2 * k)
            if self.data[features + 2 + 6 * feature:features + 6 + 6 * feature] == b"kern":
                table = features + self.u16(features + 6 + 6 * feature)
                chosen |= {self.u16(table + 4 + 2 * j) for j in range(self.u16(table + 2))}
        return [self.pair_subtables(lookups + self.u16(lookups + 2 + 2 * index)) for index in sorted(chosen)]

    def pair_subtables(self, lookup):
        found = []
        for index in range(self.u16(lookup + 4)):
            table, kind = lookup + self.u16(lookup + 6 + 2 * index), self.u16(lookup)
            if kind == 9:  # an extension: the real subtable is further on
                kind, table = self.u16(table + 2), table + self.u32(table + 4)
            if kind == 2:
                found.append(table)
        return found

    @staticmethod
    def value_size(value_format):
        return 2 * bin(value_format).count("1")

    # A value record's XAdvance, after its XPlacement and YPlacement if it has them.
    def x_advance(self, at, value_format):
        offset = 2 * bin(value_format & 3).count("1")
        return self.s16(at + offset) if value_format & 4 else 0

    # What a pair subtable does to the first glyph's advance; None if it
    # does not cover the pair, and the lookup's next subtable may.
    def pair_adjustment(self, table, first, second):
        covered = self.coverage(table + self.u16(table + 2))
        if first not in covered:
            return None
        format1, format2 = self.u16(table + 4), self.u16(table + 6)
        if self.u16(table) == 1:
            pairs = table + self.u16(table + 10 + 2 * covered[first])
            record = 2 + self.value_size(format1) + self.value_size(format2)
            for k in range(self.u16(pairs)):
                if self.u16(pairs + 2 + record * k) == second:
                    return self.x_advance(pairs + 4 + record * k, format1)
            return None
        first_class = self.classes(table + self.u16(table + 8)).get(first, 0)
        second_class = self.classes(table + self.u16(table + 10)).get(second, 0)
        record = self.value_size(format1) + self.value_size(format2)
        return self.x_advance(table + 16 + (first_class * self.u16(table + 14) + second_class) * record, format1)

    def kerning(self, lookups, first, second):
        total = 0
        for subtables in lookups:
            for table in subtables:
                adjustment = self.pair_adjustment(table, first, second)
                if adjustment is not None:
                    total += adjustment
                    break
        return total


def numbers(values, per_line=16):
    rows = [", ".join(str(v) for v in values[k:k + per_line]) for k in range(0, len(values), per_line)]
    return "    " + ",\n    ".join(rows)


def face_tables(name, font):
    glyphs = [font.glyphs[code] for code in CHARACTERS]
    lookups = font.kern_lookups()
    overhangs = [(code, font.overhang(g)) for code, g in zip(CHARACTERS, glyphs) if font.overhang(g)]
    pairs = [(a, b, font.kerning(lookups, font.glyphs[a], font.glyphs[b])) for a in CHARACTERS for b in CHARACTERS]
    pairs = [pair for pair in pairs if pair[2]]
    lines = [f"constexpr std::uint16_t k{name}Advances[] = {{\n{numbers([font.advance(g) for g in glyphs])}}};",
             f"constexpr Overhang k{name}Overhangs[] = {{{', '.join(f'{{{c}, {o}}}' for c, o in overhangs)}}};"]
    if pairs:
        entries = ",\n    ".join(", ".join(f"{{{a}, {b}, {k}}}" for a, b, k in pairs[i:i + 6])
                                 for i in range(0, len(pairs), 6))
        lines.append(f"constexpr KerningPair k{name}Kerning[] = {{\n    {entries}}};")
    return "\n".join(lines), bool(pairs), bool(overhangs)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/truetype/liberation2"
    print("// SPDX-License-Identifier: GPL-3.0-or-later\n"
          "// Written by measure_fonts.py from Liberation 2 (fonts-liberation2), in font units.\n"
          '#include "FaceMetrics.h"\n\n#include <array>\n\nnamespace {\n')
    print(f"constexpr char16_t kCharacters[] = {{\n{numbers(CHARACTERS)}}};\n")
    faces = []
    for name, file in FACES:
        font = Font(f"{folder}/{file}.ttf")
        tables, kerned, overhanging = face_tables(name, font)
        print(tables + "\n")
        faces.append(f"    FaceMetrics{{{font.units_per_em}, {font.ascender}, {font.descender}, {font.line_gap}, "
                     f"k{name}Advances, {f'k{name}Overhangs' if overhanging else '{}'}, "
                     f"{f'k{name}Kerning' if kerned else '{}'}}}")
    print("const std::array kFaces = {\n" + ",\n".join(faces) + "};\n\n} // namespace\n")
    print("std::span<const char16_t> MeasuredCharacters()\n{\n    return kCharacters;\n}\n")
    print("const FaceMetrics& MetricsOf(Face face)\n{\n    return kFaces[static_cast<std::size_t>(face)];\n}")


main()
