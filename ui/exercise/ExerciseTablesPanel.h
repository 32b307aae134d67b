// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class LookUpTable;
class QLabel;
class QTableWidget;
struct ExerciseTable;
struct ExerciseTables;

// Beside the task, while the learner wants them: the Base64 alphabet and the
// code table of the task's character set (the core's ExerciseTables), each
// under its caption, a table a screen reader reads as one with the caption
// as its name. Their width follows their font, so that they zoom with the
// window and never cut a column.
class ExerciseTablesPanel : public QWidget {
    Q_OBJECT

public:
    explicit ExerciseTablesPanel(const QString& whatsThis, QWidget* parent = nullptr);

    void Show(const ExerciseTables& tables);
    QTableWidget* Alphabet() const;
    QTableWidget* Codes() const;

private:
    LookUpTable* AddTable(const QString& objectName, QLabel*& caption, const QString& whatsThis);
    static void Fill(LookUpTable& view, QLabel& caption, const ExerciseTable& table);

    QLabel* alphabetCaption_ = nullptr;
    QLabel* codesCaption_ = nullptr;
    LookUpTable* alphabet_;
    LookUpTable* codes_;
};
