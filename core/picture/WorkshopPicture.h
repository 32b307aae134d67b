// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BlockPicture.h"
#include "PictureSession.h"
#include "TracedBlock.h"
#include "WorkshopSession.h"

#include <cstdint>
#include <string_view>

// The block picture of the workshop's session: of the run its working state
// holds while its hex box shows it (none before a conversion, none after a
// reset), with its padding choice, in the character set it was read in.
std::string_view PictureRunOf(const WorkshopSession& session);
BoxForms FormsOf(const WorkshopView& view);
BlockPicture PictureOfBlock(const WorkshopSession& session, std::uint64_t block);
// The picture session shows the workshop's run anew.
PictureOutcome ShowRunOf(PictureSession& picture, const WorkshopSession& session);
// The block the session's trace is in, from the view its Trace() returned.
std::uint64_t TracedBlock(const WorkshopSession& session, const TraceView& trace);
