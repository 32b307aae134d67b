#include "Memo.h"

#include "LineBreaks.h"

#include <QKeyEvent>
#include <QMimeData>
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
}

QString Memo::Text() const
{
    // toPlainText() would turn a no-break space into a blank; the raw text keeps it.
    return WithCrLfLineBreaks(document()->toRawText());
}

void Memo::SetText(const QString& text)
{
    // Grouped texts keep their groups whole; block texts are cut anywhere.
    const QTextOption::WrapMode wrap = WrapModeFor(text);
    if (wrap != wordWrapMode()) {
        clear(); // or the old text would be laid out once more in the new mode
        setWordWrapMode(wrap);
    }
    setPlainText(text.contains(kLineBreak) ? QString(text).replace(kLineBreak, QStringLiteral("\n")) : text);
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
