// SPDX-License-Identifier: GPL-3.0-or-later
#include "Memo.h"

#include "LineBreaks.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Qt's word wrapping takes time quadratic in the length of a word it has to
// cut; beyond this length the memo cuts lines anywhere, which is linear.
constexpr qsizetype kLongestWordToWrap = 2000;

// Texts of words keep them whole; a text without blanks (hex codes, bits,
// Base64) fills every line to the edge.
QTextOption::WrapMode WrapModeFor(QStringView text)
{
    qsizetype run = 0;
    bool hasBreak = false;
    for (const QChar character : text) {
        const bool breakable = character == u' ' || character == u'\t' || character == u'\n'
            || character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
        hasBreak = hasBreak || breakable;
        run = breakable ? 0 : run + 1;
        if (run > kLongestWordToWrap)
            return QTextOption::WrapAnywhere;
    }
    return hasBreak || text.isEmpty() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere;
}

} // namespace

Memo::Memo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Always on: a scroll bar that appears later makes the whole text be laid out twice.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (!writing_)
            emit TextEdited();
    });
}

QString Memo::Text() const
{
    // toPlainText() would turn a no-break space into a blank; the raw text keeps it.
    return WithCrLfLineBreaks(document()->toRawText());
}

void Memo::SetText(const QString& text)
{
    writing_ = true;
    // Grouped texts keep their groups whole; block texts are cut anywhere.
    const QTextOption::WrapMode wrap = WrapModeFor(text);
    if (wrap != wordWrapMode()) {
        clear(); // or the old text would be laid out once more in the new mode
        setWordWrapMode(wrap);
    }
    setPlainText(text.contains(kLineBreak) ? QString(text).replace(kLineBreak, QStringLiteral("\n")) : text);
    writing_ = false;
    emit TextWritten();
}

void Memo::Clear()
{
    writing_ = true;
    clear();
    writing_ = false;
    emit TextWritten();
}

void Memo::SetHighlights(const QList<QTextEdit::ExtraSelection>& highlights)
{
    setExtraSelections(highlights);
}

void Memo::ScrollIntoView(int position)
{
    // The vertical scroll bar counts lines; the caret stays where it is.
    const QTextBlock block = document()->findBlock(position);
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    if (!line.isValid())
        return;
    const int lineNumber = block.firstLineNumber() + line.lineNumber();
    const int visibleLines = std::max(1, static_cast<int>(viewport()->height() / line.height()));
    QScrollBar* bar = verticalScrollBar();
    if (lineNumber < bar->value())
        bar->setValue(lineNumber);
    else if (lineNumber >= bar->value() + visibleLines)
        bar->setValue(lineNumber - visibleLines + 1);
}

std::pair<int, int> Memo::VisiblePositions() const
{
    const QRect area = viewport()->rect();
    return {cursorForPosition(area.topLeft()).position(), cursorForPosition(area.bottomRight()).position()};
}

int Memo::PositionAt(QPoint viewportPoint) const
{
    return cursorForPosition(viewportPoint).position();
}

int Memo::Length() const
{
    return document()->characterCount() - 1;
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    // A pasted text with a very long word would freeze the box while it wraps.
    if (source->hasText() && WrapModeFor(source->text()) == QTextOption::WrapAnywhere)
        setWordWrapMode(QTextOption::WrapAnywhere);
    QPlainTextEdit::insertFromMimeData(source);
}

void Memo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
