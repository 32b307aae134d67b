// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseSession.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class ExerciseTablesPanel;
class LayoutWindowScaler;
class WindowScaler;
class WindowZoom;

// "Übungen": a window of its own beside the main window, where the learner
// does one task by hand, stage by stage, encoding a word or decoding a
// Base64 code, and is told after each stage whether it is right and, if
// not, which slip it looks like. Enter in a field checks that field; Esc
// closes the window; Ctrl+P makes a class set of different tasks as a PDF.
// Beside the task the learner may open the Base64 alphabet and a code table.
// It shows the core's exercise session: each handler reads a control, calls
// the session and shows what it then holds.
class ExerciseWindow : public QWidget {
    Q_OBJECT

public:
    // openHandbook shows the handbook at a section's anchor (Shift+F1's links).
    explicit ExerciseWindow(std::function<void(const QString& anchor)> openHandbook, QWidget* parent = nullptr);
    ~ExerciseWindow() override;

    void ShowWindow();
    const ExerciseTask& Task() const { return session_.Task(); }
    Direction CurrentDirection() const;
    QLineEdit* Field(Stage stage) const;

    void Check(Stage stage);
    void ShowNextSolution();
    void NextTask();
    // Alt+R: a screen reader says the last feedback again, or the task.
    void RepeatFeedback();
    void MakeClassSet();
    // The alphabet and the code table beside the task, or not.
    void ShowTables(bool shown);
    const ExerciseTablesPanel& Tables() const { return *tables_; }
    WindowZoom& Zoom() { return *zoom_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct AnswerFieldWidgets {
        Stage stage;
        QLabel* label;
        QLineEdit* edit;
    };

    QWidget* MakeChoices();
    QWidget* MakeButtons();
    // An outcome: the view, an answer filled in, the focus, the words said.
    void Present(const ExerciseOutcome& outcome);
    void Show(const ExerciseView& view);
    void BuildFields(const ExerciseView& view);
    Charset CurrentCharset() const;
    const AnswerFieldWidgets* FieldOf(Stage stage) const;
    void SetFeedback(const QString& feedback, Tone tone);
    void SetFonts();
    // As wide as the window is at the scale, and the tables beside it where they are shown.
    void FitWidth(qreal scale);
    void HoldTheLayout();

    ExerciseSession session_;
    QButtonGroup* directions_;
    QButtonGroup* charsets_;
    QSpinBox* number_;
    QScrollArea* area_; // holds the whole window's layout
    QLabel* sentence_;
    QFormLayout* fields_;
    QLabel* feedback_;
    QLabel* solvedCount_;
    std::vector<AnswerFieldWidgets> stages_;
    std::uint64_t shownFields_ = 0; // the session's fields version they show
    QMetaObject::Connection focusTracking_;
    ExerciseTablesPanel* tables_;
    QPushButton* tablesButton_ = nullptr;
    int widthAtFullSize_ = 0; // without the tables
    LayoutWindowScaler* scaler_ = nullptr;
    std::unique_ptr<WindowScaler> zoomScaler_;
    WindowZoom* zoom_ = nullptr;
};
