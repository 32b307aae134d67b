// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandlerErrors.h"

#include <QtGlobal>

namespace {

HandlerErrorSink& CurrentSink()
{
    // Until a sink is set, errors go to the Qt log. The "%s" keeps percent signs in a message from
    // being read as format directives.
    static HandlerErrorSink sink = [](const std::exception& error) {
        qCritical("%s", error.what());
    };
    return sink;
}

} // namespace

HandlerErrorSink SetHandlerErrorSink(HandlerErrorSink sink)
{
    return std::exchange(CurrentSink(), std::move(sink));
}

// Exceptions not derived from std::exception pass through to the caller.
void RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        CurrentSink()(error);
    }
}
