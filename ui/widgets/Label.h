// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QString;

// Sets a label's caption; the label grows or shrinks to the right to fit it.
void SetLabelCaption(QLabel& label, const QString& caption);
