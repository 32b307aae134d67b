// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTextBlock;

// The characters of one paragraph, without its line break: the whole text
// when it is at hand, or read from the document a stretch at a time, so that
// a question about a few characters of a long paragraph never copies it all.
class ParagraphText {
public:
    explicit ParagraphText(QString text);
    explicit ParagraphText(const QTextBlock& block);

    int Length() const { return length_; }
    // offset from 0 to Length() - 1
    QChar At(int offset) const;
    // The characters from from to to, clamped to the paragraph.
    QString Mid(int from, int to) const;

private:
    void Load(int offset) const;

    const class QTextDocument* document_ = nullptr;
    int position_ = 0; // of the paragraph in the document
    int length_ = 0;
    mutable QString stretch_;
    mutable int stretchStart_ = 0;
};
