// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParagraphText.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

// Characters read from the document at a time.
constexpr int kStretch = 1024;

} // namespace

ParagraphText::ParagraphText(QString text)
    : length_(static_cast<int>(text.size()))
    , tailored_(HasTailoredScript(text))
    , stretch_(std::move(text))
{
}

ParagraphText::ParagraphText(const QTextBlock& block, bool tailored)
    : document_(block.document())
    , position_(block.position())
    , length_(block.length() - 1)
    , tailored_(tailored)
{
}

bool ParagraphText::HasTailoredScript(QStringView text)
{
    for (const QChar c : text) {
        // Below U+0900 no script has rules of its own; a surrogate may stand for anything.
        if (c.unicode() < 0x0900)
            continue;
        if (c.isSurrogate())
            return true;
        const QChar::Script script = c.script();
        if (script >= QChar::Script_Devanagari && script <= QChar::Script_Khmer)
            return true;
    }
    return false;
}

QChar ParagraphText::At(int offset) const
{
    if (offset < stretchStart_ || offset >= stretchStart_ + stretch_.size())
        Load(offset);
    return stretch_.at(offset - stretchStart_);
}

QString ParagraphText::Mid(int from, int to) const
{
    from = std::clamp(from, 0, length_);
    to = std::clamp(to, from, length_);
    if (!document_)
        return stretch_.mid(from, to - from);
    QString text(to - from, Qt::Uninitialized);
    for (int offset = from; offset < to; ++offset)
        text[offset - from] = At(offset);
    return text;
}

void ParagraphText::Load(int offset) const
{
    // A stretch around offset, so that reading backwards is as quick as forwards.
    stretchStart_ = std::max(0, offset - kStretch / 2);
    const int end = std::min(length_, stretchStart_ + kStretch);
    stretch_.resize(end - stretchStart_);
    for (int at = stretchStart_; at < end; ++at)
        stretch_[at - stretchStart_] = document_->characterAt(position_ + at);
}
