// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"

#include <QWidget>

#include <functional>
#include <vector>

class QButtonGroup;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class LayoutWindowScaler;
class WindowZoom;

// "Übungen": a window of its own beside the main window, where the learner
// does one task by hand, stage by stage, encoding a word or decoding a
// Base64 code, and is told after each stage whether it is right and, if
// not, which slip it looks like. Enter in a field checks that field; Esc
// closes the window; Ctrl+P makes a class set of different tasks as a PDF.
// It reads its controls, asks the core and writes its controls.
class ExerciseWindow : public QWidget {
    Q_OBJECT

public:
    // openHandbook shows the handbook at a section's anchor (Shift+F1's links).
    explicit ExerciseWindow(std::function<void(const QString& anchor)> openHandbook, QWidget* parent = nullptr);
    ~ExerciseWindow() override;

    void ShowWindow();
    void ShowTask(int number);
    const ExerciseTask& Task() const { return task_; }
    Direction CurrentDirection() const;
    QLineEdit* Field(Stage stage) const;

    void Check(Stage stage);
    void ShowNextSolution();
    void NextTask();
    // Alt+R: a screen reader says the last feedback again, or the task.
    void RepeatFeedback();
    void MakeClassSet();
    WindowZoom& Zoom() { return *zoom_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct StageField {
        Stage stage;
        QLabel* label;
        QLineEdit* edit;
        bool solved = false;
        int wrongTries = 0;
    };

    QWidget* MakeChoices();
    QWidget* MakeButtons();
    void ChangeTask(int number);
    void BuildFields();
    Charset CurrentCharset() const;
    const StageField* FieldOf(Stage stage) const;
    StageField* FieldOf(Stage stage);
    StageField* FirstUnsolved();
    void MarkSolved(StageField& field);
    enum class Tone { Neutral, Right, Wrong };
    void Tell(const QString& feedback, QWidget* about, Tone tone = Tone::Neutral);
    void ShowSolvedCount();
    void SetFonts();

    QButtonGroup* directions_;
    QButtonGroup* charsets_;
    QSpinBox* number_;
    QLabel* sentence_;
    QFormLayout* fields_;
    QLabel* feedback_;
    QLabel* solvedCount_;
    std::vector<StageField> stages_;
    QLineEdit* lastField_ = nullptr; // where the learner last was, which "Prüfen" checks
    QMetaObject::Connection focusTracking_;
    ExerciseTask task_;
    int solvedByLearner_ = 0;
    LayoutWindowScaler* scaler_ = nullptr;
    WindowZoom* zoom_;
};
