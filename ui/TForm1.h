#pragma once

#include "platform/Form.h"

#include <memory>
#include <string>

class Memo;
struct WorkingState;

namespace Ui {
class TForm1;
}

// The one window. Its five click handlers hand results to one another only
// through the working state and the controls: their texts, the caption of
// SeperateBtn (the toggle's state) and which buttons are enabled (which
// stage may run next).
class TForm1 : public TForm {
    Q_OBJECT

public:
    explicit TForm1(WorkingState& state, QWidget* parent = nullptr);
    ~TForm1() override;

    void UTFBtnClick();
    void SeperateBtnClick();
    void RetryBtnClick();
    void BASE64BtnClick();
    void DelTextBtnClick();

private:
    void SetUpStatusBar();
    void ConvertInput(const std::string& input);
    // One half of a toggle press: the grouped form of text if the caption reads
    // groupingCaption, else the block form.
    void ShowToggleHalf(Memo& memo, const std::string& text, unsigned period, const QString& groupingCaption);
    void ConnectHandlers();

    std::unique_ptr<Ui::TForm1> ui;
    WorkingState& state;
};
