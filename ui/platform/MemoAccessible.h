// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets screen readers read every memo through its own layout: the text, the
// caret, the selections and the place of each character on screen.
void InstallMemoAccessibility();
