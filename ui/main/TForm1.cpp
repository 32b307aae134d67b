// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm1.h"

#include "ExerciseWindow.h"
#include "PlacedWindowScaler.h"
#include "WindowZoom.h"
#include "Handbook.h"
#include "Dialogs.h"
#include "HandlerErrors.h"
#include "InputText.h"
#include "LineBreaks.h"
#include "LocalizedPercent.h"
#include "PercentText.h"
#include "SpokenResults.h"
#include "Stages.h"
#include "StatusPanels.h"
#include "TraceOverlay.h"
#include "Windows1252.h"
#include "Worksheet.h"
#include "WorksheetPages.h"
#include "Announce.h"
#include "Label.h"
#include "MemoryHeadroom.h"
#include "OverrideCursor.h"
#include "ui_TForm1.h"

#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QShortcut>

#include <stdexcept>
#include <utility>

namespace {

const QString kRefusedCaption = QStringLiteral("Achtung");
const QString kNoticeCaption = QStringLiteral("Hinweis");
const QString kUnknownValue = QStringLiteral("???");
// The separator toggle's only state is its caption, which names what the next press does.
const QString kInsertSeparatorsCaption = QStringLiteral("Trennzeichen einfügen");
const QString kBlockTextCaption = QStringLiteral("Blocktext");
constexpr int kPaddingYes = 1; // the item "JA" of PaddingRadio
constexpr std::uint64_t kMegabyte = 1024 * 1024;

QFont WindowFont()
{
    // The metric twin of the classic 8-point dialog font, given in pixels so
    // the layout holds at any logical resolution.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

QString RefusalOf(const UnmappableCharacter& unmappable)
{
    const QString& character = unmappable.character;
    const char32_t codePoint = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                                     : character[0].unicode();
    return QString::fromStdString(UnmappableNotice({character.toStdString(), codePoint, unmappable.position}));
}

} // namespace

TForm1::TForm1(WorkingState& workingState, QWidget* parent)
    : TForm(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , state(workingState)
{
    // Before the controls exist: the group boxes' style sheet would keep them
    // from inheriting a font set later.
    setFont(WindowFont());
    ui->setupUi(this);
    trace = new TraceOverlay(state, {ui->InputMemo, ui->UTF8HEXMemo, ui->UTF8BitstreamMemo, ui->BASE64BitstreamMemo,
                                     ui->BASE64Memo}, this);
    SetUpStatusBar();
    ConnectHandlers();
    ConnectHelp();
    scaler = new PlacedWindowScaler(this);
    zoom = new WindowZoom(this, QStringLiteral("Hauptfenster"), *scaler);
    // Where the classroom's screens have room; a small laptop's gets the whole window smaller.
    zoom->PlaceOnScreen(QPoint(382, 125));
    connect(new QShortcut(Qt::Key_F11, this), &QShortcut::activated, this, &TForm1::ToggleFullScreen);
    ui->InputMemo->setFocus();
}

TForm1::~TForm1()
{
    // Before the memos that it watches are destroyed.
    delete trace;
}

void TForm1::SetUpStatusBar()
{
    ui->BASE64StatusBar->setFixedHeight(19);
    QList<StatusBar::Panel> panels;
    for (const StatusPanelPair& pair : kStatusPanelPairs) {
        const QString caption = QString::fromUtf8(pair.caption);
        panels.append({caption, pair.captionWidth, QString(), true});
        // The value's description tells a screen reader what it counts.
        panels.append({kUnknownValue, kValuePanelWidth, caption});
    }
    ui->BASE64StatusBar->SetPanels(panels);
}

void TForm1::ConnectHandlers()
{
    // resultBox: where the focus goes when the handler disables the focused
    // button, instead of the next button in tab order ("Schließen" after BASE64Btn).
    const auto bind = [this](QAbstractButton* button, void (TForm1::*handler)(), QWidget* resultBox) {
        connect(button, &QAbstractButton::clicked, this, [this, button, handler, resultBox] {
            const bool hadFocus = button->hasFocus();
            {
                const OverrideCursor busy(Qt::WaitCursor); // long texts take a while
                RunGuarded([this, handler] { (this->*handler)(); });
            }
            if (hadFocus && !button->isEnabled() && resultBox)
                resultBox->setFocus();
            // Said on the control the learner is on now (or again, once a
            // notice box has closed), after what the reader says of it.
            if (!spokenResult.isEmpty())
                Announce(focusWidget(), std::exchange(spokenResult, QString()));
        });
    };
    bind(ui->UTFBtn, &TForm1::UTFBtnClick, ui->UTF8HEXMemo);
    bind(ui->SeperateBtn, &TForm1::SeperateBtnClick, nullptr);
    bind(ui->RetryBtn, &TForm1::RetryBtnClick, nullptr);
    bind(ui->BASE64Btn, &TForm1::BASE64BtnClick, ui->BASE64Memo);
    bind(ui->DelTextBtn, &TForm1::DelTextBtnClick, nullptr);
}

void TForm1::ConnectHelp()
{
    // Shift+F1 shows a control's "What's this?" text; its link leads into the handbook.
    OpenWhatsThisLinks(*this, [this](const QString& anchor) { HandbookWindow().ShowSection(anchor); });
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this] { HandbookWindow().ShowSection(); });
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            [this] { RunGuarded([this] { WorksheetRequested(); }); });
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this, [this] { ExercisesWindow().ShowWindow(); });
}

