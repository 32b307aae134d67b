// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives every line edit of the program (answer fields, spin boxes, the
// file dialog's name) a screen reader's view of its text of our own, as Qt
// gives it but for two faults of Qt 6.4's: a word or sentence asked for at
// some offsets (the end of "Man") is searched for ever, which Orca does on
// Ctrl+Left and Ctrl+Right; and the attribute runs it reports are empty,
// which has Orca drop a field's last character when it reads the field.
// Boundaries are those of the memos, which Qt's text edits give.
void InstallLineEditAccessibility();
