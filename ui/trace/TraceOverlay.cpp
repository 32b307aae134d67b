// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceOverlay.h"

#include "Memo.h"
#include "TracePath.h"
#include "Announce.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {

// Highlight colours, each at least 3:1 against its memo's background and
// 4.5:1 against its own text (tests/ui/trace/TraceTest.cpp measures them).
struct Colours {
    QColor background;
    QColor text;
};
const Colours kInputHighlight{QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x00, 0x80)};  // on navy
const Colours kHexHighlight{QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x60, 0x00)};    // on green
const Colours kBitsHighlight{QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0xFF, 0x00)};   // on yellow
const Colours kBase64Highlight{QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80)}; // on the highlight colour
// The bits of the traced 6-bit groups, on white: by byte, and the padding.
const Colours kEvenByteTint{QColor(0x00, 0x50, 0xB0), Qt::white};
const Colours kOddByteTint{QColor(0xA0, 0x3C, 0x00), Qt::white};
const Colours kPaddingTint{QColor(0x5A, 0x5A, 0x5A), Qt::white};

QTextCharFormat Format(const Colours& colours)
{
    QTextCharFormat format;
    format.setBackground(colours.background);
    format.setForeground(colours.text);
    return format;
}

const Colours& HighlightColours(TracedText text)
{
    switch (text) {
    case TracedText::Input:
        return kInputHighlight;
    case TracedText::HexCodes:
        return kHexHighlight;
    case TracedText::Bits:
        return kBitsHighlight;
    default:
        return kBase64Highlight;
    }
}

// A line break is one position in the input box and two bytes (CR LF) in the text.
std::uint64_t ByteOffset(const Memo& memo, int position)
{
    return static_cast<std::uint64_t>(position + memo.ParagraphOf(position));
}

// The position of the character that holds the byte at offset.
int PositionOfByte(const Memo& memo, std::uint64_t offset)
{
    int low = 0;
    int high = memo.ParagraphCount() - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (static_cast<std::uint64_t>(memo.ParagraphStart(middle) + middle) <= offset)
            low = middle;
        else
            high = middle - 1;
    }
    const int start = memo.ParagraphStart(low);
    const int end = low + 1 < memo.ParagraphCount() ? memo.ParagraphStart(low + 1) - 1 : memo.Length();
    const auto within = static_cast<int>(offset - static_cast<std::uint64_t>(start + low));
    return start + std::min(within, end - start);
}

int InputByteLength(const Memo& memo)
{
    return memo.Length() + memo.ParagraphCount() - 1;
}

} // namespace

TraceOverlay::TraceOverlay(const WorkingState& state, const Memos& memos, QObject* parent)
    : QObject(parent)
    , state_(state)
    , boxes_{{{memos.input, TracedText::Input, {}},
              {memos.hexCodes, TracedText::HexCodes, {}},
              {memos.bits, TracedText::Bits, {}},
              {memos.sixBitGroups, TracedText::SixBitGroups, {}},
              {memos.base64, TracedText::Base64, {}}}}
{
    for (Box& box : boxes_)
        Watch(box);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        if (Box* box = BoxOf(focused)) {
            source_ = box;
            focusArrived_ = true;
            ScheduleUpdate();
        }
    });
}

void TraceOverlay::Watch(Box& box)
{
    Memo* memo = box.memo;
    // What the program writes takes part once the handler says what it shows.
    connect(memo, &Memo::TextWritten, this, [this, &box] {
        box.shown.reset();
        ScheduleUpdate();
    });
    connect(memo, &Memo::TextEdited, this, [this, &box] {
        box.shown.reset();
        ScheduleUpdate();
    });
    const auto caretMoved = [this, &box] {
        if (box.memo->hasFocus()) {
            source_ = &box;
            ScheduleUpdate();
        }
    };
    connect(memo, &Memo::cursorPositionChanged, this, caretMoved);
    connect(memo, &Memo::selectionChanged, this, caretMoved);
    // Tints are drawn only on screen: scrolling brings others into view.
    connect(memo->verticalScrollBar(), &QScrollBar::valueChanged, this, &TraceOverlay::ScheduleUpdate);
    memo->installEventFilter(this);
    memo->viewport()->installEventFilter(this);
}

void TraceOverlay::InputConverted()
{
    BoxFor(TracedText::Input).shown = ShownText{TracedText::Input};
    ScheduleUpdate();
}

