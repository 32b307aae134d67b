// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ParagraphText.h"

#include <utility>
#include <vector>

// Where Qt's text edits find the boundaries of characters, words, sentences
// and line breaks in a paragraph, worked out from the few characters around
// the offset asked about: a question about a paragraph of a million
// characters reads a stretch of it, never the whole.
namespace TextBoundaries {

// Whether Qt's word moves stop at c (QTextEngine::atWordSeparator).
bool IsWordSeparator(QChar c);
// Whether a row may end after c, which then hangs past the edge.
bool IsBreakableSpace(QChar c);

// The next and the previous grapheme boundary: where Right and Left go.
int NextCharacter(const ParagraphText& text, int offset);
int PreviousCharacter(const ParagraphText& text, int offset);

// Where Ctrl+Right and Ctrl+Left go inside the paragraph.
int NextWord(const ParagraphText& text, int offset);
int PreviousWord(const ParagraphText& text, int offset);

// The word at offset as a screen reader gets it from Qt's text edits: the
// start and end that a text cursor's StartOfWord and EndOfWord give.
int StartOfWord(const ParagraphText& text, int offset);
int EndOfWord(const ParagraphText& text, int offset);

// The sentence at offset, as Qt's text edits tell screen readers.
std::pair<int, int> SentenceAround(const ParagraphText& text, int offset);

// Whether the characters from from to to are words of Latin letters, digits
// and stops between blanks, inside which no line breaks.
bool PlainWords(const ParagraphText& text, int from, int to);

// Whether a row may end before each position from from + 1 to to (entry 0
// stands for from + 1) that lies between two characters other than blanks,
// by the Unicode line-breaking rules as Qt applies them. (Rows end after
// blanks whatever the rules say: Qt's layout does not ask them there.)
std::vector<bool> LineBreaks(const ParagraphText& text, int from, int to);

} // namespace TextBoundaries
