// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// The line a learner writes one stage's answer into. Taking the focus by a
// key, QLineEdit selects its text and tells a screen reader of the caret
// before Qt tells of the focus; Orca then takes the field as focused without
// saying its name or its description (the task). Here the text is selected
// once the focus has been told.
class AnswerField : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};
