// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BlockPicture.h"
#include "TracedBlock.h"

#include <cstdint>
#include <optional>
#include <string>

// The block picture as a learner uses it: one operation for each thing the
// learner does (a block back or on, "Abspielen" and its steps) and for what
// the workshop tells it (its run, its trace). Each leaves the view and
// returns where the focus goes and what a screen reader says. The desktop's
// window and the page both show this one session.

// The picture's controls, for where the focus goes.
enum class PictureControl { Picture, PreviousBlock, NextBlock, Play, Forward, Back };

struct PictureButtons {
    bool previousBlock = false;
    bool nextBlock = false;
    bool play = false;
    bool forward = false; // "Weiter"
    bool back = false;    // "Zurück"
    bool operator==(const PictureButtons&) const = default;
};

struct PictureView {
    BlockPicture picture;
    std::size_t shownSteps = 0;      // the cells of the steps before this one show
    std::optional<PictureStep> step; // while "Abspielen" builds the picture: its last step shown
    PictureButtons enabled;

    bool Shows(const PictureCell& cell) const { return cell.step < shownSteps; }
    bool Shows(const PictureRowCells& row) const { return row.step < shownSteps; }
    // The note comes with the whole picture: while "Abspielen" builds it, the steps tell it.
    bool ShowsNote() const { return shownSteps >= picture.steps.size(); }
    // What a screen reader says of a cell as it shows now.
    const std::string& WordsOf(const PictureCell& cell) const { return Shows(cell) ? cell.words : cell.pendingWords; }
};

struct PictureOutcome {
    // Where the focus goes if it was on the button just pressed, which is now disabled.
    std::optional<PictureControl> focus;
    std::string spoken; // said on the control with the focus; empty: nothing
};

class PictureSession {
public:
    PictureSession();

    const PictureView& View() const { return view_; }

    // The workshop's run: its hex digits (two per byte, no blanks; empty
    // before a conversion), the padding choice and the character set it was
    // read in. The block stays, as far as the run reaches.
    PictureOutcome ShowRun(std::string hexDigits, bool withMarks, Charset charset);
    // The block the workshop's trace is in; said by the trace, not here.
    PictureOutcome FollowTrace(const TraceView& trace, const BoxForms& forms);
    PictureOutcome ShowBlock(std::uint64_t block);
    PictureOutcome NextBlock();     // F8
    PictureOutcome PreviousBlock(); // Shift+F8
    // "Abspielen": the picture anew from its first step; "Weiter" and "Zurück" a step on and back.
    PictureOutcome Play();
    PictureOutcome Forward();
    PictureOutcome Back();

private:
    void Draw(std::uint64_t block, std::optional<std::size_t> playedSteps);
    PictureOutcome Told(std::string spoken, bool stillEnabled, PictureControl otherwise) const;
    std::string StepSpeech() const;

    std::string hexDigits_;
    bool withMarks_ = true;
    // The run's characters when it was read in UTF-8, read once for all its blocks.
    std::optional<InputPositions> utf8Characters_;
    PictureView view_;
};
