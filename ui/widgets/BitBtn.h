// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button with an 18 x 18 glyph left of its caption. Its kind gives
// it the glyph, a caption where it has none, and a role: the OK button is
// the window's default button (Enter), the Cancel button its cancel button
// (Esc), and the Close button closes the window when clicked.
class BitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString kind READ Kind WRITE SetKind)

public:
    explicit BitBtn(QWidget* parent = nullptr);

    QString Kind() const { return kind_; }
    void SetKind(const QString& kind);

    bool IsDefaultButton() const { return kind_ == QLatin1String("OK"); }
    bool IsCancelButton() const { return kind_ == QLatin1String("Cancel"); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString kind_;
};
