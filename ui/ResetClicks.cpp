/*
 * Clears the window for a new run, or just the input field. RetryBtnClick resets counters, buttons
 * and texts together, while DelTextBtnClick touches nothing but InputMemo and shows a notice if
 * that is already empty.
 */
#include "TForm1.h"

#include "Notice.h"
#include "ToggleCaptions.h"
#include "WorkingState.h"
#include "platform/Label.h"
#include "ui_TForm1.h"

void TForm1::RetryBtnClick()
{
    // Everything else of the working state stays: a toggle press after the
    // reset shows the previous run's texts again.
    state.GroupCount = 0;
    // The odd panels hold the values; the even ones between them are their fixed labels.
    for (const int valuePanel : {1, 3, 5, 7, 9})
        ui->BASE64StatusBar->SetPanelText(valuePanel, QStringLiteral("???"));
    SetLabelCaption(*ui->CharacterCounterLbl, QStringLiteral("0"));
    ui->DelTextBtn->setEnabled(true);
    ui->UTFBtn->setEnabled(true);
    ui->SeperateBtn->setEnabled(true);
    // The caption decides what the toggle does, so the next press groups again.
    ui->SeperateBtn->setText(kInsertSeparatorsCaption);
    ui->UTF8HEXMemo->clear();
    ui->UTF8BitstreamMemo->clear();
    ui->BASE64Memo->clear();
    ui->BASE64BitstreamMemo->clear();
    ui->InputMemo->clear();
    ui->BASE64Edit->setText(QStringLiteral("0"));
}

void TForm1::DelTextBtnClick()
{
    if (!ui->InputMemo->Text().isEmpty())
        ui->InputMemo->clear();
    else
        ShowNotice(QStringLiteral("Das Eingabefeld ist bereits leer geschrieben!"), QStringLiteral("Achtung"));
}
