// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextBoundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace TextBoundaries {
namespace {

// How far to look for a place where the rules need nothing before it.
constexpr int kSearch = 512;

// A character that every grapheme rule treats as a plain character: a
// grapheme ends before and after it when its neighbour is plain too.
bool PlainForGraphemes(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= 0x20 && code < 0x7F)
        return true;
    const bool hangul = (code >= 0x1100 && code <= 0x11FF) || (code >= 0xA960 && code <= 0xA97F)
        || (code >= 0xAC00 && code <= 0xD7FF);
    // A prepended letter and two vowels that attach like spacing marks.
    const bool attaching = code == 0x0D4E || code == 0x0E33 || code == 0x0EB3;
    if (hangul || attaching)
        return false;
    switch (c.category()) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Separator_Space: return true;
    default: return false;
    }
}

// A letter or digit.
bool PlainForSentences(QChar c)
{
    return c.isLetterOrNumber() && !c.isMark();
}

// An ASCII letter: no line breaks between two of them, and no line-breaking
// rule looks back past one.
bool PlainForLines(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool Digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool Stop(QChar c)
{
    return c == u'.' || c == u',' || c == u':' || c == u';';
}

// Characters between which no line breaks: Latin letters, digits and the
// full stop, comma, colon and semicolon, but for a stop before a digit that
// no digit precedes (" .5" may break before the 5).
bool InsideWordsOnly(const ParagraphText& text, int at)
{
    const QChar c = text.At(at);
    const char16_t code = c.unicode();
    if (Stop(c)) {
        const bool beforeDigit = at + 1 < text.Length() && Digit(text.At(at + 1));
        return !beforeDigit || (at > 0 && Digit(text.At(at - 1)));
    }
    if (code < 0x80)
        return Digit(c) || PlainForLines(c);
    return code >= 0xC0 && code <= 0xFF && code != 0xD7 && code != 0xF7;
}

// A place where the text may be cut for a kind of boundary: the rules find
// the same boundaries after it whether the text before it is there or not,
// and find none at it. Between two characters that plain says need nothing
// before them, for graphemes and line breaks.
template <typename Plain> auto Between(Plain plain)
{
    return
        [plain](const ParagraphText& text, int offset) { return plain(text.At(offset - 1)) && plain(text.At(offset)); };
}

// Qt's sentence rules start over after a blank that follows a letter or
// digit (its table alternates its state within a run of small letters).
bool SentenceStartCut(const ParagraphText& text, int offset)
{
    return offset >= 2 && text.At(offset - 1) == u' ' && PlainForSentences(text.At(offset - 2));
}

// Their look ahead stops at a letter.
bool SentenceEndCut(const ParagraphText& text, int offset)
{
    return text.At(offset - 1).isLetter();
}

template <typename Cut> bool CutAt(const ParagraphText& text, int offset, Cut cut)
{
    if (offset <= 0 || offset >= text.Length())
        return true;
    return !text.Tailored() && cut(text, offset);
}

// The last cut at or before offset: the paragraph's start if none is near.
template <typename Cut> int CutBefore(const ParagraphText& text, int offset, Cut cut, int search = kSearch)
{
    if (text.Tailored())
        return 0;
    const int stop = std::max(0, offset - search);
    for (int at = std::min(offset, text.Length()); at > stop; --at) {
        if (CutAt(text, at, cut))
            return at;
    }
    return stop == 0 ? 0 : -1;
}

template <typename Cut> int CutAfter(const ParagraphText& text, int offset, Cut cut, int search = kSearch)
{
    if (text.Tailored())
        return text.Length();
    const int stop = std::min(text.Length(), offset + search);
    for (int at = std::max(offset, 0); at < stop; ++at) {
        if (CutAt(text, at, cut))
            return at;
    }
    return stop == text.Length() ? stop : -1;
}

bool IsSpace(QChar c)
{
    return QChar::isSpace(c.unicode());
}

} // namespace

bool IsWordSeparator(QChar c)
{
    switch (c.unicode()) {
    // clang-format off
    case '.': case ',': case '?': case '!': case '@': case '#': case '$': case ':': case ';': case '-':
    case '<': case '>': case '[': case ']': case '(': case ')': case '{': case '}': case '=': case '/':
    case '+': case '%': case '&': case '^': case '*': case '\'': case '"': case '`': case '~': case '|':
    case '\\':
        // clang-format on
        return true;
    default: return false;
    }
}

bool IsBreakableSpace(QChar c)
{
    if (c.unicode() < 0x80)
        return c == u' ' || (c >= u'\t' && c <= u'\r');
    return IsSpace(c) && c.decompositionTag() != QChar::NoBreak;
}

int NextCharacter(const ParagraphText& text, int offset)
{
    const int length = text.Length();
    if (offset >= length)
        return length;
    if (CutAt(text, offset + 1, Between(PlainForGraphemes)))
        return offset + 1;
    // Between two cuts a grapheme ends wherever it ends in the whole paragraph.
    int from = CutBefore(text, offset, Between(PlainForGraphemes));
    int to = CutAfter(text, offset + 1, Between(PlainForGraphemes));
    from = from < 0 ? 0 : from;
    to = to < 0 ? length : to;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.Mid(from, to));
    finder.setPosition(offset - from);
    return from + static_cast<int>(finder.toNextBoundary());
}

