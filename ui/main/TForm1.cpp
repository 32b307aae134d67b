// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm1.h"

#include "Announce.h"
#include "BlockPictureWindow.h"
#include "Dialogs.h"
#include "ExerciseWindow.h"
#include "Handbook.h"
#include "HandlerErrors.h"
#include "Label.h"
#include "LineBreaks.h"
#include "LocalizedPercent.h"
#include "OverrideCursor.h"
#include "PlacedWindowScaler.h"
#include "StatusPanels.h"
#include "TraceOverlay.h"
#include "WindowZoom.h"
#include "Windows1252.h"
#include "Worksheet.h"
#include "WorksheetPages.h"
#include "WorkshopSession.h"
#include "ZoomWords.h"
#include "ui_TForm1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QShortcut>

#include <stdexcept>
#include <utility>

namespace {

const QString kRefusedCaption = QStringLiteral("Achtung");
const QString kUnknownValue = QStringLiteral("???");
constexpr int kPaddingYes = 1; // the item "JA" of PaddingRadio

// The status bar's value panel of each counter.
constexpr ValuePanel kCounterPanels[] = {ValuePanel::InputChars, ValuePanel::HexCodes, ValuePanel::InputBits,
                                         ValuePanel::SixBitGroups, ValuePanel::PaddingBits};

QFont WindowFont()
{
    // The metric twin of the classic 8-point dialog font, given in pixels so
    // the layout holds at any logical resolution.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

RefusedCharacter RefusalOf(const UnmappableCharacter& unmappable)
{
    const QString& character = unmappable.character;
    const char32_t codePoint
        = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
    return {character.toStdString(), codePoint, unmappable.position};
}

void SetIfChanged(QLabel& label, const QString& text)
{
    if (label.text() != text)
        SetLabelCaption(label, text);
}

} // namespace

TForm1::TForm1(WorkshopSession& workshop, QWidget* parent)
    : TForm(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , session(workshop)
{
    // Before the controls exist: the group boxes' style sheet would keep them
    // from inheriting a font set later.
    setFont(WindowFont());
    ui->setupUi(this);
    trace = new TraceOverlay(
        session, {ui->InputMemo, ui->UTF8HEXMemo, ui->UTF8BitstreamMemo, ui->BASE64BitstreamMemo, ui->BASE64Memo},
        this);
    SetUpStatusBar();
    // At the kept zoom before any text comes in, so that nothing is measured or broken into rows twice.
    scaler = new PlacedWindowScaler(this);
    zoom = new WindowZoom(this, QStringLiteral("Hauptfenster"), *scaler);
    Show(session.View());
    ConnectHandlers();
    ConnectHelp();
    // Where the classroom's screens have room; a small laptop's gets the whole window smaller.
    zoom->PlaceOnScreen(QPoint(382, 125));
    connect(new QShortcut(Qt::Key_F11, this), &QShortcut::activated, this, &TForm1::ToggleFullScreen);
    // Zoomed beyond the screen, the window shows its controls by scroll bars: the one in use stays in view.
    followFocus = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { KeepInView(now); });
    connect(zoom, &WindowZoom::Zoomed, this, [this] {
        // Once the scroll area has taken the layout's new size.
        QMetaObject::invokeMethod(
            this, [this] { KeepInView(focusWidget()); }, Qt::QueuedConnection);
    });
    ui->InputMemo->setFocus();
}

TForm1::~TForm1()
{
    // The focus moves while the controls are destroyed, after this window has stopped being a TForm1.
    disconnect(followFocus);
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
    const auto bind = [this](QAbstractButton* button, void (TForm1::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, button, handler] {
            const bool hadFocus = button->hasFocus();
            focusAfter.reset();
            {
                const OverrideCursor busy(Qt::WaitCursor); // long texts take a while
                RunGuarded([this, handler] { (this->*handler)(); });
            }
            // A box of the result, not the next button in tab order ("Schließen" after BASE64Btn).
            if (hadFocus && !button->isEnabled() && focusAfter)
                BoxMemo(*focusAfter).setFocus();
            // Said on the control the learner is on now (or again, once a
            // notice box has closed), after what the reader says of it.
            if (!spokenResult.isEmpty())
                Announce(focusWidget(), std::exchange(spokenResult, QString()));
        });
    };
    bind(ui->UTFBtn, &TForm1::UTFBtnClick);
    bind(ui->SeperateBtn, &TForm1::SeperateBtnClick);
    bind(ui->RetryBtn, &TForm1::RetryBtnClick);
    bind(ui->BASE64Btn, &TForm1::BASE64BtnClick);
    bind(ui->DelTextBtn, &TForm1::DelTextBtnClick);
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
    connect(new QShortcut(Qt::Key_F9, this), &QShortcut::activated, this, [this] { PictureWindow().ShowWindow(); });
    connect(ui->PictureBtn, &QPushButton::clicked, this, [this] { PictureWindow().ShowWindow(); });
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
        Announce(focusWidget(), QString::fromStdString(FullScreenEndedSpeech(zoom->Percent())));
        return;
    }
    beforeFullScreen = Restore{zoom->Percent(), geometry()};
    // The controls stand in the middle of a plain background.
    ui->ClientArea->setAlignment(Qt::AlignCenter);
    showFullScreen();
    zoom->ApplyStep(LargestFittingStep(zoom->BaseSize(), QSize(), screen()->geometry().size()));
    Announce(focusWidget(), QString::fromStdString(FullScreenSpeech(zoom->Percent())));
}

