/*
 * Switches the hex and bit texts between block form and groups, both rebuilt from the working
 * state and not from the memos. A period counts the separator too: 3 is two hex digits plus one, 9
 * is eight bits plus one.
 */
#include "TForm1.h"

#include "InsertSeparators.h"
#include "ToggleCaptions.h"
#include "Windows1252.h"
#include "WorkingState.h"
#include "ui_TForm1.h"

void TForm1::SeperateBtnClick()
{
    // Each half reads the caption anew, so the second sees what the first set.
    ShowToggleHalf(*ui->UTF8HEXMemo, state.HexString, 3, kInsertSeparatorsCaption);
    ShowToggleHalf(*ui->UTF8BitstreamMemo, state.BitString, 9, kBlockTextCaption);
}

void TForm1::ShowToggleHalf(Memo& memo, const std::string& text, unsigned period, const QString& groupingCaption)
{
    // The length without separators, which InsertSeparators needs beside the prepared copy.
    state.WorkLength = text.size();
    if (ui->SeperateBtn->text() == groupingCaption) {
        ui->SeperateBtn->setText(kBlockTextCaption);
        std::string grouped = WorkingCopy(text, period);
        InsertSeparators(grouped, period, state.WorkLength);
        memo.clear();
        memo.SetText(FromWindows1252(grouped));
    } else {
        ui->SeperateBtn->setText(kInsertSeparatorsCaption);
        memo.SetText(FromWindows1252(text));
    }
}
