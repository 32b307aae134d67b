#include "TForm1.h"

#include "HandlerErrors.h"
#include "WorkingState.h"
#include "platform/OverrideCursor.h"
#include "ui_TForm1.h"

namespace {

QFont WindowFont()
{
    // The metric twin of the classic 8-point dialog font, given in pixels so
    // the layout holds at any logical resolution.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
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
    move(382, 125);
    SetUpStatusBar();
    ConnectHandlers();
    ui->InputMemo->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::SetUpStatusBar()
{
    ui->BASE64StatusBar->setFixedHeight(19);
    // Each value panel follows its fixed label, which also tells a screen reader what it counts.
    const QStringList labels = {QStringLiteral("Zeichenanzahl Eingabetext"), QStringLiteral("Anzahl Headezimal-Codes"),
                                QStringLiteral("Anzahl Input-Bits"), QStringLiteral("Anzahl 6-Bit Gruppen"),
                                QStringLiteral("Anzahl Padding-Bits")};
    const int labelWidths[] = {150, 150, 120, 150, 130};
    QList<StatusBar::Panel> panels;
    for (int index = 0; index < labels.size(); ++index) {
        panels.append({labels[index], labelWidths[index], QString()});
        panels.append({QStringLiteral("???"), 50, labels[index]});
    }
    ui->BASE64StatusBar->SetPanels(panels);
}

void TForm1::ConnectHandlers()
{
    const auto bind = [this](QAbstractButton* button, void (TForm1::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] {
            const OverrideCursor busy(Qt::WaitCursor); // long texts take a while
            RunGuarded([this, handler] { (this->*handler)(); });
        });
    };
    bind(ui->UTFBtn, &TForm1::UTFBtnClick);
    bind(ui->SeperateBtn, &TForm1::SeperateBtnClick);
    bind(ui->RetryBtn, &TForm1::RetryBtnClick);
    bind(ui->BASE64Btn, &TForm1::BASE64BtnClick);
    bind(ui->DelTextBtn, &TForm1::DelTextBtnClick);
}
