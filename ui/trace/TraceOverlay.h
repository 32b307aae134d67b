// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Trace.h"

#include <QObject>

#include <array>
#include <functional>
#include <vector>

class Memo;
class QHelpEvent;
class WorkshopSession;
struct TraceView;

// Shows the session's trace of the items that the caret or selection of the
// focused memo picks: it highlights what belongs to them in every other
// memo, tints the bits of the traced 6-bit groups by the byte they come
// from, scrolls each other memo to its first highlighted item, and names the
// path in a tooltip and in the focused memo's accessible description. F8 and
// Shift+F8 select the next and the previous block of three bytes. It is an
// overlay: texts, carets, selections and focus stay as they are. A memo the
// learner edits drops out of the session's trace.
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

    TraceOverlay(WorkshopSession& session, const Memos& memos, QObject* parent);

    // listener(view) after each trace, as the block picture follows it.
    void WhenTraced(std::function<void(const TraceView&)> listener) { tracedListeners_.push_back(std::move(listener)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        Memo* memo;
        Stage stage;
    };

    void Watch(Box& box);
    void ScheduleUpdate();
    void Update();
    void HighlightIn(Box& box, const TextRange& positions, bool scroll);
    void TintSixBitGroups(Box& box);
    bool StepBlock(Box& box, int direction);
    void ShowToolTip(Box& box, const QHelpEvent& help);
    Box* BoxOf(const QObject* watched);

    WorkshopSession& session_;
    std::array<Box, 5> boxes_; // in the order of kWorkshopBoxes
    Box* source_ = nullptr;
    bool updatePending_ = false;
    bool focusArrived_ = false; // since the last update
    std::vector<std::function<void(const TraceView&)>> tracedListeners_;
};
