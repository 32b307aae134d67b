// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Exceptions must not unwind through Qt's event dispatch. A click handler
// runs guarded: an exception ends the handler where it arose, what its
// earlier steps did stays, and the error goes to the dialogs' handlerError
// (the application shows it in its error box) before the event loop goes on.
void RunGuarded(const std::function<void()>& handler);
