// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dialogs.h"

// Replaces some of the program's dialogs for as long as it lives: change
// edits a copy of the set in use, which comes back at the end.
class ReplacedDialogs {
public:
    template <typename Change>
    explicit ReplacedDialogs(Change change)
        : previous_(CurrentDialogs())
    {
        Dialogs dialogs = previous_;
        change(dialogs);
        SetDialogs(std::move(dialogs));
    }
    ~ReplacedDialogs() { SetDialogs(previous_); }
    ReplacedDialogs(const ReplacedDialogs&) = delete;
    ReplacedDialogs& operator=(const ReplacedDialogs&) = delete;

private:
    Dialogs previous_;
};
