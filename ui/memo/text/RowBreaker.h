// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ParagraphText.h"
#include "Wrapping.h"

#include <QFont>
#include <QTextOption>

#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QTextLayout;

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
    // Rows as tall as the font's at 1 / zoom of its size, times zoom, as Qt's
    // own scaling makes them.
    void SetZoom(qreal zoom);
    // The width rows may fill, from the margin on their left (where Qt's
    // layout places its lines, which its tab stops count from); true if it changed.
    bool SetWidth(qreal width, qreal margin);
    bool SetWrapping(Wrapping wrapping);
    void SetTextOption(const QTextOption& option) { option_ = option; }

    const QFont& Font() const { return font_; }
    qreal Advance() const { return Measured().advance / 64.0; }
    int FixedAdvance() const { return Measured().advance; }
    int FixedWidth() const { return width_; }
    qreal Margin() const { return margin_; }
    int RowHeight() const { return Measured().rowHeight; }
    qreal NaturalRowHeight() const { return Measured().natural; }
    qreal Ascent() const { return Measured().ascent; }

    // What holds for every character of a paragraph, found in one pass
    // rather than again for each of its rows.
    struct Survey {
        bool uniform = false;    // every character has the font's one advance
        bool plainWords = false; // and, wrapped at words, is of plain words (TextBoundaries::PlainWords)
        bool blankFree = false;  // and, wrapped anywhere, none is a blank to break at
    };
    Survey SurveyParagraph(const ParagraphText& text) const;
    // The length of every row but the last of a paragraph whose rows all
    // follow from counting, as the program's texts do: printable ASCII
    // without blanks wrapped anywhere, or letters and digits wrapped at
    // words, in groups of one length with a blank after each (but perhaps
    // the last), in a font that gives all such characters its one advance.
    // Found in one quick pass over the paragraph; 0 for any other paragraph.
    int EvenRowLength(const ParagraphText& text) const;
    // The row that begins at start; survey: what SurveyParagraph found for
    // its paragraph, or {} where nothing is known.
    Row Break(const ParagraphText& text, int start, const Survey& survey) const;
    // Whether every character from from to to has the font's one advance.
    bool Uniform(const ParagraphText& text, int from, int to) const;
    // Qt's layout of the paragraph from start on, far enough that its first
    // line is the row that begins at start and its second line, if the
    // paragraph goes on, follows it.
    std::unique_ptr<QTextLayout> LayOut(const ParagraphText& text, int start) const;

private:
    // The font's metrics, measured when first asked: a memo's font is
    // usually replaced by its style sheet before it lays out anything.
    struct Metrics {
        int advance; // of one character, in 64ths of a pixel as Qt measures
        int rowHeight;
        qreal natural; // the row's height before Qt rounds it up
        qreal ascent;
        std::vector<unsigned char> uniform;          // which characters have the one advance
        std::optional<bool> lettersAndDigitsUniform; // with the blank; worked out when first asked
        std::optional<bool> printableUniform;        // the same for every printable ASCII character
    };
    const Metrics& Measured() const;
    QFont Unzoomed() const; // the font at 1 / zoom of its size
    bool Measure(QChar c) const;
    static bool HasBlank(const ParagraphText& text, int from, int to);
    bool AllUniform(std::optional<bool> Metrics::*known, bool (*belongs)(char16_t)) const;
    static int GroupedRowLength(const ParagraphText& text, int columns);
    int BreakUniform(const ParagraphText& text, int start, bool anywhere) const;
    int BreakPlainWords(const ParagraphText& text, int start, int columns, bool plainWords) const;

    QFont font_;
    QPaintDevice* device_ = nullptr;
    qreal zoom_ = 1.0;
    QTextOption option_;
    Wrapping wrapping_ = Wrapping::AtWords;
    int width_ = 0; // the width a row may fill, likewise
    qreal widthReal_ = 0;
    qreal margin_ = 0;
    static constexpr unsigned char kUnknown = 0;
    static constexpr unsigned char kUniform = 1;
    static constexpr unsigned char kOther = 2;
    mutable std::optional<Metrics> metrics_;
};
