// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceOverlay.h"

#include "Announce.h"
#include "Memo.h"
#include "WorkshopSession.h"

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

// The six-bit groups would fall to the default too, but HighlightIn tints them before it asks for
// colours here.
const Colours& HighlightColours(Stage text)
{
    switch (text) {
    case Stage::Text: return kInputHighlight;
    case Stage::HexCodes: return kHexHighlight;
    case Stage::Bits: return kBitsHighlight;
    default: return kBase64Highlight;
    }
}

} // namespace

TraceOverlay::TraceOverlay(WorkshopSession& session, const Memos& memos, QObject* parent)
    : QObject(parent)
    , session_(session)
    , boxes_{{{memos.input, Stage::Text},
              {memos.hexCodes, Stage::HexCodes},
              {memos.bits, Stage::Bits},
              {memos.sixBitGroups, Stage::SixBitGroups},
              {memos.base64, Stage::Base64}}}
{
    // The connections made in Watch, and source_ later, refer to elements of boxes_, so these must
    // stay at their addresses.
    for (Box& box : boxes_)
        Watch(box);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        // Focus that goes to a widget outside the memos finds no box, so the last source and its
        // highlights stay.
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
    // Once per turn of the event loop, after the handler that wrote the memos.
    connect(memo, &Memo::TextWritten, this, &TraceOverlay::ScheduleUpdate);
    connect(memo, &Memo::TextEdited, this, [this, &box] {
        // Runs at once while the update waits in the event queue, so the session knows of the edit
        // before Update asks it for a trace.
        session_.Edited(box.stage);
        ScheduleUpdate();
    });
    const auto caretMoved = [this, &box] {
        // A caret that moves in a memo without the focus must not make that memo the source.
        if (box.memo->hasFocus()) {
            source_ = &box;
            ScheduleUpdate();
        }
    };
    connect(memo, &Memo::cursorPositionChanged, this, caretMoved);
    connect(memo, &Memo::selectionChanged, this, caretMoved);
    // Tints are drawn only on screen: scrolling brings others into view.
    connect(memo->verticalScrollBar(), &QScrollBar::valueChanged, this, &TraceOverlay::ScheduleUpdate);
    // Both are watched because keys reach the memo itself, while tool tip requests come to its
    // viewport.
    memo->installEventFilter(this);
    memo->viewport()->installEventFilter(this);
}

// Merges requests: if one key press moves the caret, changes the selection and scrolls, the first
// signal queues Update and the other two return early.
void TraceOverlay::ScheduleUpdate()
{
    if (updatePending_)
        return;
    updatePending_ = true;
    QMetaObject::invokeMethod(this, &TraceOverlay::Update, Qt::QueuedConnection);
}

// Null for any other object and for a null pointer, which focusChanged passes when no widget has
// the focus.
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
    // Cleared before the work, so that a signal raised during it, such as a scroll bar's from
    // ScrollIntoView, queues a further update instead of being lost.
    updatePending_ = false;
    // Nothing is traced until a memo has had the focus.
    if (!source_)
        return;
    Memo& source = *source_->memo;
    // Start and end are in ascending order whichever way the user selected, and equal for a bare
    // caret. The exchange reports an arrival of the focus to one trace only.
    const TraceView view
        = session_.Trace(source_->stage, static_cast<std::uint64_t>(source.SelectionStart()),
                         static_cast<std::uint64_t>(source.SelectionEnd()), std::exchange(focusArrived_, false));
    for (Box& box : boxes_) {
        // Looked up by stage, not by the place in boxes_. A box without marks is cleared below, or
        // its highlights from the last trace would remain.
        const std::optional<TextRange>& marks = view.marks[BoxIndex(box.stage)];
        if (marks)
            HighlightIn(box, *marks, view.moved);
        else
            box.memo->SetHighlights({});
    }
    // A screen reader reads the description when the focus arrives, and hears a changed path said;
    // a memo that has lost the focus is not listened to.
    const QString path = QString::fromStdString(view.path);
    // Set only when it differs, so that a caret moving within the same item does not signal a new
    // description.
    if (source.Description() != path)
        source.SetDescription(path);
    if (view.spoken && source.hasFocus())
        Announce(&source, QString::fromStdString(*view.spoken));
    // Listeners run last, when the memos already show this trace, and also when nothing was
    // spoken.
    for (const auto& listener : tracedListeners_)
        listener(view);
}