Handbook& TForm1::HandbookWindow()
{
    if (!handbook)
        handbook = new Handbook(this);
    return *handbook;
}

void TForm1::ToggleFullScreen()
{
    if (beforeFullScreen) {
        const Restore before = *std::exchange(beforeFullScreen, std::nullopt);
        ui->ClientArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        showNormal();
        zoom->ApplyStep(before.percent);
        setGeometry(before.geometry);
        Announce(focusWidget(), QStringLiteral("Vollbild beendet, %1 Prozent").arg(zoom->Percent()));
        return;
    }
    beforeFullScreen = Restore{zoom->Percent(), geometry()};
    // The controls stand in the middle of a plain background.
    ui->ClientArea->setAlignment(Qt::AlignCenter);
    showFullScreen();
    zoom->ApplyStep(LargestFittingStep(zoom->BaseSize(), QSize(), screen()->geometry().size()));
    Announce(focusWidget(), QStringLiteral("Vollbild, %1 Prozent. F11 beendet es.").arg(zoom->Percent()));
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Esc outside a text box leaves full screen; otherwise it is the cancel button's.
    if (beforeFullScreen && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ToggleFullScreen();
        return;
    }
    TForm::keyPressEvent(event);
}

ExerciseWindow& TForm1::ExercisesWindow()
{
    if (!exercises)
        exercises = new ExerciseWindow([this](const QString& anchor) { HandbookWindow().ShowSection(anchor); }, this);
    return *exercises;
}

void TForm1::SetPanel(ValuePanel panel, const QString& text)
{
    ui->BASE64StatusBar->SetPanelText(static_cast<int>(panel), text);
}

bool TForm1::RefusedForMemory(std::uint64_t shownCharacters)
{
    const std::uint64_t needed = MemoryNeededToShow(shownCharacters);
    const std::uint64_t headroom = MemoryHeadroom();
    if (needed <= headroom)
        return false;
    ShowNotice(QStringLiteral("Für diesen Schritt reicht der Arbeitsspeicher nicht: er braucht etwa %1 MB, frei sind "
                              "noch %2 MB.")
                   .arg((needed + kMegabyte - 1) / kMegabyte)
                   .arg(headroom / kMegabyte),
               kRefusedCaption);
    return true;
}

