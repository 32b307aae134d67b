// SPDX-License-Identifier: GPL-3.0-or-later
// The class set as the page asks for it: how many sheets a teacher may ask
// for, and what is said once they are ready to print. The sheets themselves
// are laid out in SheetLayoutBindings.cpp.
#include "ExerciseSession.h"

#include <emscripten/bind.h>

EMSCRIPTEN_BINDINGS(sheets)
{
    emscripten::function("learnersWithin", &LearnersWithin);
    emscripten::function("classSetPrintSpeech", &ClassSetPrintSpeech);
}
