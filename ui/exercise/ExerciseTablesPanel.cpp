// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseTablesPanel.h"

#include "ExerciseTables.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

// A table to look things up in: read only, a row at a time, the arrow keys
// walk it and Tab leaves it. Its columns fit their cells at any font, and it
// is as wide as they are.
class LookUpTable : public QTableWidget {
public:
    explicit LookUpTable(QWidget* parent)
        : QTableWidget(parent)
    {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setTabKeyNavigation(false);
        setWordWrap(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A bar that is there at any row count adds the same width every time, so FitToFont can
        // count it in without asking whether it shows.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        verticalHeader()->hide();
        // Fixed sections cannot be dragged, so the sizes FitToFont works out hold; setting them
        // from code still works.
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setHighlightSections(false);
        QFont font(QStringLiteral("Liberation Mono")); // „l“, „I“ and „1“ told apart
        font.setPixelSize(16);
        setFont(font);
    }

    // Row height, then column widths, then the width of the whole view, each measured with the
    // font now set. Call it again once the cells or the font change, since the width is fixed to
    // what was measured. Columns of 200 pixels in all, a scroll bar of 14 and a frame of 1 give
    // 200 + 14 + 2 * 1 = 216.
    void FitToFont()
    {
        horizontalHeader()->setFont(font());
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
        resizeColumnsToContents();
        setFixedWidth(horizontalHeader()->length() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
    }

protected:
    // A zoom or other change of the table's font lands here and measures anew. FitToFont sets the
    // header's font, not the table's, so it does not call itself by this event.
    void changeEvent(QEvent* event) override
    {
        QTableWidget::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            FitToFont();
    }
};

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

ExerciseTablesPanel::ExerciseTablesPanel(const QString& whatsThis, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ExerciseTables"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    alphabet_ = AddTable(QStringLiteral("AlphabetTable"), alphabetCaption_, whatsThis);
    codes_ = AddTable(QStringLiteral("CodeTable"), codesCaption_, whatsThis);
}

QTableWidget* ExerciseTablesPanel::Alphabet() const
{
    return alphabet_;
}

QTableWidget* ExerciseTablesPanel::Codes() const
{
    return codes_;
}

LookUpTable* ExerciseTablesPanel::AddTable(const QString& objectName, QLabel*& caption, const QString& whatsThis)
{
    auto* column = new QVBoxLayout;
    caption = new QLabel(this);
    auto* table = new LookUpTable(this);
    table->setObjectName(objectName);
    table->setWhatsThis(whatsThis);
    column->addWidget(caption);
    column->addWidget(table, 1);
    // The cast holds because the constructor installs a QHBoxLayout before its first call of
    // AddTable.
    static_cast<QHBoxLayout*>(layout())->addLayout(column);
    return table;
}

void ExerciseTablesPanel::Show(const ExerciseTables& tables)
{
    Fill(*alphabet_, *alphabetCaption_, tables.alphabet);
    Fill(*codes_, *codesCaption_, tables.codes);
}

// Each row needs at least as many cells as there are columns, as the cells are read by column
// index. Filling again is fine: the table owns its items, and setItem and setHorizontalHeaderItem
// delete those they replace.
void ExerciseTablesPanel::Fill(LookUpTable& view, QLabel& caption, const ExerciseTable& table)
{
    caption.setText(FromUtf8(table.caption));
    view.setAccessibleName(FromUtf8(table.caption));
    view.setColumnCount(static_cast<int>(table.columns.size()));
    view.setRowCount(static_cast<int>(table.rows.size()));
    for (int column = 0; column < view.columnCount(); ++column)
        view.setHorizontalHeaderItem(column, new QTableWidgetItem(FromUtf8(table.columns[column])));
    for (int row = 0; row < view.rowCount(); ++row) {
        for (int column = 0; column < view.columnCount(); ++column) {
            auto* item = new QTableWidgetItem(FromUtf8(table.rows[row][column]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            view.setItem(row, column, item);
        }
    }
    view.FitToFont();
}
