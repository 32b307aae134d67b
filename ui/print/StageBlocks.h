// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Worksheet.h"

#include <QList>
#include <QString>
#include <QStringList>

class SheetPainter;

// A character of the text, shown over the boxes of its bytes in a block
// (counted from the block's first byte).
struct BlockCharacter {
    QString text;
    int firstByte = 0;
    int bytes = 1;
};

// A block of three bytes, the unit of Base64, as a learner works it by
// hand: rows of boxes below each other, each box under what it comes from.
// solved: the boxes hold their answers.
//
// Encoding: the characters; a box per hex code, per byte's bits, per 6-bit
// group (its padding bits included) and per Base64 character ("=" included).
void PaintEncodingBlock(SheetPainter& sheet, const WorksheetRow& row, const QList<BlockCharacter>& characters,
                        bool solved);
// Decoding: the characters of the code; a box per value ("=" has none), per
// 6-bit group, per byte's bits and per hex code.
void PaintDecodingBlock(SheetPainter& sheet, const WorksheetRow& row, bool solved);
// A box per character, after a label, wrapped at the margin.
void PaintCharacterBoxes(SheetPainter& sheet, const QString& label, const QStringList& characters, bool solved);
// The Base64 alphabet: every character with its value.
void PaintAlphabet(SheetPainter& sheet);