void TraceOverlay::Shown(const Memo& memo, TextForm form)
{
    Box* box = BoxOf(&memo);
    if (!box || box->text == TracedText::Input || memo.Length() == 0)
        return; // the program only clears the input box
    ShownText shown{box->text, form};
    // The bit text holds the padding once the Base64 stage has added it.
    shown.paddingShown = box->text == TracedText::Bits && PaddingAdded(state_);
    box->shown = shown;
    ScheduleUpdate();
}

void TraceOverlay::ScheduleUpdate()
{
    // Once per turn of the event loop, after the handler that wrote the memos.
    if (updatePending_)
        return;
    updatePending_ = true;
    QMetaObject::invokeMethod(this, &TraceOverlay::Update, Qt::QueuedConnection);
}

TraceOverlay::Box& TraceOverlay::BoxFor(TracedText text)
{
    return boxes_[static_cast<std::size_t>(text)];
}

const TraceOverlay::Box& TraceOverlay::BoxFor(TracedText text) const
{
    return boxes_[static_cast<std::size_t>(text)];
}

QString TraceOverlay::Describe(const TraceRun& run, const BitRange& bits) const
{
    return QString::fromStdString(DescribeTrace(
        state_, run, bits,
        {TakesPart(BoxFor(TracedText::SixBitGroups), run), TakesPart(BoxFor(TracedText::Base64), run)}));
}

bool TraceOverlay::TakesPart(const Box& box, const TraceRun& run) const
{
    if (!box.shown)
        return false;
    // The text must be what the run gives, or nothing is traced in it.
    if (box.text == TracedText::Input)
        return static_cast<std::uint64_t>(InputByteLength(*box.memo)) == run.bytes;
    return static_cast<std::uint64_t>(box.memo->Length()) == ShownLength(run, *box.shown);
}

TraceOverlay::Box* TraceOverlay::BoxOf(const QObject* watched)
{
    for (Box& box : boxes_) {
        if (watched && (watched == box.memo || watched == box.memo->viewport()))
            return &box;
    }
    return nullptr;
}

void TraceOverlay::Update()
{
    updatePending_ = false;
    const std::optional<TraceRun> run = TraceRunOf(state_);
    std::optional<BitRange> bits;
    if (run && source_ && TakesPart(*source_, *run)) {
        bits = PickedBits(*source_, *run, source_->memo->SelectionStart(), source_->memo->SelectionEnd());
    }
    if (!bits) {
        ClearHighlights();
        return;
    }
    const bool moved = bits != traced_;
    traced_ = bits;
    for (Box& box : boxes_) {
        if (&box == source_ || !TakesPart(box, *run))
            box.memo->SetHighlights({});
        else
            HighlightIn(box, *run, *bits, moved);
    }
    DescribeSource(Describe(*run, *bits));
}

void TraceOverlay::ClearHighlights()
{
    traced_.reset();
    for (Box& box : boxes_)
        box.memo->SetHighlights({});
    if (source_)
        DescribeSource(QString());
}

// A screen reader hears the path once, when it changes: a caret moving inside
// one item leaves it as it was. When the focus arrives it reads the
// description itself, so the path is not announced a second time; a memo
// that has lost the focus is not listened to.
void TraceOverlay::DescribeSource(const QString& path)
{
    const bool focusArrived = std::exchange(focusArrived_, false);
    Memo& memo = *source_->memo;
    if (memo.Description() == path)
        return;
    memo.SetDescription(path);
    if (!focusArrived && memo.hasFocus())
        Announce(&memo, path);
}

std::optional<BitRange> TraceOverlay::PickedBits(const Box& box, const TraceRun& run, int from, int to) const
{
    if (box.text != TracedText::Input)
        return TracedBits(run, *box.shown, static_cast<std::uint64_t>(from), static_cast<std::uint64_t>(to));
    const Memo& memo = *box.memo;
    const int length = memo.Length();
    if (length == 0)
        return std::nullopt;
    if (from == to) {
        const int position = std::min(from, length - 1);
        const std::uint64_t byte = ByteOffset(memo, position);
        const bool lineBreak = memo.CharacterAt(position) == u'\n';
        return WithPadding(run, {8 * byte, 8 * (byte + (lineBreak ? 2 : 1))});
    }
    return WithPadding(run, {8 * ByteOffset(memo, from), 8 * ByteOffset(memo, to)});
}

