// SPDX-License-Identifier: GPL-3.0-or-later
#include "Handbook.h"

#include "HandbookText.h"

#include "Announce.h"
#include "LayoutWindowScaler.h"
#include "WindowZoom.h"

#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWhatsThisClickedEvent>

namespace {

QString HandbookMarkdown()
{
    QFile file(QStringLiteral(":/handbuch.md"));
    file.open(QIODevice::ReadOnly);
    return QString::fromStdString(HandbookFor(file.readAll().toStdString(), Shell::Window));
}

class WhatsThisLinks : public QObject {
public:
    WhatsThisLinks(std::function<void(const QString&)> open, QObject* parent)
        : QObject(parent)
        , open_(std::move(open))
    {
    }

protected:
    // Takes only the click on a link in a what's-this text and answers true so that it goes no
    // further; everything else passes. A link „#üben“ calls open_ with „üben“.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::WhatsThisClicked)
            return false;
        open_(QUrl(static_cast<QWhatsThisClickedEvent*>(event)->href()).fragment());
        return true;
    }

private:
    std::function<void(const QString&)> open_;
};

} // namespace

void OpenWhatsThisLinks(QWidget& window, std::function<void(const QString& anchor)> open)
{
    auto* links = new WhatsThisLinks(std::move(open), &window);
    // Reaches the controls the window has at this moment that already carry a text, so call it
    // once they are set up. The filter object belongs to the window and goes with it.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->whatsThis().isEmpty())
            control->installEventFilter(links);
    }
}

QString HeadingAnchor(const QString& heading)
{
    // Passes a std::string and so picks the other overload; with the QString it would call itself
    // without end. The headings' names and the search in ShowSection both come through here, so
    // they match.
    return QString::fromStdString(::HeadingAnchor(heading.toStdString()));
}

Handbook::Handbook(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , browser_(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Handbuch – Base64-Werkstatt"));
    setObjectName(QStringLiteral("Handbook"));
    browser_->setObjectName(QStringLiteral("HandbookText"));
    browser_->setAccessibleName(QStringLiteral("Handbuch"));
    browser_->setOpenLinks(false); // links inside lead to headings, which this window finds itself
    // A caret to read by, line by line, as a screen reader does.
    browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    browser_->setMarkdown(HandbookMarkdown());
    // Only after setMarkdown, which replaces the document's contents and with them any names set
    // before.
    NameHeadings();
    connect(browser_, &QTextBrowser::anchorClicked, this, &Handbook::FollowLink);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 640);
    zoom_ = new WindowZoom(this, QStringLiteral("Handbuch"), *new LayoutWindowScaler(this));
}

QList<QTextBlock> Handbook::Headings() const
{
    QList<QTextBlock> headings;
    for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
        // Ordinary paragraphs have level 0.
        if (block.blockFormat().headingLevel() > 0)
            headings << block;
    }
    return headings;
}

// Markdown gives headings no names; each gets the anchor its links use.
void Handbook::NameHeadings()
{
    for (const QTextBlock& block : Headings()) {
        QTextCursor cursor(block);
        // Selects the heading's text from its start, since the format is merged into the
        // selection; merging adds the anchor and keeps the heading's look.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat named;
        named.setAnchor(true);
        named.setAnchorNames({HeadingAnchor(block.text())});
        cursor.mergeCharFormat(named);
    }
}

QStringList Handbook::Anchors() const
{
    QStringList anchors;
    for (const QTextBlock& block : Headings())
        anchors << HeadingAnchor(block.text());
    return anchors;
}

void Handbook::FollowLink(const QUrl& link)
{
    // „#üben“ has neither scheme nor path and stays in this window; any other link goes to the
    // system's handler.
    if (link.scheme().isEmpty() && link.path().isEmpty())
        ShowSection(link.fragment());
    else
        QDesktopServices::openUrl(link);
}

void Handbook::ShowSection(const QString& anchor)
{
    show();
    raise();
    activateWindow();
    // The caret goes to the section too, where a screen reader and the keys go on from.
    QTextBlock target = browser_->document()->begin();
    // An empty or unknown anchor leaves the caret at the document's first block.
    for (const QTextBlock& heading : Headings()) {
        if (!anchor.isEmpty() && HeadingAnchor(heading.text()) == anchor)
            target = heading;
    }
    // Scrolling has to follow: setting the cursor scrolls only until the caret is in sight, while
    // scrollToAnchor then brings the heading to the top.
    browser_->setTextCursor(QTextCursor(target));
    if (anchor.isEmpty())
        browser_->verticalScrollBar()->setValue(0);
    else
        browser_->scrollToAnchor(anchor);
    browser_->setFocus();
    // A screen reader names the text box only; the line the caret is on follows.
    Announce(browser_, target.text());
}

void Handbook::keyPressEvent(QKeyEvent* event)
{
    // The text browser has the focus; a key press it does not accept comes up to this window as
    // its parent.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
