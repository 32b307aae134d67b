#include "TForm1.h"

#include "InsertSeparators.h"
#include "ToggleCaptions.h"
#include "Windows1252.h"
#include "WorkingState.h"
#include "ui_TForm1.h"

void TForm1::SeperateBtnClick()
{
    // Each half reads the caption anew, so the second sees what the first set.
    state.WorkLength = state.HexString.size();
    if (ui->SeperateBtn->text() == kInsertSeparatorsCaption) {
        ui->SeperateBtn->setText(kBlockTextCaption);
        std::string groupedHex = WorkingCopy(state.HexString, 3);
        InsertSeparators(groupedHex, 3, state.WorkLength);
        ui->UTF8HEXMemo->clear();
        ui->UTF8HEXMemo->SetText(FromWindows1252(groupedHex));
    } else {
        ui->SeperateBtn->setText(kInsertSeparatorsCaption);
        ui->UTF8HEXMemo->SetText(FromWindows1252(state.HexString));
    }

    state.WorkLength = state.BitString.size();
    if (ui->SeperateBtn->text() == kBlockTextCaption) {
        ui->SeperateBtn->setText(kBlockTextCaption);
        std::string groupedBits = WorkingCopy(state.BitString, 9);
        InsertSeparators(groupedBits, 9, state.WorkLength);
        ui->UTF8BitstreamMemo->clear();
        ui->UTF8BitstreamMemo->SetText(FromWindows1252(groupedBits));
    } else {
        ui->SeperateBtn->setText(kInsertSeparatorsCaption);
        ui->UTF8BitstreamMemo->SetText(FromWindows1252(state.BitString));
    }
}
