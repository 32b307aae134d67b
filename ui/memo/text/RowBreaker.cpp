// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowBreaker.h"

#include "TextBoundaries.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Characters that Qt draws with a width of their own or none, whatever the font says.
bool DrawnSpecially(QChar character)
{
    switch (character.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return character == QChar::SoftHyphen;
    }
}

// What the program's texts are made of: printable ASCII, the blank aside,
// and ASCII letters and digits, between which no line breaks. Objects rather
// than functions, and without a branch, so that a pass over a paragraph
// takes them into its vector instructions.
constexpr auto IsPrintableAscii = [](char16_t c) { return static_cast<char16_t>(c - 0x21) < 0x5E; };
constexpr auto IsAsciiLetterOrDigit = [](char16_t c) -> bool {
    return (static_cast<char16_t>(c - u'0') < 10) | (static_cast<char16_t>((c | 0x20) - u'a') < 26);
};

// Characters counted at a time: as many blanks as 16 bits count.
constexpr qsizetype kCountedAtATime = 0xFFFF;

// The blanks in the paragraph, or -1 where another character does not belong.
template <typename Belongs> qsizetype CountBlanks(const ParagraphText& text, Belongs belongs)
{
    qsizetype blanks = 0;
    const bool belonging = text.EveryStretch(0, text.Length(), [&](QStringView stretch, int) {
        for (qsizetype from = 0; from < stretch.size(); from += kCountedAtATime) {
            const char16_t* c = stretch.utf16() + from;
            const qsizetype length = std::min(kCountedAtATime, stretch.size() - from);
            // 16 bits and no early exit, so that the compiler turns the loop into vector instructions.
            unsigned short counted = 0;
            unsigned short others = 0;
            for (qsizetype index = 0; index < length; ++index) {
                const bool blank = c[index] == u' ';
                counted += blank;
                others |= !(blank | belongs(c[index]));
            }
            if (others != 0)
                return false;
            blanks += counted;
        }
        return true;
    });
    return belonging ? blanks : -1;
}

int FirstBlank(const ParagraphText& text)
{
    int blank = -1;
    text.EveryStretch(0, text.Length(), [&](QStringView characters, int first) {
        const qsizetype at = characters.indexOf(u' ');
        if (at >= 0)
            blank = first + static_cast<int>(at);
        return at < 0;
    });
    return blank;
}

// Whether a blank ends every period characters.
bool BlankEvery(const ParagraphText& text, int period)
{
    return text.EveryStretch(0, text.Length(), [&](QStringView stretch, int first) {
        for (qsizetype at = period - 1 - first % period; at < stretch.size(); at += period) {
            if (stretch[at] != u' ')
                return false;
        }
        return true;
    });
}

// Qt keeps widths in 64ths of a pixel and cuts the fraction off.
int Fixed(qreal value)
{
    return static_cast<int>(std::min(value * 64, qreal(INT_MAX)));
}

} // namespace

void RowBreaker::SetFont(const QFont& font, QPaintDevice* device)
{
    font_ = font;
    device_ = device;
    metrics_.reset();
}

QFont RowBreaker::Unzoomed() const
{
    QFont unzoomed = font_;
    if (zoom_ != 1.0 && font_.pixelSize() > 0)
        unzoomed.setPixelSize(static_cast<int>(std::lround(font_.pixelSize() / zoom_)));
    return unzoomed;
}

void RowBreaker::SetZoom(qreal zoom)
{
    zoom_ = zoom;
    metrics_.reset();
}

const RowBreaker::Metrics& RowBreaker::Measured() const
{
    if (metrics_)
        return *metrics_;
    const QFontMetricsF metrics(font_, device_);
    // The height Qt gives a line of this font, its leading included, as its
    // text edits do; zoomed, that of the font before the zoom, scaled.
    QTextLayout probe(QStringLiteral("0"), Unzoomed(), device_);
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLeadingIncluded(true);
    probe.endLayout();
    const int height = std::max(1, static_cast<int>(line.height()));
    metrics_ = Metrics{static_cast<int>(std::lround(metrics.horizontalAdvance(u'0') * 64)),
                       static_cast<int>(std::lround(height * zoom_)),
                       line.naturalTextRect().height() * zoom_,
                       line.ascent() * zoom_,
                       std::vector<unsigned char>(0x10000, kUnknown),
                       {},
                       {}};
    return *metrics_;
}

bool RowBreaker::SetWidth(qreal width, qreal margin)
{
    if (width == widthReal_ && margin == margin_)
        return false;
    widthReal_ = width;
    margin_ = margin;
    width_ = Fixed(width);
    return true;
}

