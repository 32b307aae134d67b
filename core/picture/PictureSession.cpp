// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureSession.h"

#include "PictureWords.h"

#include <utility>

// Keeps the run and the view, and answers what the learner does with a new drawing. Every change
// of the view goes through Draw, which makes the whole picture anew and works out from it which
// buttons are enabled. The button operations test those flags first and return an empty outcome
// when theirs is off. Drawing the empty run here gives a valid view before the first ShowRun.
PictureSession::PictureSession()
{
    Draw(0, std::nullopt);
}

// playedSteps is the number of steps shown, from 1 to kPictureSteps; none shows the whole picture
// and ends "Abspielen". A number needs a run, because the picture has no steps to index without
// one.
void PictureSession::Draw(std::uint64_t block, std::optional<std::size_t> playedSteps)
{
    view_.picture = PictureOfBlock(hexDigits_, block, withMarks_, utf8Characters_ ? &*utf8Characters_ : nullptr);
    const BlockPicture& picture = view_.picture;
    view_.shownSteps = playedSteps.value_or(kPictureSteps);
    view_.step.reset();
    if (playedSteps)
        view_.step = picture.steps[*playedSteps - 1];
    const bool run = picture.blockCount > 0;
    view_.enabled.previousBlock = run && picture.block > 0;
    view_.enabled.nextBlock = run && picture.block + 1 < picture.blockCount;
    view_.enabled.play = run;
    view_.enabled.forward = playedSteps && *playedSteps < kPictureSteps;
    view_.enabled.back = playedSteps && *playedSteps > 1;
}

PictureOutcome PictureSession::Told(std::string spoken, bool stillEnabled, PictureControl otherwise) const
{
    PictureOutcome outcome;
    outcome.spoken = std::move(spoken);
    if (!stillEnabled)
        outcome.focus = otherwise;
    return outcome;
}

std::string PictureSession::StepSpeech() const
{
    // view_.step is set only after a Draw with played steps, so this may be called only then.
    return view_.step->adds + ". " + view_.step->spoken;
}

PictureOutcome PictureSession::ShowRun(std::string hexDigits, bool withMarks, Charset charset)
{
    // The window shows its run anew whenever the trace moves: its characters are read again only for another run.
    const bool sameCharacters = hexDigits == hexDigits_ && (charset == Charset::Utf8) == utf8Characters_.has_value();
    // The comparison above must come before this move, which replaces the old digits.
    hexDigits_ = std::move(hexDigits);
    withMarks_ = withMarks;
    if (!sameCharacters)
        utf8Characters_ = charset == Charset::Utf8 ? std::optional(Utf8CharactersOf(hexDigits_)) : std::nullopt;
    // Asks for the block shown so far, and a shorter run limits it: block 7 becomes block 2 when
    // only three are left.
    Draw(view_.picture.block, std::nullopt);
    return {};
}

PictureOutcome PictureSession::FollowTrace(const TraceView& trace, const BoxForms& forms)
{
    const std::uint64_t block = TracedBlock(hexDigits_, trace, forms);
    // A trace that moves within the block draws nothing, so it does not break off "Abspielen".
    if (block != view_.picture.block)
        Draw(block, std::nullopt);
    return {};
}

PictureOutcome PictureSession::ShowBlock(std::uint64_t block)
{
    Draw(block, std::nullopt);
    const BlockPicture& picture = view_.picture;
    return {std::nullopt, picture.note.empty() ? picture.heading : picture.heading + ". " + picture.note};
}

PictureOutcome PictureSession::NextBlock()
{
    if (!view_.enabled.nextBlock)
        return {};
    PictureOutcome outcome = ShowBlock(view_.picture.block + 1);
    if (!view_.enabled.nextBlock)
        outcome.focus = PictureControl::PreviousBlock;
    return outcome;
}

PictureOutcome PictureSession::PreviousBlock()
{
    if (!view_.enabled.previousBlock)
        return {};
    // Cannot wrap below 0, as previousBlock is enabled only when the block is above 0.
    PictureOutcome outcome = ShowBlock(view_.picture.block - 1);
    if (!view_.enabled.previousBlock)
        outcome.focus = view_.enabled.nextBlock ? PictureControl::NextBlock : PictureControl::Picture;
    return outcome;
}

PictureOutcome PictureSession::Play()
{
    if (!view_.enabled.play)
        return {};
    Draw(view_.picture.block, 1);
    return Told(StepSpeech(), true, PictureControl::Play);
}

PictureOutcome PictureSession::Forward()
{
    if (!view_.enabled.forward)
        return {};
    Draw(view_.picture.block, view_.shownSteps + 1);
    // The flag is read after Draw and so belongs to the new step: on reaching the last one it is
    // off, and the focus goes to Back.
    return Told(StepSpeech(), view_.enabled.forward, PictureControl::Back);
}

PictureOutcome PictureSession::Back()
{
    if (!view_.enabled.back)
        return {};
    Draw(view_.picture.block, view_.shownSteps - 1);
    return Told(StepSpeech(), view_.enabled.back, PictureControl::Forward);
}