void TForm1::KeepInView(QWidget* control)
{
    if (control && ui->ClientArea->widget()->isAncestorOf(control))
        ui->ClientArea->ensureWidgetVisible(control);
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

BlockPictureWindow& TForm1::PictureWindow()
{
    if (!picture) {
        picture = new BlockPictureWindow(session, this);
        trace->WhenTraced([this](const TraceView& view) { picture->ShowBlockOf(view); });
    }
    return *picture;
}

ExerciseWindow& TForm1::ExercisesWindow()
{
    if (!exercises)
        exercises = new ExerciseWindow([this](const QString& anchor) { HandbookWindow().ShowSection(anchor); }, this);
    return *exercises;
}

Memo& TForm1::BoxMemo(Stage box) const
{
    Memo* const memos[]
        = {ui->InputMemo, ui->UTF8HEXMemo, ui->UTF8BitstreamMemo, ui->BASE64BitstreamMemo, ui->BASE64Memo};
    return *memos[BoxIndex(box)];
}

Charset TForm1::ChosenCharset() const
{
    return ui->CharsetRadioUtf8->isChecked() ? Charset::Utf8 : Charset::Windows1252;
}

InputBytes TForm1::ReadInput() const
{
    if (session.CurrentCharset() == Charset::Utf8)
        return ReadInputTextAsUtf8(Utf8OfCodePoints(CodePointsOf(WithCrLfLineBreaks(ui->InputMemo->Text()))));
    Windows1252Text input = ToWindows1252(WithCrLfLineBreaks(ui->InputMemo->Text()));
    if (input.unmappable)
        return {std::move(input.bytes), RefusalOf(*input.unmappable)};
    return {std::move(input.bytes), std::nullopt};
}

void TForm1::Present(const WorkshopOutcome& outcome)
{
    if (outcome.notice) {
        if (outcome.whileNotice)
            Show(*outcome.whileNotice);
        ShowNotice(QString::fromStdString(outcome.notice->text), QString::fromStdString(outcome.notice->caption));
    }
    Show(session.View());
    if (picture)
        picture->Refresh();
    focusAfter = outcome.focus;
    spokenResult = QString::fromStdString(outcome.spoken);
}

void TForm1::Show(const WorkshopView& view)
{
    // The buttons first: the focus leaves a button that the step disables
    // before the boxes take their texts. Otherwise Orca 43 says nothing of
    // the box the focus then moves to.
    ui->UTFBtn->setEnabled(view.enabled.convert);
    ui->SeperateBtn->setEnabled(view.enabled.separators);
    ui->BASE64Btn->setEnabled(view.enabled.base64);
    ui->DelTextBtn->setEnabled(view.enabled.clearInput);
    ui->SeperateBtn->setText(QString::fromStdString(view.toggleCaption));
    for (const Stage stage : kWorkshopBoxes) {
        const BoxText& box = view.Box(stage);
        std::uint64_t& shown = shownVersions[BoxIndex(stage)];
        if (box.version == shown)
            continue;
        shown = box.version;
        Memo& memo = BoxMemo(stage);
        if (box.text->empty())
            memo.Clear();
        else // groups stay whole on their rows; a block fills every row to the edge
            memo.SetText(QString::fromStdString(*box.text),
                         box.form == TextForm::Grouped ? Wrapping::AtWords : Wrapping::Anywhere);
    }
    SetIfChanged(*ui->CharacterCounterLbl, QString::fromStdString(view.characterCount));
    for (std::size_t counter = 0; counter < kCounterCount; ++counter)
        ui->BASE64StatusBar->SetPanelText(static_cast<int>(kCounterPanels[counter]),
                                          QString::fromStdString(view.counters[counter]));
    if (const QString length = QString::fromStdString(view.base64Length); ui->BASE64Edit->text() != length)
        ui->BASE64Edit->setText(length);
    SetIfChanged(*ui->PercentLbl, view.percent ? LocalizedPercent(*view.percent) : kUnknownValue);
}

void TForm1::UTFBtnClick()
{
    session.ChooseCharset(ChosenCharset());
    Present(session.Convert(ReadInput()));
}

void TForm1::SeperateBtnClick()
{
    Present(session.ToggleSeparators());
}

void TForm1::BASE64BtnClick()
{
    session.ChoosePadding(ui->PaddingRadio->ItemIndex() == kPaddingYes);
    Present(session.EncodeBase64());
}

void TForm1::RetryBtnClick()
{
    Present(session.Reset());
}

void TForm1::DelTextBtnClick()
{
    Present(session.ClearInput(ui->InputMemo->Text().isEmpty()));
}

void TForm1::WorksheetRequested()
{
    session.ChoosePadding(ui->PaddingRadio->ItemIndex() == kPaddingYes);
    session.ChooseCharset(ChosenCharset());
    const WorkshopSession::WorksheetRequest request = session.WorksheetOf(ReadInput());
    if (request.refusal) {
        ShowNotice(QString::fromStdString(request.refusal->text), QString::fromStdString(request.refusal->caption));
        return;
    }
    // Where a printer exists, Qt's print dialog (which can also write a PDF file); else a PDF file.
    switch (PrintWorksheet(request.sheet)) {
    case PrintChoice::Print: Announce(focusWidget(), QString::fromStdString(WorksheetPrintedSpeech())); return;
    case PrintChoice::Cancelled: return;
    case PrintChoice::NoPrinter: break;
    }
    const QString fileName = AskSaveFile(QStringLiteral("Arbeitsblatt speichern"), QStringLiteral("Arbeitsblatt.pdf"),
                                         QStringLiteral("PDF-Dateien (*.pdf)"));
    if (fileName.isEmpty())
        return;
    if (!WriteWorksheetPdf(request.sheet, fileName))
        throw std::runtime_error(
            QStringLiteral("Das Arbeitsblatt konnte nicht nach „%1“ geschrieben werden").arg(fileName).toStdString());
    Announce(focusWidget(), SavedWorksheetSpeech(fileName));
}
