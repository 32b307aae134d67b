// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Trace.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class Memo;
struct WorkingState;

// Follows the items that the caret or selection of the focused memo picks
// through every other memo that shows a stage of the same run: it highlights
// what belongs to them, tints the bits of the traced 6-bit groups by the byte
// they come from, scrolls each other memo to its first highlighted item, and
// names the path in a tooltip and in the focused memo's accessible
// description. F8 and Shift+F8 select the next and the previous block of
// three bytes. It is an overlay: texts, carets, selections, focus and the
// working state stay as they are. A memo drops out while it holds a text that
// the program did not write (the input box: once it differs from what was
// converted), and the reset, which clears the memos, ends every trace.
class TraceOverlay : public QObject {
    Q_OBJECT

public:
    struct Memos {
        Memo* input;
        Memo* hexCodes;
        Memo* bits;
        Memo* sixBitGroups;
        Memo* base64;
    };

    TraceOverlay(const WorkingState& state, const Memos& memos, QObject* parent);

    // The conversion has read the input box, which holds the converted text until it changes.
    void InputConverted();
    // The program has written memo's text, in form.
    void Shown(const Memo& memo, TextForm form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        Memo* memo;
        TracedText text;
        std::optional<ShownText> shown; // what the program wrote, until the user edits it
    };

    void Watch(Box& box);
    void ScheduleUpdate();
    void Update();
    void ClearHighlights();
    void DescribeSource(const QString& path);

    Box& BoxFor(TracedText text);
    const Box& BoxFor(TracedText text) const;
    bool TakesPart(const Box& box, const TraceRun& run) const;
    Box* BoxOf(const QObject* watched);
    std::optional<BitRange> PickedBits(const Box& box, const TraceRun& run, int from, int to) const;
    std::optional<std::pair<int, int>> Positions(const Box& box, const TraceRun& run, const BitRange& bits) const;
    void HighlightIn(Box& box, const TraceRun& run, const BitRange& bits, bool scroll);
    bool StepBlock(Box& box, int direction);
    QString Describe(const TraceRun& run, const BitRange& bits) const;

    const WorkingState& state_;
    std::array<Box, 5> boxes_; // in the order of TracedText
    Box* source_ = nullptr;
    std::optional<BitRange> traced_;
    bool updatePending_ = false;
    bool focusArrived_ = false; // since the last update
};
