// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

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
    // The width of a bit's column, in pixels.
    int BitColumnWidth() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetSpans();
    void FitToFont();
};
