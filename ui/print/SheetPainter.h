// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sheet.h"

class QPagedPaintDevice;

// Paints a laid-out sheet (core/sheets) page by page, in tenths of a
// millimetre whatever the device's resolution (a PDF writer's 72 dpi, a
// printer's 1200), each item where the layout put it.
void PaintSheet(const LaidOutSheet& sheet, QPagedPaintDevice& device);
