// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowLayout.h"

#include "TextBoundaries.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Rows broken anew past the end of a change before the old rows are taken
// up again: the line-breaking rules look back no further.
constexpr int kSettle = 64;

} // namespace

// The height that the paragraph's rows share: the standard height, or that of its tallest row if
// that is more. With a standard of 16 and one row of 21, all its rows are 21 high, so RowTop and
// RowAt can find a row by multiplying or dividing instead of adding up heights.
int RowLayout::Paragraph::Unit(int standard) const
{
    int unit = standard;
    for (const auto& [row, height] : tallRows)
        unit = std::max(unit, height);
    return unit;
}

int RowLayout::Paragraph::Height(int standard) const
{
    return static_cast<int>(starts.size()) * Unit(standard);
}

RowLayout::RowLayout(QTextDocument* document)
    : QAbstractTextDocumentLayout(document)
{
}

RowLayout::~RowLayout() = default;

// New advances can move any break, so nothing of the old rows is kept.
void RowLayout::SetFont(const QFont& font)
{
    breaker_.SetFont(font, paintDevice());
    BreakAll();
}

void RowLayout::SetZoom(qreal zoom)
{
    // Must be set before UpdateMetrics, which multiplies the document's margin by it.
    zoom_ = zoom;
    breaker_.SetZoom(zoom);
    UpdateMetrics();
    BreakAll();
}

// With textFollows the caller promises that the document is about to change: the rows stay as they
// are until documentChanged finds stale_ set and breaks everything once, instead of once here and
// again for the new text.
void RowLayout::SetWrapping(Wrapping wrapping, bool textFollows)
{
    if (!breaker_.SetWrapping(wrapping))
        return;
    if (textFollows)
        stale_ = true;
    else
        BreakAll();
}

// Brings margin, text option, font and width up to date from the document, and tells whether the
// width for rows changed, in which case old breaks can't be kept. A document margin of 4 at zoom
// 1.5 gives 6 pixels on each side, so a page 300 wide leaves rows 288.
bool RowLayout::UpdateMetrics()
{
    const QTextDocument* document = this->document();
    // The document's margin (not set anew, which would be an edit) zoomed.
    margin_ = document->documentMargin() * zoom_;
    const qreal page = document->pageSize().width();
    // As Qt's plain text layout: without a width yet, rows do not wrap.
    const qreal width = page > 0 ? page - 2 * margin_ : qreal(INT_MAX);
    breaker_.SetTextOption(document->defaultTextOption());
    // Set again only when it differs, as this runs at each change of the document.
    if (breaker_.Font() != document->defaultFont())
        breaker_.SetFont(document->defaultFont(), paintDevice());
    return breaker_.SetWidth(width, margin_);
}

// Breaks the whole document. The metrics come first because each break depends on them, and
// Renumber last because it counts the rows found here. Afterwards paragraphs_ holds one entry per
// block, in order, so that a block's number is its index; the other methods rely on that.
void RowLayout::BreakAll()
{
    stale_ = false;
    UpdateMetrics();
    paragraphs_.clear();
    paragraphs_.reserve(static_cast<std::size_t>(document()->blockCount()));
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        paragraphs_.push_back(BreakParagraph(block));
    Renumber();
}

// The paragraph as read from the document, with what is known of its scripts. The answer is worked
// out at the first call and kept in the paragraph, so later calls need not copy the text for it. A
// block that has no entry in paragraphs_ gets its text with the answer left open.
ParagraphText RowLayout::ParagraphTextOf(const QTextBlock& block) const
{
    const auto index = static_cast<std::size_t>(block.blockNumber());
    if (index >= paragraphs_.size())
        return ParagraphText(block, std::nullopt);
    const Paragraph& paragraph = paragraphs_[index];
    if (!paragraph.tailored)
        paragraph.tailored = ParagraphText::HasTailoredScript(block.text());
    return ParagraphText(block, paragraph.tailored);
}

// While this object lives, WholeParagraph may take paragraphs from the given text. Only its
// address is kept, so the text must outlive the object; and since the destructor clears the
// pointer, two of these must not be nested on one layout.
RowLayout::Loading::Loading(RowLayout& layout, const QString& text)
    : layout_(layout)
{
    layout_.loading_ = &text;
}

RowLayout::Loading::~Loading()
{
    layout_.loading_ = nullptr;
}

// The text for breaking a paragraph whole. The document counts one paragraph end more than the
// text has characters, hence the - 1 in the comparison. A loaded "a", CR, LF, "b" has 4 characters
// but the document counts 4 with its last paragraph end, so 3 is compared with 4 and the block's
// own text is used.
ParagraphText RowLayout::WholeParagraph(const QTextBlock& block) const
{
    // Each line break of the loaded text became one paragraph end, unless a
    // CR LF became one for two characters: then the offsets differ.
    if (loading_ && loading_->size() == document()->characterCount() - 1)
        return ParagraphText(*loading_, block.position(), block.length() - 1);
    return ParagraphText(block.text());
}