std::optional<std::string> TForm1::ReadInput()
{
    Windows1252Text input = ToWindows1252(WithCrLfLineBreaks(ui->InputMemo->Text()));
    if (input.unmappable) {
        ShowNotice(RefusalOf(*input.unmappable), kRefusedCaption);
        return std::nullopt;
    }
    return std::move(input.bytes);
}

void TForm1::UTFBtnClick()
{
    // One reading serves every step. It comes first so that a character without
    // a Windows-1252 byte, a text beyond the ceiling or too little memory
    // refuses the conversion before anything changes.
    const std::optional<std::string> input = ReadInput();
    if (!input)
        return;
    if (input->size() > kInputCeiling) {
        ShowNotice(QString::fromStdString(CeilingNotice(input->size())), kRefusedCaption);
        return;
    }
    if (RefusedForMemory(CharactersShownByConversion(input->size())))
        return;

    ui->DelTextBtn->setEnabled(false);
    if (input->empty())
        ShowNotice(QString::fromUtf8(kEmptyInputNotice), kRefusedCaption);
    else
        ConvertInput(*input);
    SetPanel(ValuePanel::InputBits, QString::number(state.BitString.size()));
}

void TForm1::ConvertInput(const std::string& input)
{
    ui->UTFBtn->setEnabled(false);
    ui->BASE64Btn->setEnabled(true);
    ui->SeperateBtn->setEnabled(true);
    ui->UTF8BitstreamMemo->Clear();
    Convert(state, input);
    const QString charCount = QString::number(state.InputCharCount);
    SetPanel(ValuePanel::InputChars, charCount);
    SetLabelCaption(*ui->CharacterCounterLbl, charCount);
    SetPanel(ValuePanel::HexCodes, QString::number(HexCodeCount(state)));
    ShowText(*ui->UTF8HEXMemo, state.HexString, TextForm::Block);
    ShowText(*ui->UTF8BitstreamMemo, state.BitString, TextForm::Block);
    trace->InputConverted();
    spokenResult = ConvertedSpeech(state.InputCharCount);
}

void TForm1::SeperateBtnClick()
{
    if (RefusedForMemory(CharactersShownByToggle(state)))
        return;
    // Each half reads the caption anew, so the second sees what the first set.
    ShowToggleHalf(*ui->UTF8HEXMemo, HexTextIn, kInsertSeparatorsCaption);
    ShowToggleHalf(*ui->UTF8BitstreamMemo, BitTextIn, kBlockTextCaption);
    const QString caption = ui->SeperateBtn->text();
    spokenResult = SeparatorsSpeech(caption == kBlockTextCaption, caption);
}

void TForm1::ShowToggleHalf(Memo& memo, std::string (*textIn)(WorkingState&, TextForm), const QString& groupingCaption)
{
    if (ui->SeperateBtn->text() == groupingCaption) {
        ui->SeperateBtn->setText(kBlockTextCaption);
        const std::string grouped = textIn(state, TextForm::Grouped);
        memo.Clear();
        ShowText(memo, grouped, TextForm::Grouped);
    } else {
        ui->SeperateBtn->setText(kInsertSeparatorsCaption);
        ShowText(memo, textIn(state, TextForm::Block), TextForm::Block);
    }
}

void TForm1::ShowText(Memo& memo, const std::string& text, TextForm form)
{
    // Groups stay whole on their rows; a block fills every row to the edge.
    memo.SetText(FromWindows1252(text), form == TextForm::Grouped ? Wrapping::AtWords : Wrapping::Anywhere);
    trace->Shown(memo, form);
}