int PreviousCharacter(const ParagraphText& text, int offset)
{
    if (offset <= 0)
        return 0;
    if (CutAt(text, offset - 1, Between(PlainForGraphemes)))
        return offset - 1;
    int from = CutBefore(text, offset - 1, Between(PlainForGraphemes));
    int to = CutAfter(text, offset, Between(PlainForGraphemes));
    from = from < 0 ? 0 : from;
    to = to < 0 ? text.Length() : to;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.Mid(from, to));
    finder.setPosition(offset - from);
    return from + static_cast<int>(finder.toPreviousBoundary());
}

int NextWord(const ParagraphText& text, int offset)
{
    const int length = text.Length();
    if (offset < 0 || offset >= length)
        return offset;
    offset = EndOfWord(text, offset);
    while (offset < length && IsSpace(text.At(offset)))
        ++offset;
    return offset;
}

int PreviousWord(const ParagraphText& text, int offset)
{
    if (offset <= 0 || offset > text.Length())
        return offset;
    while (offset > 0 && IsSpace(text.At(offset - 1)))
        --offset;
    if (offset > 0 && IsWordSeparator(text.At(offset - 1))) {
        --offset;
        while (offset > 0 && IsWordSeparator(text.At(offset - 1)))
            --offset;
    } else {
        while (offset > 0 && !IsSpace(text.At(offset - 1)) && !IsWordSeparator(text.At(offset - 1)))
            --offset;
    }
    return offset;
}

int StartOfWord(const ParagraphText& text, int offset)
{
    const int length = text.Length();
    if (offset <= 0)
        return 0;
    // At the paragraph's end after a blank or separator the cursor stays.
    if (offset >= length && (IsSpace(text.At(offset - 1)) || IsWordSeparator(text.At(offset - 1))))
        return offset;
    return PreviousWord(text, offset < length ? offset + 1 : offset);
}

int EndOfWord(const ParagraphText& text, int offset)
{
    const int length = text.Length();
    if (offset >= length)
        return offset;
    if (IsWordSeparator(text.At(offset))) {
        ++offset;
        while (offset < length && IsWordSeparator(text.At(offset)))
            ++offset;
    } else {
        while (offset < length && !IsSpace(text.At(offset)) && !IsWordSeparator(text.At(offset)))
            ++offset;
    }
    return offset;
}

std::pair<int, int> SentenceAround(const ParagraphText& text, int offset)
{
    const int length = text.Length();
    if (length == 0)
        return {0, 0};
    // Between two cuts the sentence boundaries are those of the whole
    // paragraph, but for the cuts themselves, which are none: move a cut
    // outwards until both ends of the sentence lie inside or at the
    // paragraph's ends.
    int from = std::max(0, CutBefore(text, offset, SentenceStartCut));
    int to = CutAfter(text, offset + 1, SentenceEndCut);
    to = to < 0 ? std::min(length, offset + 1 + kSearch) : to;
    for (;;) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text.Mid(from, to));
        finder.setPosition(offset - from);
        qsizetype previous = offset - from;
        if (!(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
            previous = finder.toPreviousBoundary();
        const qsizetype next = finder.toNextBoundary();
        const bool startKnown = from == 0 || previous > 0;
        const bool endKnown = to == length || (next != -1 && next < to - from);
        if (startKnown && endKnown)
            return {from + static_cast<int>(std::max<qsizetype>(previous, 0)),
                    next == -1 ? to : from + static_cast<int>(next)};
        if (!startKnown)
            from = std::max(0, CutBefore(text, from - 1, SentenceStartCut));
        if (!endKnown) {
            const int further = CutAfter(text, to + 1, SentenceEndCut);
            to = further < 0 ? std::min(length, to + 1 + kSearch) : further;
        }
    }
}

bool PlainWords(const ParagraphText& text, int from, int to)
{
    if (text.Tailored())
        return false;
    return text.EveryStretch(from, to, [&](QStringView characters, int first) {
        for (qsizetype index = 0; index < characters.size(); ++index) {
            const char16_t code = characters[index].unicode();
            const char16_t lower = code | 0x20;
            if (code == u' ' || (code >= u'0' && code <= u'9') || (lower >= u'a' && lower <= u'z'))
                continue;
            if (!InsideWordsOnly(text, first + static_cast<int>(index)))
                return false;
        }
        return true;
    });
}

std::vector<bool> LineBreaks(const ParagraphText& text, int from, int to)
{
    const int length = text.Length();
    to = std::min(to, length);
    std::vector<bool> breaks(static_cast<std::size_t>(std::max(0, to - from)), false);
    // The blanks before the stretch count too: a bracket before them keeps the next word on the row.
    int before = std::max(0, from - 1);
    while (before > 0 && text.At(before) == u' ')
        --before;
    if (length > 0 && text.At(before) != u' ' && PlainWords(text, before, to + 1))
        return breaks; // no line breaks inside such words
    if (text.Tailored()) {
        const std::vector<bool>& whole = text.WholeParagraphLineBreaks();
        for (int at = from + 1; at <= to; ++at)
            breaks[static_cast<std::size_t>(at - from - 1)] = whole[static_cast<std::size_t>(at)];
        return breaks;
    }
    int start = CutBefore(text, before, Between(PlainForLines));
    int end = CutAfter(text, to + 1, Between(PlainForLines));
    start = start < 0 ? std::max(0, before - kSearch) : start;
    end = end < 0 ? std::min(length, to + 1 + kSearch) : end;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.Mid(start, end));
    for (int at = from + 1; at <= to && at < end; ++at) {
        finder.setPosition(at - start);
        breaks[static_cast<std::size_t>(at - from - 1)] = finder.isAtBoundary();
    }
    return breaks;
}

} // namespace TextBoundaries