// Breaks one paragraph from its beginning, by the cheapest way that gives the right rows: nothing
// to do for an empty one, plain counting where one row length holds throughout, otherwise row by
// row. It changes nothing in the layout itself; the caller puts the result into paragraphs_ and
// calls Renumber.
RowLayout::Paragraph RowLayout::BreakParagraph(const QTextBlock& block) const
{
    Paragraph paragraph;
    const ParagraphText text = WholeParagraph(block);
    // An empty paragraph has its one row without the font being measured,
    // which a memo's style sheet has often yet to set.
    if (text.Length() == 0) {
        paragraph.tailored = false;
        return paragraph;
    }
    if (const int rowLength = breaker_.EvenRowLength(text); rowLength > 0) {
        // A new paragraph already has its row at 0. With 80 characters to a row, 200 characters
        // give the starts 0, 80 and 160; exactly 160 give 0 and 80, with no empty row after them.
        for (int start = rowLength; start < text.Length(); start += rowLength)
            paragraph.starts.push_back(start);
        paragraph.tailored = false; // ASCII
        return paragraph;
    }
    BreakFrom(paragraph, text, 0);
    // Now, while the text is at hand, rather than copied again when asked.
    paragraph.tailored = text.Tailored();
    return paragraph;
}

// Breaks rows from the row that starts at start on to the paragraph's end.
void RowLayout::BreakFrom(Paragraph& paragraph, const ParagraphText& text, int start) const
{
    const RowBreaker::Survey survey = breaker_.SurveyParagraph(text);
    // On entry start must be the last entry of paragraph.starts, since NoteHeight takes the last
    // entry for the row just broken. For the same reason a row's height is noted before the next
    // start is added. A row that ends with the text adds no start.
    while (start < text.Length()) {
        const RowBreaker::Row row = breaker_.Break(text, start, survey);
        NoteHeight(paragraph, row);
        start = row.end;
        if (start < text.Length())
            paragraph.starts.push_back(start);
    }
    AddRowAfterLineSeparator(paragraph, text);
}

// Records a row whose height is not the standard one, under the index of the last start. By the
// time of the second test Unit already counts this row, so the test holds if the row is as high as
// the tallest so far; then its unrounded height becomes the one that ScrollOffsetFor uses.
void RowLayout::NoteHeight(Paragraph& paragraph, const RowBreaker::Row& row) const
{
    if (row.height == breaker_.RowHeight())
        return;
    paragraph.tallRows.emplace_back(static_cast<int>(paragraph.starts.size()) - 1, row.height);
    if (row.height >= paragraph.Unit(breaker_.RowHeight()))
        paragraph.natural = row.natural;
}

// After a line separator at its end Qt's layout gives a paragraph one more, empty, row.
void RowLayout::AddRowAfterLineSeparator(Paragraph& paragraph, const ParagraphText& text) const
{
    if (text.Length() > 0 && text.At(text.Length() - 1) == QChar::LineSeparator)
        paragraph.starts.push_back(text.Length());
}

// Brings the rows up to date after an edit, with as little breaking as the edit allows: everything
// if the width or wrapping changed or the paragraphs can't be matched, part of one paragraph for a
// small change inside it, otherwise the paragraphs touched. The signals come last, when rows and
// numbering agree with the document again.
void RowLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    const QTextDocument* document = this->document();
    const int blockCount = document->blockCount();
    // paragraphs_ still describes the document before the edit, so the difference is the number of
    // paragraphs gained, or lost if negative.
    const int added = blockCount - static_cast<int>(paragraphs_.size());
    const QTextBlock first = document->findBlock(from).isValid() ? document->findBlock(from) : document->lastBlock();
    const QTextBlock last = document->findBlock(from + charsAdded).isValid() ? document->findBlock(from + charsAdded)
                                                                             : document->lastBlock();
    const int firstIndex = first.blockNumber();
    // The last touched paragraph by its old number. Splitting paragraph 4 in two gives first 4,
    // last 5 and added 1, so old paragraph 4 is replaced by two; joining 4 and 5 gives last 4 and
    // added -1, so old 4 and 5 are replaced by one.
    const int oldLastIndex = last.blockNumber() - added;
    // UpdateMetrics stands first so that it runs whatever the other tests say; the branches below
    // break with the metrics it sets. The tests of oldLastIndex keep the erase below within
    // paragraphs_; firstIndex - 1 is allowed and means that nothing is erased, only inserted.
    if (UpdateMetrics() || stale_ || paragraphs_.empty() || oldLastIndex < firstIndex - 1
        || oldLastIndex >= static_cast<int>(paragraphs_.size())) {
        // The branch after this one compares the change with half the paragraph's old length: 10
        // characters typed into a paragraph now 100 long are compared with (100 - 10) / 2 = 45, so
        // only the rows near them are broken again.
        BreakAll();
    } else if (added == 0 && firstIndex == last.blockNumber()
               && charsAdded + charsRemoved < (first.length() + charsRemoved - charsAdded) / 2) {
        // A change to part of one paragraph; a paragraph mostly new is broken whole.
        Rebreak(firstIndex, from - first.position(), charsRemoved, charsAdded);
        Renumber();
    } else {
        std::vector<Paragraph> changed;
        for (QTextBlock block = first; block.isValid(); block = block.next()) {
            changed.push_back(BreakParagraph(block));
            if (block == last)
                break;
        }
        // The old entries go and the new ones take their place at the same index, which keeps
        // index and block number equal for the paragraphs after them as well.
        paragraphs_.erase(paragraphs_.begin() + firstIndex, paragraphs_.begin() + oldLastIndex + 1);
        paragraphs_.insert(paragraphs_.begin() + firstIndex, std::make_move_iterator(changed.begin()),
                           std::make_move_iterator(changed.end()));
        Renumber();
    }
    emit RowsChanged();
    emit update();
}

