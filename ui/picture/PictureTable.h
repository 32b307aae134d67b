// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

struct PictureRowCells;
struct PictureView;

// The block picture drawn as a table: a row per stage, a column per bit of
// the block, the cells of eight and of six spanning their columns, the
// brackets drawn as brackets, each byte's bits in its own colour, the padding
// bits grey and the "=" marks framed. A screen reader reads it as the table
// it is, each cell by its words; the arrow keys walk it. Its sizes follow its
// font, so that it zooms with the window.
class PictureTable : public QTableWidget {
    Q_OBJECT

public:
    explicit PictureTable(QWidget* parent = nullptr);

    void Show(const PictureView& view);
    // Has a screen reader read the table as when the focus arrives: its name
    // (the heading) and its description (the note). A reader on one of its
    // cells hears nothing said about the table itself.
    void ReadAsArrived();
    // The width of a bit's column, in pixels.
    int BitColumnWidth() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetSpans();
    void SpanAsCells(const PictureRowCells& row);
    void FitToFont();
};