bool RowBreaker::SetWrapping(Wrapping wrapping)
{
    if (wrapping == wrapping_)
        return false;
    wrapping_ = wrapping;
    return true;
}

bool RowBreaker::Measure(QChar c) const
{
    const QFontMetricsF metrics(font_, device_);
    // A glyph reaching past its advance would change where Qt breaks; zoomed,
    // where it breaks at the font before the zoom, as under Qt's own scaling.
    const QFontMetricsF unzoomed(Unzoomed(), device_);
    const bool uniform = !DrawnSpecially(c) && metrics.inFont(c)
        && std::lround(metrics.horizontalAdvance(c) * 64) == Measured().advance && unzoomed.rightBearing(c) >= 0;
    metrics_->uniform[c.unicode()] = uniform ? kUniform : kOther;
    return uniform;
}

bool RowBreaker::Uniform(const ParagraphText& text, int from, int to) const
{
    const std::vector<unsigned char>& known = Measured().uniform;
    return text.EveryStretch(from, to, [&](QStringView characters, int) {
        return std::all_of(characters.begin(), characters.end(), [&](QChar c) {
            const unsigned char kind = known[c.unicode()];
            return kind == kUniform || (kind != kOther && Measure(c));
        });
    });
}

bool RowBreaker::HasBlank(const ParagraphText& text, int from, int to)
{
    return !text.EveryStretch(from, to, [](QStringView characters, int) {
        return std::none_of(characters.begin(), characters.end(), TextBoundaries::IsBreakableSpace);
    });
}

RowBreaker::Survey RowBreaker::SurveyParagraph(const ParagraphText& text) const
{
    Survey survey;
    survey.uniform = Uniform(text, 0, text.Length());
    if (survey.uniform && wrapping_ == Wrapping::AtWords)
        survey.plainWords = TextBoundaries::PlainWords(text, 0, text.Length());
    if (survey.uniform && wrapping_ == Wrapping::Anywhere)
        survey.blankFree = !HasBlank(text, 0, text.Length());
    return survey;
}

bool RowBreaker::AllUniform(std::optional<bool> Metrics::*known, bool (*belongs)(char16_t)) const
{
    Measured();
    std::optional<bool>& all = *metrics_.*known;
    if (!all) {
        QString characters = QStringLiteral(" ");
        for (char16_t c = u'!'; c < 0x7F; ++c) {
            if (belongs(c))
                characters += QChar(c);
        }
        all = Uniform(ParagraphText(characters), 0, static_cast<int>(characters.size()));
    }
    return *all;
}

int RowBreaker::EvenRowLength(const ParagraphText& text) const
{
    const int length = text.Length();
    if (length == 0 || width_ <= 0)
        return 0;
    const int columns = std::max(1, width_ / FixedAdvance());
    if (wrapping_ == Wrapping::Anywhere) {
        // Without a blank to break at, a row is as many characters as fit.
        const bool even
            = CountBlanks(text, IsPrintableAscii) == 0 && AllUniform(&Metrics::printableUniform, IsPrintableAscii);
        return even ? columns : 0;
    }
    const int rowLength = GroupedRowLength(text, columns);
    return rowLength > 0 && AllUniform(&Metrics::lettersAndDigitsUniform, IsAsciiLetterOrDigit) ? rowLength : 0;
}

// Letters and digits wrapped at words: one word is cut where each row ends;
// groups of one length with a blank after each fill a row with as many
// groups as fit with a blank hanging past the edge, the row ending after
// the last blank that fits or the one just past the edge. 0 for other texts.
int RowBreaker::GroupedRowLength(const ParagraphText& text, int columns)
{
    const qsizetype blanks = CountBlanks(text, IsAsciiLetterOrDigit);
    if (blanks <= 0)
        return blanks == 0 ? columns : 0;
    const int period = FirstBlank(text) + 1;
    if (period < 2 || blanks != text.Length() / period || !BlankEvery(text, period))
        return 0;
    return (columns + 1) / period * period;
}