// A paragraph known to hold no script with break rules of its own needs
// to look again only at what was inserted.
void RowLayout::NoteInsertedScript(Paragraph& paragraph, int position, int added) const
{
    if (!paragraph.tailored || *paragraph.tailored)
        return;
    paragraph.tailored = ParagraphText::HasTailoredScript(DocumentText(*document(), position, position + added));
}

// Breaks the rows of one paragraph anew from the row before the change on,
// until a row starts where an old one started, well past the change: from
// there on the rows are the old ones, moved by the change's length.
void RowLayout::Rebreak(int index, int from, int removed, int added)
{
    Paragraph& paragraph = paragraphs_[static_cast<std::size_t>(index)];
    // The old rows are moved out because the paragraph's own lists are built anew while the old
    // ones are still searched.
    const std::vector<int> old = std::move(paragraph.starts);
    const std::vector<std::pair<int, int>> oldTall = std::move(paragraph.tallRows);
    const QTextBlock block = document()->findBlockByNumber(index);
    // Before ParagraphTextOf, which hands on the stored answer without looking at the text again.
    NoteInsertedScript(paragraph, block.position() + from, added);
    const ParagraphText text = ParagraphTextOf(block);
    const int delta = added - removed;
    // A deletion can let the first word of a row move up to the row before.
    const int changed = static_cast<int>(std::upper_bound(old.begin(), old.end(), from) - old.begin()) - 1;
    // Heights are kept for the rows before first; row first itself is broken again and noted
    // again.
    const int first = std::max(0, changed - 1);
    paragraph.starts.assign(old.begin(), old.begin() + first + 1);
    for (const auto& tall : oldTall) {
        if (tall.first < first)
            paragraph.tallRows.push_back(tall);
    }
    // Begins at the old start of row first, which lies before the change and so needs no shift by
    // delta.
    for (int start = old[static_cast<std::size_t>(first)]; start < text.Length();) {
        const RowBreaker::Row row = breaker_.Break(text, start, {});
        NoteHeight(paragraph, row);
        start = row.end;
        if (start >= text.Length())
            break;
        paragraph.starts.push_back(start);
        // Too near the change to trust a match: with 5 characters added at 100, starts below 169
        // are not compared with the old ones.
        if (start < from + added + kSettle)
            continue;
        // The same place in the old text: with 3 characters added and 1 removed, delta is 2, and a
        // new start at 202 is looked for at 200. The old starts ascend, so a binary search will
        // do.
        const auto same = std::lower_bound(old.begin(), old.end(), start - delta);
        if (same == old.end() || *same != start - delta)
            continue;
        const int oldRow = static_cast<int>(same - old.begin());
        const int newRow = static_cast<int>(paragraph.starts.size()) - 1;
        // The matching start has been added already, so copying begins with the one after it. An
        // empty row after a line separator at the end is among the old starts and comes along,
        // which is why returning from here is enough.
        for (auto rest = same + 1; rest != old.end(); ++rest)
            paragraph.starts.push_back(*rest + delta);
        // The matching row itself has not been broken here, so its old height is taken over too,
        // hence >=. If old row 4 is now row 5, a height noted for row 6 moves to row 7.
        for (const auto& [row, height] : oldTall) {
            if (row >= oldRow)
                paragraph.tallRows.emplace_back(row - oldRow + newRow, height);
        }
        return;
    }
    AddRowAfterLineSeparator(paragraph, text);
}

