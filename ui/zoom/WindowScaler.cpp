// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowScaler.h"

// Scales a copy in the unit the font was set in: pixelSize() is -1 for a font set in points. Pixel
// sizes are rounded to whole numbers, point sizes keep their fractions.
QFont ScaledFont(QFont font, qreal scale)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * scale));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}