void TraceOverlay::HighlightIn(Box& box, const TextRange& positions, bool scroll)
{
    const auto first = static_cast<int>(positions.begin);
    // Scrolling comes before tinting, because the tints are made for the positions visible at that
    // moment.
    if (scroll)
        box.memo->ScrollIntoView(first);
    // Here the marked range serves only to scroll; the session supplies the tints themselves.
    if (box.stage == Stage::SixBitGroups) {
        TintSixBitGroups(box);
        return;
    }
    box.memo->SetHighlights(
        {Memo::Highlight{first, static_cast<int>(positions.end), Format(HighlightColours(box.stage))}});
}

// Asks for tints of the visible positions alone, so the work depends on the size of the view and
// not on the length of the text.
void TraceOverlay::TintSixBitGroups(Box& box)
{
    QList<Memo::Highlight> highlights;
    const auto [visibleFrom, visibleTo] = box.memo->VisiblePositions();
    for (const Tint& tint :
         session_.SixBitTints(static_cast<std::uint64_t>(visibleFrom), static_cast<std::uint64_t>(visibleTo))) {
        QTextCharFormat format = Format(tint.kind == Tint::Padding        ? kPaddingTint
                                            : tint.kind == Tint::EvenByte ? kEvenByteTint
                                                                          : kOddByteTint);
        // Italics set the padding apart by more than its colour.
        format.setFontItalic(tint.kind == Tint::Padding);
        highlights << Memo::Highlight{static_cast<int>(tint.positions.begin), static_cast<int>(tint.positions.end),
                                      format};
    }
    box.memo->SetHighlights(highlights);
}

// False when the session has no block to step to; the selection then stays, and eventFilter lets
// the key go on to the memo.
bool TraceOverlay::StepBlock(Box& box, int direction)
{
    Memo& memo = *box.memo;
    const std::optional<TextRange> block
        = session_.StepBlock(box.stage, static_cast<std::uint64_t>(memo.SelectionStart()),
                             static_cast<std::uint64_t>(memo.SelectionEnd()), direction);
    if (!block)
        return false;
    // The anchor goes to the block's start and the caret to its end, for a step backwards as well.
    memo.SetSelection(static_cast<int>(block->begin), static_cast<int>(block->end));
    return true;
}

void TraceOverlay::ShowToolTip(Box& box, const QHelpEvent& help)
{
    // The item under the mouse: the position left of the point's character cell.
    Memo& memo = *box.memo;
    // Half a cell of shift turns rounding to the nearest gap between characters into rounding
    // down: in cells 10 wide, x = 28 becomes 23, which is nearest to 20, where the character under
    // the mouse begins.
    const int halfCell = memo.fontMetrics().horizontalAdvance(u'0') / 2;
    const int position = memo.PositionAt(help.pos() - QPoint(halfCell, 0));
    const QRect cell = memo.CharacterRect(position);
    QString text;
    // A point above or below the cell's row gets no text. Both ends count, as QRect's bottom is
    // its last pixel row: top 40 and height 20 give 59.
    if (help.pos().y() >= cell.top() && help.pos().y() <= cell.bottom())
        text = QString::fromStdString(session_.PathAt(box.stage, static_cast<std::uint64_t>(position)));
    // An empty path also takes away a tip still showing from another item.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help.globalPos(), text, memo.viewport());
}

bool TraceOverlay::eventFilter(QObject* watched, QEvent* event)
{
    Box* box = BoxOf(watched);
    // The filter sits on the viewport too, so the check for the memo keeps one key press from
    // stepping twice.
    if (box && event->type() == QEvent::KeyPress && watched == box->memo) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift is masked out before the comparison, so F8 and Shift+F8 step forwards and back,
        // while Ctrl+F8 or Alt+F8 passes through.
        if (key->key() == Qt::Key_F8 && (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier)
            return StepBlock(*box, key->modifiers() & Qt::ShiftModifier ? -1 : 1);
    }
    if (box && event->type() == QEvent::ToolTip && watched == box->memo->viewport()) {
        ShowToolTip(*box, *static_cast<QHelpEvent*>(event));
        // Consumed even when no tip is shown, so the memo does not handle the request as well.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