// Running totals of the rows: paragraphs of 1, 3 and 2 rows give 0, 1, 4, 6, the last being the
// count of all rows. Must be called after any change to paragraphs_, since finding rows depends on
// these totals and on the tops dropped here.
void RowLayout::Renumber()
{
    firstRows_.resize(paragraphs_.size() + 1);
    firstRows_[0] = 0;
    for (std::size_t index = 0; index < paragraphs_.size(); ++index)
        firstRows_[index + 1] = firstRows_[index] + static_cast<int>(paragraphs_[index].starts.size());
    tops_.reset(); // worked out when first asked, once the font is measured
}

// The same running totals in pixels, counted from the first row's top and so without the margin;
// the last entry is the height of all the text. Kept until Renumber drops them.
const std::vector<int>& RowLayout::Tops() const
{
    if (!tops_) {
        const int standard = breaker_.RowHeight();
        std::vector<int> tops(paragraphs_.size() + 1, 0);
        for (std::size_t index = 0; index < paragraphs_.size(); ++index)
            tops[index + 1] = tops[index] + paragraphs_[index].Height(standard);
        tops_ = std::move(tops);
    }
    return *tops_;
}

// Splits a row number of the document into paragraph and row within it. With the totals 0, 1, 4,
// 6, row 3 falls between 1 and 4: paragraph 1, its row 2. Numbers out of range give the first or
// last row, so callers need not check.
RowLayout::Place RowLayout::PlaceOfRow(int row) const
{
    row = std::clamp(row, 0, RowCount() - 1);
    const int paragraph
        = static_cast<int>(std::upper_bound(firstRows_.begin(), firstRows_.end(), row) - firstRows_.begin()) - 1;
    return {paragraph, row - firstRows_[static_cast<std::size_t>(paragraph)]};
}

QTextBlock RowLayout::BlockOf(const Place& place) const
{
    return document()->findBlockByNumber(place.paragraph);
}

// The offset in the paragraph where the row ends: the next row's start, so trailing blanks count
// as part of this row, or on the last row the paragraph's length without its paragraph end.
int RowLayout::RowEndOffset(const Place& place) const
{
    const std::vector<int>& starts = paragraphs_[static_cast<std::size_t>(place.paragraph)].starts;
    const auto next = static_cast<std::size_t>(place.row) + 1;
    return next < starts.size() ? starts[next] : BlockOf(place).length() - 1;
}

// The row of a position in the document. A position where one row ends and the next begins belongs
// to the next: with starts 0 and 10, offset 10 is on row 1. A position outside the document is
// looked up in the last paragraph.
int RowLayout::RowOf(int position) const
{
    QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        block = document()->lastBlock();
    const std::size_t index = static_cast<std::size_t>(block.blockNumber());
    if (index >= paragraphs_.size())
        return 0;
    const std::vector<int>& starts = paragraphs_[index].starts;
    const int offset = position - block.position();
    const int row = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
    return firstRows_[index] + std::max(0, row);
}

int RowLayout::RowStart(int row) const
{
    const Place place = PlaceOfRow(row);
    return BlockOf(place).position()
        + paragraphs_[static_cast<std::size_t>(place.paragraph)].starts[static_cast<std::size_t>(place.row)];
}

// On a row that wraps this equals RowStart of the next row, so RowOf(RowEnd(row)) is then not row.
int RowLayout::RowEnd(int row) const
{
    const Place place = PlaceOfRow(row);
    return BlockOf(place).position() + RowEndOffset(place);
}

bool RowLayout::EndsParagraph(int row) const
{
    const Place place = PlaceOfRow(row);
    return place.row + 1 == static_cast<int>(paragraphs_[static_cast<std::size_t>(place.paragraph)].starts.size());
}

// The margin is cut to whole pixels here and in RowAt alike; the two must agree, or a point at a
// row's top could be found on its neighbour. With a margin of 4.5, a paragraph top of 32 and rows
// 16 high, row 2 of the paragraph is at 4 + 32 + 32 = 68.
int RowLayout::RowTop(int row) const
{
    const Place place = PlaceOfRow(row);
    return static_cast<int>(margin_) + Tops()[static_cast<std::size_t>(place.paragraph)]
        + place.row * paragraphs_[static_cast<std::size_t>(place.paragraph)].Unit(breaker_.RowHeight());
}

qreal RowLayout::ScrollOffsetFor(int row) const
{
    if (row <= 0)
        return 0;
    const Place place = PlaceOfRow(row);
    const Paragraph& paragraph = paragraphs_[static_cast<std::size_t>(place.paragraph)];
    const int unit = paragraph.Unit(breaker_.RowHeight());
    const qreal natural = unit == breaker_.RowHeight() ? breaker_.NaturalRowHeight() : paragraph.natural;
    return RowTop(row) - (place.row == 0 ? 0 : unit - natural);
}

