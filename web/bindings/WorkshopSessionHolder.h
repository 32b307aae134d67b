// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkshopSession.h"

// The workshop's session as the page's Workshop object holds it, for the
// objects that show it too (the block picture): they read the run, the
// padding choice and the boxes' forms there, and nothing crosses to the page.
class WorkshopSessionHolder {
public:
    const WorkshopSession& Session() const { return session_; }

protected:
    WorkshopSession session_;
};
