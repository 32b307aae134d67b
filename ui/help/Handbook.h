// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QTextBlock;
class QTextBrowser;
class WindowZoom;

// The handbook: a window of its own beside the main window, showing the
// German handbook (one Markdown file) with its headings as link targets. Esc
// closes it; a screen reader and the keyboard read it as any text browser.
class Handbook : public QWidget {
    Q_OBJECT

public:
    explicit Handbook(QWidget* parent = nullptr);

    // Shows the window at a section: the anchor of its heading, or the start.
    void ShowSection(const QString& anchor = QString());
    // The anchors of the headings, each the heading's text in lower case, blanks as '-', punctuation dropped.
    QStringList Anchors() const;
    QTextBrowser* Browser() const { return browser_; }
    WindowZoom& Zoom() { return *zoom_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<QTextBlock> Headings() const;
    void NameHeadings();
    void FollowLink(const QUrl& link);

    QTextBrowser* browser_;
    WindowZoom* zoom_;
};

// The anchor of a heading's text.
QString HeadingAnchor(const QString& heading);

// Follows the links of the "What's this?" texts (Shift+F1) of window's
// controls: open gets the anchor of the handbook's section.
void OpenWhatsThisLinks(QWidget& window, std::function<void(const QString& anchor)> open);