RowBreaker::Row RowBreaker::Break(const ParagraphText& text, int start, const Survey& survey) const
{
    const int length = text.Length();
    if (start >= length || width_ <= 0)
        return {length, RowHeight(), NaturalRowHeight()};
    const int advance = FixedAdvance();
    // Enough characters to decide the row: as many as fit, the next one, and a blank run after them.
    const auto rowUniform = [&] {
        int look = std::min(length, start + width_ / advance + 2);
        while (look < length && TextBoundaries::IsBreakableSpace(text.At(look - 1)))
            ++look;
        return Uniform(text, start, std::min(length, look + 1));
    };
    if (survey.uniform || rowUniform()) {
        // Anywhere and without a blank in reach, a row is as many characters as fit.
        const int columns = std::max(1, width_ / advance);
        if (wrapping_ == Wrapping::Anywhere && start + columns < length
            && (survey.blankFree || !HasBlank(text, start, start + columns + 1)))
            return {start + columns, RowHeight(), NaturalRowHeight()};
        if (const int end = BreakPlainWords(text, start, columns, survey.plainWords); end > 0)
            return {end, RowHeight(), NaturalRowHeight()};
        return {BreakUniform(text, start, wrapping_ == Wrapping::Anywhere), RowHeight(), NaturalRowHeight()};
    }
    const std::unique_ptr<QTextLayout> layout = LayOut(text, start);
    const QTextLine line = layout->lineAt(0);
    return {start + std::max(1, line.textLength()), static_cast<int>(line.height()), line.naturalTextRect().height()};
}

// Words of letters, digits and stops between blanks, as grouped texts and
// most prose are: the row ends after the last blank that fits, or, for a
// first word wider than the row, where the row ends. -1 where other
// characters need the whole of Qt's rules.
int RowBreaker::BreakPlainWords(const ParagraphText& text, int start, int columns, bool plainWords) const
{
    const int edge = start + columns; // the first column past the row
    if (wrapping_ != Wrapping::AtWords || edge >= text.Length() || text.At(start) == u' '
        || !(plainWords || TextBoundaries::PlainWords(text, start - 1, edge + 1)))
        return -1;
    if (text.At(edge) == u' ') {
        int end = edge; // blanks past the edge hang
        while (end < text.Length() && text.At(end) == u' ')
            ++end;
        return end;
    }
    for (int at = edge - 1; at > start; --at) {
        if (text.At(at) == u' ')
            return at + 1;
    }
    return edge;
}

// Qt's line breaking (QTextLine's layout) for characters of one advance:
// words (or, anywhere, characters) join the row while they fit; the blanks
// after the last one hang past the edge; a first word wider than the row is
// cut anywhere. Every character up to the one after the widest row that fits
// and the blanks around it has been checked to have the one advance.
int RowBreaker::BreakUniform(const ParagraphText& text, int start, bool anywhere) const
{
    const int length = text.Length();
    const int advance = FixedAdvance();
    const int columns = width_ / advance;
    const std::vector<bool> breaks
        = anywhere ? std::vector<bool>() : TextBoundaries::LineBreaks(text, start, start + columns + 2);
    const auto breakBefore = [&](int offset) {
        const int index = offset - start - 1;
        return index >= 0 && index < static_cast<int>(breaks.size()) && breaks[static_cast<std::size_t>(index)];
    };
    const auto wide = [&](int characters) { return static_cast<long long>(characters) * advance > width_; };
    int committed = 0; // characters on the row so far, blanks between its words included
    int offset = start;
    while (offset < length) {
        const int blanks = offset;
        while (offset < length && TextBoundaries::IsBreakableSpace(text.At(offset)))
            ++offset;
        if (offset == length)
            return length;
        if (wide(offset - blanks))
            return offset; // blanks wider than a row end it
        const int word = offset;
        // Past the widest row the word's end no longer matters.
        do
            ++offset;
        while (!anywhere && offset < length && offset - start <= columns
               && !TextBoundaries::IsBreakableSpace(text.At(offset)) && !breakBefore(offset));
        if (committed > 0 && wide(offset - start))
            return word;
        if (wide(offset - start))
            return anywhere ? offset : BreakUniform(text, start, true);
        committed = offset - start;
    }
    return length;
}

std::unique_ptr<QTextLayout> RowBreaker::LayOut(const ParagraphText& text, int start) const
{
    const int length = text.Length();
    // In long long: without a width yet, a row is as wide as an int can count.
    const long long row = width_ / FixedAdvance() + 2;
    for (long long reach = 2 * row + 32;; reach *= 2) {
        const int end = static_cast<int>(std::min<long long>(length, start + reach));
        auto layout = std::make_unique<QTextLayout>(text.Mid(start, end), font_, device_);
        QTextOption option = option_;
        option.setWrapMode(wrapping_ == Wrapping::Anywhere ? QTextOption::WrapAnywhere
                                                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        qreal y = 0;
        for (int lines = 0; lines < 2; ++lines) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            line.setLeadingIncluded(true);
            line.setLineWidth(widthReal_);
            line.setPosition(QPointF(margin_, y));
            y += line.height();
        }
        layout->endLayout();
        // The first line is the row once the stretch reaches a row beyond it,
        // where nothing can change its end any more.
        const QTextLine first = layout->lineAt(0);
        if (end == length || first.textStart() + first.textLength() + row < end - start)
            return layout;
    }
}
