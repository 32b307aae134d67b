// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Memo.h"

#include <QPlainTextEdit>

#include <functional>
#include <memory>

// A memo and Qt's plain text edit side by side: the same font, size, text
// and wrapping, driven by the same actions. Qt's box is the oracle: after
// every action both must show the same text, caret, selection, scroll
// position and clipboards, and must have sent a screen reader the same
// events.
class Twin {
public:
    enum class Side { Memo, Edit };

    // What one side shows after an action.
    struct State {
        QString text;
        int caret = 0;
        int anchor = 0;
        int topRow = 0;
        QString clipboard;
        QString selection;
        QString inputMethodSelection; // what an input method is told is selected
        QStringList events;           // what a screen reader heard, in order
        bool taken = true;            // the action could be taken (a click needs its point on screen)
        bool operator==(const State&) const = default;
    };

    Twin(const QString& text, Wrapping wrapping, QSize size = QSize(400, 200));
    ~Twin();

    Memo& memo() { return *memo_; }
    QPlainTextEdit& edit() { return *edit_; }
    QWidget* Widget(Side side);
    QWidget* Viewport(Side side);
    int Length(Side side);
    // Where the caret would stand at position in Qt's box, in viewport coordinates.
    QRect CaretAt(Side side, int position);
    State StateOf(Side side);

    // Runs an action on both sides from the same clipboards; empty if they
    // agree, else what differs.
    QString Run(const std::function<void(Twin&, Side)>& action);
    // An action that cannot be taken on a side says so; Run counts the
    // actions that neither side could take.
    void CouldNotTake() { taken_ = false; }
    int SkippedActions() const { return skipped_; }

    // Every accessible text query at every offset and boundary; empty if
    // both sides answer alike, else the first difference.
    QString CompareTextQueries();

private:
    std::unique_ptr<Memo> memo_;
    std::unique_ptr<QPlainTextEdit> edit_;
    bool taken_ = true;
    int skipped_ = 0;
};

// One step of a script for a twin, in a small language: "key Ctrl+Left",
// "type eins zwei", "click 12 3" (position, x offset in pixels), "shift-click
// 12 3", "double-click 12 3", "triple-click 12 3", "drag 3 20", "middle-click
// 5 2", "commit ö", "preedit ab", "drop 3 text" (a text dragged in from
// elsewhere, dropped at a position), "a11y-caret 4", "a11y-select 2 6", "a11y-insert 3 Q",
// "a11y-delete 2 5", "a11y-replace 2 5 R", "clipboard text"; what the program
// does: "select 9 2" (from anchor to caret), "write text".
using TwinStep = std::function<void(Twin&, Twin::Side)>;
TwinStep Step(const QString& script);
