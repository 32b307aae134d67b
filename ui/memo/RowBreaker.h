// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ParagraphText.h"

#include <QFont>
#include <QTextOption>

#include <memory>
#include <vector>

class QPaintDevice;
class QTextLayout;

// How a memo's rows break: at blanks and wherever the Unicode rules let a
// line break (after a hyphen, say), cutting a word longer than a row
// anywhere; or anywhere.
enum class Wrapping { AtWords, Anywhere };

// Breaks a paragraph into rows exactly where Qt's text layout breaks its
// lines at the same font and width, one row at a time. A row of characters
// that all have the font's one advance (every text the program writes) is
// broken by counting; any other row by Qt's own layout of a stretch of the
// paragraph that begins at the row, so no paragraph is ever laid out whole.
class RowBreaker {
public:
    struct Row {
        int end;       // where the next row starts: after the row's trailing blanks
        int height;    // pixels, as Qt rounds a line's height up
        qreal natural; // the height before rounding, which Qt scrolls by
    };

    void SetFont(const QFont& font, QPaintDevice* device);
    // The width rows may fill, from the margin on their left (where Qt's
    // layout places its lines, which its tab stops count from); true if it changed.
    bool SetWidth(qreal width, qreal margin);
    bool SetWrapping(Wrapping wrapping);
    void SetTextOption(const QTextOption& option) { option_ = option; }

    const QFont& Font() const { return font_; }
    qreal Advance() const { return advance_ / 64.0; }
    int FixedAdvance() const { return advance_; }
    int FixedWidth() const { return width_; }
    qreal Margin() const { return margin_; }
    int RowHeight() const { return rowHeight_; }
    qreal NaturalRowHeight() const { return naturalHeight_; }
    qreal Ascent() const { return ascent_; }
    Wrapping GetWrapping() const { return wrapping_; }

    // The row that begins at start.
    Row Break(const ParagraphText& text, int start) const;
    // Whether every character from from to to has the font's one advance.
    bool Uniform(const ParagraphText& text, int from, int to) const;
    // Qt's layout of the paragraph from start on, far enough that its first
    // line is the row that begins at start and its second line, if the
    // paragraph goes on, follows it.
    std::unique_ptr<QTextLayout> LayOut(const ParagraphText& text, int start) const;

private:
    bool UniformCharacter(QChar c) const;
    int BreakUniform(const ParagraphText& text, int start, bool anywhere) const;

    QFont font_;
    QPaintDevice* device_ = nullptr;
    QTextOption option_;
    Wrapping wrapping_ = Wrapping::AtWords;
    int advance_ = 64;   // of one character, in 64ths of a pixel as Qt measures
    int width_ = 0;      // the width a row may fill, likewise
    qreal widthReal_ = 0;
    qreal margin_ = 0;
    int rowHeight_ = 1;
    qreal naturalHeight_ = 1;
    qreal ascent_ = 0;
    // Which characters have the font's one advance: 0 unknown, 1 yes, 2 no.
    mutable std::vector<unsigned char> uniform_;
};
