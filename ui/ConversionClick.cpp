/*
 * Turns the input text into Windows-1252 bytes, then into hex codes and a bit string, and shows
 * each form with its count. UTFBtnClick checks the input and passes non-empty bytes to
 * ConvertInput, which rebuilds HexString, derives BitString from it and leaves both in the shared
 * state, where SeperateBtnClick reads them. A conversion also disables UTFBtn until RetryBtnClick
 * enables it again.
 */
#include "TForm1.h"

#include "HexConversion.h"
#include "Notice.h"
#include "Windows1252.h"
#include "platform/Label.h"
#include "ui_TForm1.h"

namespace {

QString UnmappableNotice(const UnmappableCharacter& unmappable)
{
    return QStringLiteral("Das Zeichen „%1“ an Position %2 ist im Zeichensatz Windows-1252 nicht enthalten.")
        .arg(unmappable.character)
        .arg(unmappable.position);
}

} // namespace

void TForm1::UTFBtnClick()
{
    // One reading serves every step. It comes first so that a character without
    // a Windows-1252 byte refuses the conversion before anything changes.
    const Windows1252Text input = ToWindows1252(ui->InputMemo->Text());
    if (input.unmappable) {
        ShowNotice(UnmappableNotice(*input.unmappable), QStringLiteral("Achtung"));
        return;
    }

    ui->DelTextBtn->setEnabled(false);
    if (input.bytes.empty())
        ShowNotice(QStringLiteral("Die Eingabeseite darf nicht leer sein!"), QStringLiteral("Achtung"));
    else
        ConvertInput(input.bytes);
    ui->BASE64StatusBar->SetPanelText(5, QString::number(state.BitString.size()));
}

void TForm1::ConvertInput(const std::string& input)
{
    ui->UTFBtn->setEnabled(false);
    ui->BASE64Btn->setEnabled(true);
    ui->SeperateBtn->setEnabled(true);
    state.HexString.clear();
    ui->UTF8BitstreamMemo->clear();
    state.InputCharCount = input.size();
    const QString charCount = QString::number(state.InputCharCount);
    ui->BASE64StatusBar->SetPanelText(1, charCount);
    SetLabelCaption(*ui->CharacterCounterLbl, charCount);
    AppendHexCodes(state, input);
    // Two hex digits stand for one byte: the input "Ab" gives "4162", four characters, so the
    // panel shows 2.
    ui->BASE64StatusBar->SetPanelText(3, QString::number(state.HexString.size() / 2));
    state.BitString.clear();
    ui->UTF8HEXMemo->SetText(FromWindows1252(state.HexString));
    AppendBitPattern(state, state.HexString);
    ui->UTF8BitstreamMemo->SetText(FromWindows1252(state.BitString));
}