int RowLayout::RowHeightOf(int row) const
{
    return paragraphs_[static_cast<std::size_t>(PlaceOfRow(row).paragraph)].Unit(breaker_.RowHeight());
}

int RowLayout::RowAt(qreal y) const
{
    const qreal inside = y - static_cast<int>(margin_);
    if (inside < 0)
        return -1;
    if (inside >= Tops().back())
        return RowCount();
    const int index
        = static_cast<int>(std::upper_bound(Tops().begin(), Tops().end(), static_cast<int>(std::floor(inside)))
                           - Tops().begin())
        - 1;
    const Paragraph& paragraph = paragraphs_[static_cast<std::size_t>(index)];
    const qreal within = inside - Tops()[static_cast<std::size_t>(index)];
    const int row = static_cast<int>(within / paragraph.Unit(breaker_.RowHeight()));
    return firstRows_[static_cast<std::size_t>(index)] + std::min(row, static_cast<int>(paragraph.starts.size()) - 1);
}

// Chooses between counting and Qt's layout for measuring and drawing a row. The range asked about
// goes one past the row's end, so the character that follows must have the one advance as well.
bool RowLayout::RowUniform(const QTextBlock& block, const Place& place) const
{
    const ParagraphText text = ParagraphTextOf(block);
    const int start
        = paragraphs_[static_cast<std::size_t>(place.paragraph)].starts[static_cast<std::size_t>(place.row)];
    return breaker_.Uniform(text, start, RowEndOffset(place) + 1);
}

// Counts backwards from the row's end and stops at its start, so a row of nothing but blanks gives
// its whole length.
int RowLayout::TrailingBlanks(const QTextBlock& block, const Place& place) const
{
    const int start = block.position()
        + paragraphs_[static_cast<std::size_t>(place.paragraph)].starts[static_cast<std::size_t>(place.row)];
    int end = block.position() + RowEndOffset(place);
    int blanks = 0;
    while (end > start && TextBoundaries::IsBreakableSpace(document()->characterAt(end - 1))) {
        --end;
        ++blanks;
    }
    return blanks;
}

// The x of a position, measured from the left margin; callers add margin_ themselves. With an
// advance of 9.5 pixels, 608 in 64ths, the fifth character's end is at 3040 / 64 = 47.5.
qreal RowLayout::CursorX(int position) const
{
    const Place place = PlaceOfRow(RowOf(position));
    const QTextBlock block = BlockOf(place);
    const int start
        = paragraphs_[static_cast<std::size_t>(place.paragraph)].starts[static_cast<std::size_t>(place.row)];
    const int offset = std::clamp(position - block.position(), start, RowEndOffset(place));
    // Counted in long long because an unwrapped paragraph can be long: ten million characters
    // times 608 is more than an int holds.
    if (RowUniform(block, place)) {
        // As QTextLine: no further than the row's width.
        const long long x = static_cast<long long>(offset - start) * breaker_.FixedAdvance();
        return std::min<long long>(x, breaker_.FixedWidth()) / 64.0;
    }
    // The layout places its line at the margin, which is taken off again to match the counted
    // result. The layout lives until the whole expression is done, as the line refers to it.
    const ParagraphText text = ParagraphTextOf(block);
    return breaker_.LayOut(text, start)->lineAt(0).cursorToX(offset - start) - margin_;
}

// The position nearest to x on the row, with x measured from the left margin, as CursorX gives it.
int RowLayout::PositionAt(int row, qreal x) const
{
    const Place place = PlaceOfRow(row);
    const QTextBlock block = BlockOf(place);
    const int start
        = paragraphs_[static_cast<std::size_t>(place.paragraph)].starts[static_cast<std::size_t>(place.row)];
    const int end = RowEndOffset(place);
    // On a row that wraps, end is also the next row's start, and RowOf would put the caret there;
    // so the far right of such a row gives end - 1.
    const bool last = EndsParagraph(row);
    if (!RowUniform(block, place)) {
        const ParagraphText text = ParagraphTextOf(block);
        return block.position() + start + breaker_.LayOut(text, start)->lineAt(0).xToCursor(x + margin_);
    }
    // QTextLine::xToCursor for characters of one advance, in Qt's 64ths of a pixel.
    const int advance = static_cast<int>(std::lround(breaker_.Advance() * 64));
    const auto fixed = static_cast<long long>(x * 64);
    const int length = end - start;
    if (length == 0 || fixed <= 0)
        return block.position() + start;
    // Blanks that hang past the edge are not part of the text's width; on a
    // last row they are, when they fit.
    const int blanks = TrailingBlanks(block, place);
    const qreal width = document()->pageSize().width() - 2 * margin_;
    const int counted = last && length * breaker_.Advance() <= width ? length : length - blanks;
    // The nearer edge of the character wins, and the left one if both are equally near. With an
    // advance of 608, x = 15 is 960: column 1, 352 from its left edge and 256 from its right, so
    // the result is column 2.
    if (fixed < static_cast<long long>(counted) * advance) {
        const auto column = static_cast<int>(fixed / advance);
        const long long left = fixed - static_cast<long long>(column) * advance;
        const long long right = static_cast<long long>(column + 1) * advance - fixed;
        return block.position() + start + (right < left ? column + 1 : column);
    }
    // Right of the text: its end, but before the last character of a row that wraps.
    return block.position() + (last ? end : end - 1);
}

