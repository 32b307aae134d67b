// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label.h"

#include <QLabel>

// Sets the text before asking sizeHint(), so that the width fits the new caption; the height
// stays.
void SetLabelCaption(QLabel& label, const QString& caption)
{
    label.setText(caption);
    label.resize(label.sizeHint().width(), label.height());
}
