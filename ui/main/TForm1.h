// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TForm.h"

#include "InputText.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class WorkshopSession;
struct WorkshopOutcome;
struct WorkshopView;
class ExerciseWindow;
class BlockPictureWindow;
class PlacedWindowScaler;
class WindowZoom;
class Handbook;
class Memo;
class QString;
class TraceOverlay;
enum class Stage;

namespace Ui {
class TForm1;
}

// The one window, described in TForm1.ui, showing the workshop's session:
// each of its five click handlers reads its controls, calls the session and
// shows what the session then holds (the boxes, counters, captions and which
// buttons are enabled), a notice it asks for and what a screen reader hears.
class TForm1 : public TForm {
    Q_OBJECT

public:
    explicit TForm1(WorkshopSession& session, QWidget* parent = nullptr);
    ~TForm1() override;

    void UTFBtnClick();        // the conversion
    void SeperateBtnClick();   // the separator toggle ("Seperate": the control's name as always spelled, on purpose)
    void RetryBtnClick();      // the reset
    void BASE64BtnClick();     // the Base64 stage
    void DelTextBtnClick();    // the clearing of the input
    void WorksheetRequested(); // Ctrl+P: the worksheet of the input, printed or as a PDF file

    // The handbook's and the exercises' windows, made the first time they are asked for.
    Handbook& HandbookWindow();
    ExerciseWindow& ExercisesWindow();
    // "Blockbild" and F9: one block of three bytes as a picture, following the trace.
    BlockPictureWindow& PictureWindow();
    // Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl+wheel: the whole window in steps.
    WindowZoom& Zoom() { return *zoom; }
    // F11: full screen at the largest step that fits, and back.
    void ToggleFullScreen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetUpStatusBar();
    void KeepInView(QWidget* control);
    void ConnectHandlers();
    void ConnectHelp();
    // „Zeichensatz“: Windows-1252 unless UTF-8 is chosen.
    Charset ChosenCharset() const;
    // The input box's text as bytes of that set, every line break CR LF, or the first character without a byte.
    InputBytes ReadInput() const;
    // A handler's outcome: what shows while a notice is open, the notice, then the session's view.
    void Present(const WorkshopOutcome& outcome);
    void Show(const WorkshopView& view);
    Memo& BoxMemo(Stage box) const;

    std::unique_ptr<Ui::TForm1> ui;
    WorkshopSession& session;
    std::array<std::uint64_t, 5> shownVersions{}; // of each box's text, as last shown
    TraceOverlay* trace;                          // follows the caret's items through every box
    QString spokenResult;                         // what a screen reader says once the handler is done
    std::optional<Stage> focusAfter;              // where the focus goes if the pressed button was disabled
    Handbook* handbook = nullptr;                 // F1; a window of its own
    ExerciseWindow* exercises = nullptr;          // F2; a window of its own
    BlockPictureWindow* picture = nullptr;        // F9; a window of its own
    PlacedWindowScaler* scaler;
    WindowZoom* zoom;
    QMetaObject::Connection followFocus; // keeps the focused control in view; ended before the controls go
    struct Restore {
        int percent;
        QRect geometry;
    };
    std::optional<Restore> beforeFullScreen;
};
