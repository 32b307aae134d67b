// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormHarness.h"

#include "BitBtn.h"
#include "LineBreaks.h"
#include "Memo.h"
#include "RadioGroup.h"
#include "StatusBar.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

// Drives a real form from test code: controls are found by object name, Run turns action words
// into input and clicks, and Value reads the results back as text. The members are built in
// declaration order, so state exists before the form that refers to it, and the notice list exists
// before the replaced dialog that fills it. A lookup by an unknown name gives null, which Value
// uses to go on from the memos to the labels.
FormHarness::FormHarness()
    : recordedNotices([this](Dialogs& dialogs) {
        dialogs.notice = [this](const QString& text, const QString& caption) {
            notices.append({text, caption});
            // The notice is in the list by now, so the callback can already read it.
            if (onNotice)
                onNotice();
        };
    })
{
    form.show();
}

FormHarness::~FormHarness() = default;

Memo* FormHarness::MemoNamed(const QString& name) const
{
    return form.findChild<Memo*>(name);
}

BitBtn* FormHarness::Button(const QString& name) const
{
    return form.findChild<BitBtn*>(name);
}

QLabel* FormHarness::Label(const QString& name) const
{
    return form.findChild<QLabel*>(name);
}

QLineEdit* FormHarness::Base64Edit() const
{
    return form.findChild<QLineEdit*>(QStringLiteral("BASE64Edit"));
}

RadioGroup* FormHarness::PaddingRadio() const
{
    return form.findChild<RadioGroup*>(QStringLiteral("PaddingRadio"));
}

QCheckBox* FormHarness::CheckBox() const
{
    return form.findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
}

QString FormHarness::Panel(int index) const
{
    return form.findChild<StatusBar*>(QStringLiteral("BASE64StatusBar"))->PanelText(index);
}

QString FormHarness::WorkingButtonsEnabled() const
{
    QString flags;
    // The order gives the positions: "1011" means that just SeperateBtn is disabled.
    for (const char* name : {"UTFBtn", "SeperateBtn", "BASE64Btn", "DelTextBtn"})
        flags += Button(QString::fromLatin1(name))->isEnabled() ? u'1' : u'0';
    return flags;
}

void FormHarness::SetInput(const QString& text)
{
    MemoNamed(QStringLiteral("InputMemo"))->SetText(text);
}

void FormHarness::Click(const QString& buttonName)
{
    QTest::mouseClick(Button(buttonName), Qt::LeftButton);
}

void FormHarness::Run(const QString& action)
{
    // Whatever follows the five characters is the input, so "type=" alone empties the box.
    if (action.startsWith(QLatin1String("type=")))
        SetInput(action.mid(5));
    else if (action == QLatin1String("convert"))
        Click(QStringLiteral("UTFBtn"));
    else if (action == QLatin1String("toggle"))
        Click(QStringLiteral("SeperateBtn"));
    else if (action == QLatin1String("base64"))
        Click(QStringLiteral("BASE64Btn"));
    else if (action == QLatin1String("reset"))
        Click(QStringLiteral("RetryBtn"));
    else if (action == QLatin1String("clear"))
        Click(QStringLiteral("DelTextBtn"));
    else if (action == QLatin1String("JA") || action == QLatin1String("NEIN"))
        form.findChild<QRadioButton*>(QStringLiteral("PaddingRadio") + action)->setChecked(true);
    else
        qFatal("unknown action %s", qPrintable(action));
}

QString FormHarness::Value(const QString& what) const
{
    if (what == QLatin1String("caption"))
        return Button(QStringLiteral("SeperateBtn"))->text();
    if (what == QLatin1String("enabled"))
        return WorkingButtonsEnabled();
    // "panel7" reads panel 7; such a name is not looked up as a control.
    if (what.startsWith(QLatin1String("panel")))
        return Panel(what.mid(5).toInt());
    if (what == QLatin1String("BASE64Edit"))
        return Base64Edit()->text();
    if (const Memo* memo = MemoNamed(what))
        return WithCrLfLineBreaks(memo->Text()); // as the program reads it
    if (const QLabel* label = Label(what))
        return label->text();
    // A misspelt name in a test table ends the run here instead of comparing with an empty text.
    qFatal("unknown control %s", qPrintable(what));
}