int RowLayout::StartOfLine(int position) const
{
    return RowStart(RowOf(position));
}

// A row that wraps at a blank ends before that blank, since the position after it is already on
// the next row. The last row of a paragraph gives its end even if blanks stand there.
int RowLayout::EndOfLine(int position) const
{
    const int row = RowOf(position);
    const int end = RowEnd(row);
    if (!EndsParagraph(row) && end > RowStart(row) && document()->characterAt(end - 1).isSpace())
        return end - 1;
    return end;
}

QRectF RowLayout::CaretRect(int position, int width) const
{
    const int row = RowOf(position);
    return {margin_ + CursorX(position), qreal(RowTop(row)), qreal(width), qreal(RowHeightOf(row))};
}

QRectF RowLayout::CharacterRect(int position) const
{
    const int row = RowOf(position);
    const qreal left = CursorX(position);
    // The last character of a row that wraps has its next position on the following row, where
    // CursorX starts again at 0. The width then comes out negative, and the max below makes it one
    // advance. At the row's end there is no next character, and one advance is assumed.
    const int next = std::min(RowEnd(row), position + 1);
    const qreal right = next > position ? CursorX(next) : left + breaker_.Advance();
    return {margin_ + left, qreal(RowTop(row)), std::max(right - left, breaker_.Advance()), qreal(RowHeightOf(row))};
}

// FuzzyHit gives the nearest place for a caret, ExactHit the character under the point, or -1 if
// there is none.
int RowLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    // As Qt's plain text edit: above the text its start, below it its end.
    const int row = RowAt(point.y());
    if (row < 0 || row >= RowCount()) {
        if (accuracy == Qt::ExactHit)
            return -1;
        return row < 0 ? 0 : document()->characterCount() - 1;
    }
    const int position = PositionAt(row, point.x() - margin_);
    if (accuracy == Qt::ExactHit) {
        // x is first taken back to the left edge of its column, because PositionAt rounds to the
        // nearer edge. With an advance of 9.5, x = 15 becomes 9.5 and finds character 1, where 15
        // itself would give 2. The rectangle is then checked, as characters of other widths
        // needn't lie in such columns.
        const int cell = PositionAt(row, std::floor((point.x() - margin_) / breaker_.Advance()) * breaker_.Advance());
        return CharacterRect(cell).contains(point) && cell < RowEnd(row) ? cell : -1;
    }
    return position;
}

// One page however long the text is: of the page size only the width is used here, as the width to
// wrap at.
int RowLayout::pageCount() const
{
    return 1;
}

QSizeF RowLayout::documentSize() const
{
    return {std::max<qreal>(document()->pageSize().width(), 0), 2 * margin_ + Tops().back()};
}

QRectF RowLayout::frameBoundingRect(QTextFrame*) const
{
    return {QPointF(0, 0), documentSize()};
}

// Empty for a block that paragraphs_ has no entry for, such as an invalid one, whose number is -1.
QRectF RowLayout::blockBoundingRect(const QTextBlock& block) const
{
    const int index = block.blockNumber();
    if (index < 0 || index >= static_cast<int>(paragraphs_.size()))
        return {};
    return {0, margin_ + Tops()[static_cast<std::size_t>(index)], std::max<qreal>(document()->pageSize().width(), 0),
            qreal(Tops()[static_cast<std::size_t>(index) + 1] - Tops()[static_cast<std::size_t>(index)])};
}

void RowLayout::draw(QPainter* painter, const PaintContext& context)
{
    // Qt's own way in, for printing: the same drawing from Qt's paint context.
    Paint paint;
    paint.clip = context.clip;
    paint.caret = context.cursorPosition;
    paint.palette = context.palette;
    for (const Selection& selection : context.selections)
        paint.ranges.append({selection.cursor.selectionStart(), selection.cursor.selectionEnd(), selection.format});
    Draw(painter, paint);
}

// Draws the rows that the clip touches, or all of them if no valid clip is given. A clip wholly
// above the rows makes last -1 and one wholly below makes first RowCount(), and either way the
// loop draws nothing.
void RowLayout::Draw(QPainter* painter, const Paint& paint) const
{
    const QRectF clip = paint.clip.isValid() ? paint.clip : QRectF(QPointF(0, 0), documentSize());
    const int first = std::max(0, RowAt(clip.top()));
    const int last = std::min(RowCount() - 1, RowAt(clip.bottom()));
    for (int row = first; row <= last; ++row)
        DrawRow(painter, paint, row);
}

