// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkshopPicture.h"

// Reads the run, padding choice, character set and box forms out of a WorkshopSession and passes
// them to the picture's functions that take plain values.
std::string_view PictureRunOf(const WorkshopSession& session)
{
    // The hex box decides: while it is empty there is no run, whatever HexString holds.
    if (session.View().Box(Stage::HexCodes).text->empty())
        return {};
    return session.State().HexString;
}

BoxForms FormsOf(const WorkshopView& view)
{
    BoxForms forms{};
    // Filled by BoxIndex, the same index TracedBlock reads with.
    for (const Stage box : kWorkshopBoxes)
        forms[BoxIndex(box)] = view.Box(box).form;
    return forms;
}

BlockPicture PictureOfBlock(const WorkshopSession& session, std::uint64_t block)
{
    return PictureOfBlock(PictureRunOf(session), block, session.WithMarks(), session.ConvertedCharset());
}

PictureOutcome ShowRunOf(PictureSession& picture, const WorkshopSession& session)
{
    return picture.ShowRun(std::string(PictureRunOf(session)), session.WithMarks(), session.ConvertedCharset());
}

std::uint64_t TracedBlock(const WorkshopSession& session, const TraceView& trace)
{
    return TracedBlock(PictureRunOf(session), trace, FormsOf(session.View()));
}