std::optional<std::pair<int, int>> TraceOverlay::Positions(const Box& box, const TraceRun& run,
                                                           const BitRange& bits) const
{
    const std::optional<TextRange> range = TracedPositions(run, *box.shown, bits);
    if (!range)
        return std::nullopt;
    if (box.text != TracedText::Input)
        return std::pair{static_cast<int>(range->begin), static_cast<int>(range->end)};
    return std::pair{PositionOfByte(*box.memo, range->begin), PositionOfByte(*box.memo, range->end - 1) + 1};
}

void TraceOverlay::HighlightIn(Box& box, const TraceRun& run, const BitRange& bits, bool scroll)
{
    const std::optional<std::pair<int, int>> positions = Positions(box, run, bits);
    if (!positions) {
        box.memo->SetHighlights({});
        return;
    }
    if (scroll)
        box.memo->ScrollIntoView(positions->first);
    QList<Memo::Highlight> highlights;
    if (box.text != TracedText::SixBitGroups) {
        highlights << Memo::Highlight{positions->first, positions->second, Format(HighlightColours(box.text))};
    } else {
        const auto [visibleFrom, visibleTo] = box.memo->VisiblePositions();
        for (const Tint& tint : SixBitTints(run, bits, static_cast<std::uint64_t>(visibleFrom),
                                            static_cast<std::uint64_t>(visibleTo))) {
            QTextCharFormat format = Format(tint.kind == Tint::Padding ? kPaddingTint
                                            : tint.kind == Tint::EvenByte ? kEvenByteTint : kOddByteTint);
            format.setFontItalic(tint.kind == Tint::Padding);
            highlights << Memo::Highlight{static_cast<int>(tint.positions.begin), static_cast<int>(tint.positions.end),
                                          format};
        }
    }
    box.memo->SetHighlights(highlights);
}

bool TraceOverlay::StepBlock(Box& box, int direction)
{
    const std::optional<TraceRun> run = TraceRunOf(state_);
    if (!run || !TakesPart(box, *run))
        return false;
    Memo& memo = *box.memo;
    const std::optional<BitRange> bits = PickedBits(box, *run, memo.SelectionStart(), memo.SelectionEnd());
    std::uint64_t block = bits ? bits->begin / 24 : 0;
    const auto blockPositions = [&](std::uint64_t index) { return Positions(box, *run, ThreeByteBlock(*run, index)); };
    const std::pair selection{memo.SelectionStart(), memo.SelectionEnd()};
    // A line break whose CR ends one block and whose LF starts the next is
    // one character, so the next block's selection starts in this block.
    if (blockPositions(block) != selection && block + 1 < BlockCount(*run) && blockPositions(block + 1) == selection)
        ++block;
    // A selection of a whole block steps to the next one; anything else selects its own block first.
    if (blockPositions(block) == selection) {
        if (direction > 0 && block + 1 < BlockCount(*run))
            ++block;
        else if (direction < 0 && block > 0)
            --block;
    }
    const std::optional<std::pair<int, int>> target = blockPositions(block);
    if (!target)
        return true;
    memo.SetSelection(target->first, target->second);
    return true;
}

bool TraceOverlay::eventFilter(QObject* watched, QEvent* event)
{
    Box* box = BoxOf(watched);
    if (box && event->type() == QEvent::KeyPress && watched == box->memo) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F8 && (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier)
            return StepBlock(*box, key->modifiers() & Qt::ShiftModifier ? -1 : 1);
    }
    if (box && event->type() == QEvent::ToolTip && watched == box->memo->viewport()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<TraceRun> run = TraceRunOf(state_);
        QString text;
        if (run && TakesPart(*box, *run)) {
            // The item under the mouse: the position left of the point's character cell.
            const int halfCell = box->memo->fontMetrics().horizontalAdvance(u'0') / 2;
            const int position = box->memo->PositionAt(help->pos() - QPoint(halfCell, 0));
            const QRect cell = box->memo->CharacterRect(position);
            const bool separator = box->text != TracedText::Input
                && IsSeparator(*box->shown, static_cast<std::uint64_t>(position));
            if (!separator && help->pos().y() >= cell.top() && help->pos().y() <= cell.bottom()) {
                if (const std::optional<BitRange> bits = PickedBits(*box, *run, position, position))
                    text = Describe(*run, *bits);
            }
        }
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, box->memo->viewport());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
