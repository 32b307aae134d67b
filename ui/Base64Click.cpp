/*
 * Turns the bits in the shared state into Base64 text and shows the results in the window. Padding
 * to six bits comes first, so that the displayed bits and the code start from the same bits; the
 * copy with separators is for display. Padding marks must be added before the memo is filled,
 * because length and ratio are taken from the memo's text.
 */
#include "TForm1.h"

#include "Base64Stage.h"
#include "InsertSeparators.h"
#include "Notice.h"
#include "PercentText.h"
#include "Windows1252.h"
#include "platform/Label.h"
#include "ui_TForm1.h"

#include <QLocale>

namespace {

constexpr int kPaddingYes = 1;

QString LocalizedPercent(double value)
{
    // Each dot becomes the system's decimal sign, so 133.3 reads 133,3 on a German system.
    QString text = QString::fromLatin1(FormatPercent(value));
    return text.replace(u'.', QLocale::system().decimalPoint());
}

} // namespace

void TForm1::BASE64BtnClick()
{
    ui->UTFBtn->setEnabled(false);
    PadToSixBits(state);
    std::string groupedBits = WorkingCopy(state.BitString, 7);
    state.WorkLength = groupedBits.size();
    ui->BASE64Btn->setEnabled(false);
    InsertSeparators(groupedBits, 7, state.WorkLength);
    ui->BASE64BitstreamMemo->clear();
    ui->BASE64BitstreamMemo->SetText(FromWindows1252(groupedBits));

    EncodeSixBitGroups(state);
    if (ui->PaddingRadio->ItemIndex() == kPaddingYes)
        AppendPaddingMarks(state);
    else
        ShowNotice(QStringLiteral("Es wrden keine zusätzlichen Zero-Bits eingetragen!"),
                   QStringLiteral("Hinweis"));
    ui->BASE64Memo->SetText(FromWindows1252(state.Base64String));

    ui->BASE64Edit->setText(QString::number(ui->BASE64Memo->Text().size()));
    ui->BASE64StatusBar->SetPanelText(9, QString::number(state.PaddingBitCount));
    ComputeRatioPercent(state, static_cast<std::uint64_t>(ui->BASE64Memo->Text().size()));
    SetLabelCaption(*ui->PercentLbl, LocalizedPercent(state.RatioPercent));
    ui->BASE64StatusBar->SetPanelText(7, QString::number(state.GroupCount));
}