void TForm1::BASE64BtnClick()
{
    if (RefusedForMemory(CharactersShownByBase64Stage(state)))
        return;
    ui->UTFBtn->setEnabled(false);
    ui->BASE64Btn->setEnabled(false);
    const bool withMarks = ui->PaddingRadio->ItemIndex() == kPaddingYes;
    const std::string sixBitGroups = EncodeBase64(state, withMarks);
    ui->BASE64BitstreamMemo->Clear();
    ShowText(*ui->BASE64BitstreamMemo, sixBitGroups, TextForm::Grouped);
    // The notice comes while the code box still shows its earlier text.
    if (!withMarks) // "wrden": as the notice has always read, on purpose
        ShowNotice(QStringLiteral("Es wrden keine zusätzlichen Zero-Bits eingetragen!"), kNoticeCaption);
    ShowText(*ui->BASE64Memo, state.Base64String, TextForm::Block);

    ui->BASE64Edit->setText(QString::number(ui->BASE64Memo->Text().size()));
    SetPanel(ValuePanel::PaddingBits, QString::number(state.PaddingBitCount));
    const double ratio = ComputeRatioPercent(state, static_cast<std::uint64_t>(ui->BASE64Memo->Text().size()));
    SetLabelCaption(*ui->PercentLbl, LocalizedPercent(ratio));
    SetPanel(ValuePanel::SixBitGroups, QString::number(state.GroupCount));
    spokenResult = Base64Speech(ui->BASE64Memo->Text());
}

void TForm1::RetryBtnClick()
{
    // Everything else of the working state stays: a toggle press after the
    // reset shows the previous run's texts again.
    StartNewRun(state);
    for (const StatusPanelPair& pair : kStatusPanelPairs)
        SetPanel(pair.value, kUnknownValue);
    SetLabelCaption(*ui->CharacterCounterLbl, QStringLiteral("0"));
    ui->DelTextBtn->setEnabled(true);
    ui->UTFBtn->setEnabled(true);
    ui->SeperateBtn->setEnabled(true);
    ui->SeperateBtn->setText(kInsertSeparatorsCaption);
    ui->UTF8HEXMemo->Clear();
    ui->UTF8BitstreamMemo->Clear();
    ui->BASE64Memo->Clear();
    ui->BASE64BitstreamMemo->Clear();
    ui->InputMemo->Clear();
    ui->BASE64Edit->setText(QStringLiteral("0"));
    spokenResult = ResetSpeech();
}

void TForm1::WorksheetRequested()
{
    const std::optional<std::string> input = ReadInput();
    if (!input)
        return;
    if (input->empty()) {
        ShowNotice(QString::fromUtf8(kEmptyInputNotice), kRefusedCaption);
        return;
    }
    const Worksheet sheet = MakeWorksheet(*input, ui->PaddingRadio->ItemIndex() == kPaddingYes, kWorksheetRows);
    // Where a printer exists, Qt's print dialog (which can also write a PDF file); else a PDF file.
    switch (PrintWorksheet(sheet)) {
    case PrintChoice::Print:
        Announce(focusWidget(), QStringLiteral("Arbeitsblatt gedruckt."));
        return;
    case PrintChoice::Cancelled:
        return;
    case PrintChoice::NoPrinter:
        break;
    }
    const QString fileName = AskSaveFile(QStringLiteral("Arbeitsblatt speichern"), QStringLiteral("Arbeitsblatt.pdf"),
                                         QStringLiteral("PDF-Dateien (*.pdf)"));
    if (fileName.isEmpty())
        return;
    if (!WriteWorksheetPdf(sheet, fileName))
        throw std::runtime_error(QStringLiteral("Das Arbeitsblatt konnte nicht nach „%1“ geschrieben werden")
                                     .arg(fileName)
                                     .toStdString());
    Announce(focusWidget(), QStringLiteral("Arbeitsblatt gespeichert."));
}

void TForm1::DelTextBtnClick()
{
    if (!ui->InputMemo->Text().isEmpty()) {
        ui->InputMemo->Clear();
        spokenResult = InputClearedSpeech();
    } else
        ShowNotice(QStringLiteral("Das Eingabefeld ist bereits leer geschrieben!"), kRefusedCaption);
}
