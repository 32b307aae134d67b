// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TForm.h"

#include <QRect>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct WorkingState;
class ExerciseWindow;
class PlacedWindowScaler;
class WindowZoom;
class Handbook;
class Memo;
class QString;
class TraceOverlay;
enum class TextForm;
enum class ValuePanel;

namespace Ui {
class TForm1;
}

// The one window, described in TForm1.ui. Its five click handlers, all in
// TForm1.cpp, hand results to one another only through the working state
// and the controls: their texts, the caption of SeperateBtn (the toggle's
// state) and which buttons are enabled (which stage may run next). Each
// reads its controls, calls the core's step functions and writes its controls.
class TForm1 : public TForm {
    Q_OBJECT

public:
    explicit TForm1(WorkingState& state, QWidget* parent = nullptr);
    ~TForm1() override;

    void UTFBtnClick();      // the conversion
    void SeperateBtnClick(); // the separator toggle ("Seperate": the control's name as always spelled, on purpose)
    void RetryBtnClick();    // the reset
    void BASE64BtnClick();   // the Base64 stage
    void DelTextBtnClick();  // the clearing of the input
    void WorksheetRequested(); // Ctrl+P: the worksheet of the input, printed or as a PDF file

    // The handbook's and the exercises' windows, made the first time they are asked for.
    Handbook& HandbookWindow();
    ExerciseWindow& ExercisesWindow();
    // Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl+wheel: the whole window in steps.
    WindowZoom& Zoom() { return *zoom; }
    // F11: full screen at the largest step that fits, and back.
    void ToggleFullScreen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetUpStatusBar();
    void ConnectHandlers();
    void ConnectHelp();
    void SetPanel(ValuePanel panel, const QString& text);
    // The input box's text as Windows-1252 bytes, every line break CR LF; a
    // character without a byte is refused with a notice.
    std::optional<std::string> ReadInput();
    // Refuses a stage with a notice when the memory would not hold what it shows.
    bool RefusedForMemory(std::uint64_t shownCharacters);
    void ConvertInput(const std::string& input);
    // One half of a toggle press: the grouped form of a text if the caption
    // reads groupingCaption, else its block form.
    void ShowToggleHalf(Memo& memo, std::string (*textIn)(WorkingState&, TextForm), const QString& groupingCaption);
    void ShowText(Memo& memo, const std::string& text, TextForm form);

    std::unique_ptr<Ui::TForm1> ui;
    WorkingState& state;
    TraceOverlay* trace; // follows the caret's items through every box
    QString spokenResult; // what a screen reader says once the handler is done
    Handbook* handbook = nullptr; // F1; a window of its own
    ExerciseWindow* exercises = nullptr; // F2; a window of its own
    PlacedWindowScaler* scaler;
    WindowZoom* zoom;
    struct Restore {
        int percent;
        QRect geometry;
    };
    std::optional<Restore> beforeFullScreen;
};