void RowLayout::DrawRow(QPainter* painter, const Paint& paint, int row) const
{
    const Place place = PlaceOfRow(row);
    const QTextBlock block = BlockOf(place);
    // Text being composed is not in the document, so the row's characters say nothing about it;
    // such a row goes through Qt's layout even if it is uniform.
    const bool composing = !paint.preedit.isEmpty() && RowOf(paint.preeditAt) == row;
    if (RowUniform(block, place) && !composing)
        DrawUniformRow(painter, paint, block, place, RowTop(row));
    else
        DrawLaidOutRow(painter, paint, block, place, RowTop(row));
}

// Draws a row by counting: backgrounds, then text, then the caret, so that later parts lie over
// earlier ones. Positions here are those of the document, not of the paragraph.
void RowLayout::DrawUniformRow(QPainter* painter, const Paint& paint, const QTextBlock& block, const Place& place,
                               qreal top) const
{
    const int base = block.position();
    const int start
        = base + paragraphs_[static_cast<std::size_t>(place.paragraph)].starts[static_cast<std::size_t>(place.row)];
    const int end = base + RowEndOffset(place);
    const bool lastRow
        = place.row + 1 == static_cast<int>(paragraphs_[static_cast<std::size_t>(place.paragraph)].starts.size());
    const qreal advance = breaker_.Advance();
    const int height = RowHeightOf(firstRows_[static_cast<std::size_t>(place.paragraph)] + place.row);
    const auto xAt = [&](int position) { return margin_ + (position - start) * advance; };

    // Backgrounds first, in the order of the ranges.
    const QString text = DocumentText(*document(), start, end);
    const RowRect row{xAt(start), top, height, lastRow, start, end};
    // The places where the look of the text can change. A range from 3 to 6 on a row from 0 to 10
    // gives 0, 3, 6, 10 and so three runs. A range elsewhere is clamped to an edge and adds no
    // cut.
    std::vector<int> cuts = {start, end};
    for (const Memo::Highlight& range : paint.ranges) {
        cuts.push_back(std::clamp(range.begin, start, end));
        cuts.push_back(std::clamp(range.end, start, end));
        const QBrush background = range.format.background();
        if (background.style() != Qt::NoBrush)
            DrawBackground(painter, range, background, row, TrailingSpaces(text));
    }
    // The text in runs of one colour and style.
    std::sort(cuts.begin(), cuts.end());
    // Equal neighbours would make empty runs; on an empty row a single cut is left, and no text is
    // drawn.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    QFont italic = breaker_.Font();
    italic.setItalic(true);
    for (std::size_t cut = 0; cut + 1 < cuts.size(); ++cut) {
        const int from = cuts[cut];
        const int to = cuts[cut + 1];
        QColor colour = paint.palette.color(QPalette::Text);
        bool slanted = false;
        // No range begins or ends inside a run, so it covers the run wholly or not at all. Where
        // ranges overlap, the last one with a foreground sets the colour, while one italic range
        // is enough to slant the text.
        for (const Memo::Highlight& range : paint.ranges) {
            if (range.begin <= from && range.end >= to) {
                if (range.format.hasProperty(QTextFormat::ForegroundBrush))
                    colour = range.format.foreground().color();
                slanted = slanted || range.format.fontItalic();
            }
        }
        painter->setPen(colour);
        painter->setFont(slanted ? italic : breaker_.Font());
        painter->drawText(QPointF(xAt(from), top + breaker_.Ascent()), text.mid(from - start, to - from));
    }

    // A caret at the end of a row that wraps is drawn at the start of the next row instead, in
    // keeping with RowOf. A negative caret is on no row and isn't drawn.
    if (paint.caret >= start && (paint.caret < end || (lastRow && paint.caret == end)))
        painter->fillRect(QRectF(xAt(paint.caret), top, paint.caretWidth, height), paint.palette.text());
}

