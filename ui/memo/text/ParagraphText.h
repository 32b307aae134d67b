// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <algorithm>
#include <optional>

#include <vector>

class QTextBlock;
class QTextDocument;

// The document's characters from from to to, a paragraph's end as U+2029.
QString DocumentText(const QTextDocument& document, int from, int to);

// The characters of one paragraph, without its line break: the whole text
// when it is at hand, or read from the document a stretch at a time, so that
// a question about a few characters of a long paragraph never copies it all.
//
// Qt treats text of some scripts (Thai, Khmer, the Indic scripts, ...) by
// rules of their own over whole runs of the script, which the digits,
// blanks and punctuation after such a letter join: in a paragraph that holds
// such a letter, no boundary can be found from a stretch alone.
class ParagraphText {
public:
    explicit ParagraphText(QString text);
    // The length characters of whole from from on, sharing whole rather than copying it.
    ParagraphText(QString whole, int from, int length);
    // tailored: whether the paragraph holds such a letter, if known.
    ParagraphText(const QTextBlock& block, std::optional<bool> tailored);

    // Whether a letter of a script that Qt treats by rules of its own occurs in text.
    static bool HasTailoredScript(QStringView text);

    int Length() const { return length_; }
    bool Tailored() const;
    // Where Qt's rules let a line break, for the whole paragraph: worked out
    // once, for paragraphs whose breaks no stretch alone can tell.
    const std::vector<bool>& WholeParagraphLineBreaks() const;
    // offset from 0 to Length() - 1
    QChar At(int offset) const
    {
        if (offset < stretchStart_ || offset >= stretchStart_ + stretch_.size())
            ReadStretchAround(offset);
        return stretch_.at(offset - stretchStart_);
    }
    // The characters from from to to, clamped to the paragraph.
    QString Mid(int from, int to) const;
    // Calls visit(characters, offset of the first) on the characters from
    // from to to, clamped, a stretch at a time (the whole of a text at hand)
    // as long as it returns true; whether it always did. visit may read the
    // paragraph too.
    template <typename Visit> bool EveryStretch(int from, int to, Visit visit) const;

private:
    void ReadStretchAround(int offset) const;

    const QTextDocument* document_ = nullptr;
    int position_ = 0; // of the paragraph in the document
    int length_ = 0;
    mutable std::optional<bool> tailored_;
    mutable QString stretch_;
    mutable std::vector<bool> lineBreaks_;
    mutable int stretchStart_ = 0; // of stretch_ in the paragraph: negative where stretch_ begins before it
};

template <typename Visit> bool ParagraphText::EveryStretch(int from, int to, Visit visit) const
{
    from = std::max(from, 0);
    to = std::min(to, length_);
    while (from < to) {
        if (from < stretchStart_ || from >= stretchStart_ + stretch_.size())
            ReadStretchAround(from);
        // Held, so that the characters outlive a stretch that visit reads anew.
        const QString stretch = stretch_;
        const int end = static_cast<int>(std::min<qsizetype>(to, stretchStart_ + stretch.size()));
        if (!visit(QStringView(stretch).mid(from - stretchStart_, end - from), from))
            return false;
        from = end;
    }
    return true;
}
