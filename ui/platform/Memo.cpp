#include "Memo.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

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
    QString text = document()->toRawText();
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    text.replace(lineBreaks, kLineBreak);
    return text;
}

void Memo::SetText(const QString& text)
{
    // Word wrapping is quadratic on a long text without blanks; cutting anywhere
    // is linear. Texts with blanks keep their groups whole.
    setWordWrapMode(text.contains(u' ') ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                        : QTextOption::WrapAnywhere);
    QString plain = text;
    plain.replace(kLineBreak, QStringLiteral("\n"));
    setPlainText(plain);
}

void Memo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