// As Qt's text layout draws a selection: clipped to the row's text, its
// trailing blanks left out, and outward to whole pixels where it starts or
// ends on the row; a selected line break is a quarter of the row's height wide.
void RowLayout::DrawBackground(QPainter* painter, const Memo::Highlight& range, const QBrush& background,
                               const RowRect& row, int trailingSpaces) const
{
    // Counting the line break tells whether it is selected: on a paragraph's last row from 0 to 10
    // the length is 11, so a range ending at 10 ends here, and one ending at 11 goes on past the
    // break and has it marked.
    const int length = row.end - row.start + (row.endsParagraph ? 1 : 0); // with the line break
    if (row.start > range.end || row.start + length <= range.begin)
        return;
    const qreal advance = breaker_.Advance();
    const QRectF text(row.left, row.top, (row.end - row.start - trailingSpaces) * advance,
                      std::ceil(row.top + row.height) - row.top);
    const bool startsHere = row.start <= range.begin;
    const bool endsHere = range.end < row.start + length;
    QPainterPath region;
    // The rectangle widened to whole pixels can overlap the one for the line break; with the
    // default odd-even rule the overlap would stay unpainted.
    region.setFillRule(Qt::WindingFill);
    if (row.end > row.start && (startsHere || endsHere)) {
        const int from = std::max(range.begin, row.start);
        const int to = std::min(range.end, row.end);
        const QRectF selected(row.left + (from - row.start) * advance, row.top, (to - from) * advance, row.height);
        if (from < to)
            region.addRect((text & selected).toAlignedRect());
    } else {
        // A range that covers the row from before its start to past its end fills the row's text
        // as it is, without rounding to pixels.
        region.addRect(text);
    }
    if (!endsHere && row.endsParagraph)
        region.addRect(QRectF(text.right(), text.top(), text.height() / 4, text.height()));
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(background);
    painter->drawPath(region);
    painter->restore();
}

// Unlike TrailingBlanks, this goes by QChar::isSpace, which also takes in the no-break space. The
// test of size stops it on a row of nothing but spaces.
int RowLayout::TrailingSpaces(const QString& row)
{
    int spaces = 0;
    while (spaces < row.size() && row.at(row.size() - 1 - spaces).isSpace())
        ++spaces;
    return spaces;
}

// Draws a row through Qt's layout, for characters of differing advances or text being composed.
// The layout begins at the row, so offsets given to it are counted from the row's start, not from
// the paragraph's or the document's.
void RowLayout::DrawLaidOutRow(QPainter* painter, const Paint& paint, const QTextBlock& block, const Place& place,
                               qreal top) const
{
    const int base = block.position();
    const int start
        = paragraphs_[static_cast<std::size_t>(place.paragraph)].starts[static_cast<std::size_t>(place.row)];
    const int end = RowEndOffset(place);
    const ParagraphText text = ParagraphTextOf(block);
    const std::unique_ptr<QTextLayout> layout = breaker_.LayOut(text, start);
    const bool lastRow = EndsParagraph(firstRows_[static_cast<std::size_t>(place.paragraph)] + place.row);
    const auto onRow = [&](int position) {
        return position >= base + start && (position < base + end || (lastRow && position == base + end));
    };
    const bool caretHere = onRow(paint.caret);
    if (!paint.preedit.isEmpty() && onRow(paint.preeditAt)) {
        // What an input method composes stands at the caret, in the input
        // method's formats, until it is committed; the row keeps its other
        // characters while it does.
        QList<QTextLayout::FormatRange> formats;
        for (QTextLayout::FormatRange format : paint.preeditFormats) {
            format.start -= start;
            formats.append(format);
        }
        // Inserting the composed text makes the lines laid out so far invalid, so the row is laid
        // out again as one line. Its length is set in characters, those of the row plus the
        // composed ones, so that composing doesn't wrap the row anew.
        layout->setPreeditArea(paint.preeditAt - base - start, paint.preedit);
        layout->setFormats(formats);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        line.setLeadingIncluded(true);
        line.setNumColumns(end - start + static_cast<int>(paint.preedit.size()));
        line.setPosition(QPointF(margin_, 0));
        layout->endLayout();
    }
    QList<QTextLayout::FormatRange> formats;
    for (const Memo::Highlight& range : paint.ranges) {
        // Cuts the range to this row, in offsets of the paragraph, and leaves it out if nothing
        // remains.
        const int from = std::max(range.begin - base, start);
        const int to = std::min(range.end - base, end);
        if (from < to)
            formats.append({from - start, to - from, range.format});
    }
    const QRectF rowClip(0, top, document()->pageSize().width(),
                         RowHeightOf(firstRows_[static_cast<std::size_t>(place.paragraph)] + place.row));
    painter->save();
    // The layout may hold the following row as well; the clip keeps that from being drawn over the
    // row below.
    painter->setClipRect(rowClip, Qt::IntersectClip);
    painter->setPen(paint.palette.color(QPalette::Text));
    const QPointF origin(0, top); // the layout places its lines at the margin
    layout->draw(painter, origin, formats, rowClip);
    if (caretHere) {
        // While text is being composed the caret stands after it: at offset 4 of the row with 3
        // characters composed, the cursor is drawn at 7.
        const int cursor
            = paint.caret - base - start + (paint.preedit.isEmpty() ? 0 : static_cast<int>(paint.preedit.size()));
        layout->drawCursor(painter, origin, cursor, paint.caretWidth);
    }
    painter->restore();
}
