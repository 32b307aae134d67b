// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MemoryHeadroom.h"
#include "ReplacedDialogs.h"
#include "TForm1.h"
#include "WorkshopSession.h"

#include <QList>
#include <QString>

#include <functional>

class BitBtn;
class Memo;
class QLabel;
class QLineEdit;
class RadioGroup;
class QCheckBox;

// A fresh window with its own session. Notices are recorded instead
// of shown; onNotice, if set, runs at the moment a notice would be open.
class FormHarness {
public:
    struct Notice {
        QString text;
        QString caption;
        bool operator==(const Notice&) const = default;
    };

    FormHarness();
    ~FormHarness();

    Memo* MemoNamed(const QString& name) const;
    BitBtn* Button(const QString& name) const;
    QLabel* Label(const QString& name) const;
    QLineEdit* Base64Edit() const;
    RadioGroup* PaddingRadio() const;
    QCheckBox* CheckBox() const;
    QString Panel(int index) const;
    // The enabled flags of UTFBtn, SeperateBtn, BASE64Btn and DelTextBtn as "1" and "0".
    QString WorkingButtonsEnabled() const;

    void SetInput(const QString& text);
    void Click(const QString& buttonName);
    // Runs an action of the form "type=<text>", "convert", "toggle", "base64",
    // "reset", "clear", "JA" or "NEIN".
    void Run(const QString& action);
    // The value of "<control>", "panel<i>", "caption" or "enabled", as the checks of a table row name it.
    QString Value(const QString& what) const;

    WorkshopSession session{MemoryHeadroom}; // as the program's
    const WorkingState& state = session.State();
    TForm1 form{session};
    QList<Notice> notices;
    std::function<void()> onNotice;

private:
    ReplacedDialogs recordedNotices;
};
