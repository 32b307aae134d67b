// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandlerErrors.h"

#include "Dialogs.h"

// Calls the handler and hands a std::exception to whichever handlerError is in place then.
void RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        CurrentDialogs().handlerError(error);
    }
}
