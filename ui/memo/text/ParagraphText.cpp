// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParagraphText.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>

namespace {

// Characters read from the document at a time.
constexpr int kStretch = 1024;
// Longer stretches are cut from the whole text.
constexpr int kLongStretch = 4096;

} // namespace

QString DocumentText(const QTextDocument& document, int from, int to)
{
    // Not through a text cursor: placing one works out its x from the
    // paragraph's layout, which for a paragraph of millions of characters
    // doubles the time and memory of showing a text. Short stretches
    // character by character; long ones from the whole text, which the
    // document gives at once.
    if (to - from > kLongStretch)
        return document.toRawText().mid(from, to - from);
    QString text(to - from, Qt::Uninitialized);
    for (int position = from; position < to; ++position)
        text[position - from] = document.characterAt(position);
    return text;
}

ParagraphText::ParagraphText(QString text)
    : length_(static_cast<int>(text.size()))
    , stretch_(std::move(text))
{
}

ParagraphText::ParagraphText(QString whole, int from, int length)
    : length_(length)
    , stretch_(std::move(whole))
    , stretchStart_(-from)
{
}

ParagraphText::ParagraphText(const QTextBlock& block, std::optional<bool> tailored)
    : document_(block.document())
    , position_(block.position())
    , length_(block.length() - 1)
    , tailored_(tailored)
{
}

bool ParagraphText::Tailored() const
{
    if (!tailored_)
        tailored_ = HasTailoredScript(document_ ? Mid(0, length_) : QStringView(stretch_).mid(-stretchStart_, length_));
    return *tailored_;
}

namespace {

// Whether a character lies where the scripts with rules of their own lie,
// between U+0900 and U+1800.
bool InTailoredRange(char16_t c)
{
    return static_cast<char16_t>(c - 0x0900) < 0x0F00;
}

// Whether any of the 64 characters from c on lies in that range; of a fixed
// length, so that the compiler turns it into vector instructions.
bool AnyInTailoredRange(const char16_t* c)
{
    unsigned short any = 0; // not a bool, which the compiler would not vectorize
    for (int index = 0; index < 64; ++index)
        any |= static_cast<unsigned short>(InTailoredRange(c[index]));
    return any != 0;
}

} // namespace

bool ParagraphText::HasTailoredScript(QStringView text)
{
    const char16_t* characters = text.utf16();
    const qsizetype length = text.size();
    for (qsizetype from = 0; from < length; from += 64) {
        if (from + 64 <= length && !AnyInTailoredRange(characters + from))
            continue;
        for (qsizetype at = from; at < std::min(length, from + 64); ++at) {
            if (!InTailoredRange(characters[at]))
                continue;
            const QChar::Script script = QChar::script(characters[at]);
            if (script >= QChar::Script_Devanagari && script <= QChar::Script_Khmer)
                return true;
        }
    }
    return false;
}

const std::vector<bool>& ParagraphText::WholeParagraphLineBreaks() const
{
    if (lineBreaks_.empty()) {
        const QString text = Mid(0, length_);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
        lineBreaks_.resize(static_cast<std::size_t>(length_) + 1);
        for (int at = 0; at <= length_; ++at) {
            finder.setPosition(at);
            lineBreaks_[static_cast<std::size_t>(at)] = finder.isAtBoundary();
        }
    }
    return lineBreaks_;
}

QString ParagraphText::Mid(int from, int to) const
{
    from = std::clamp(from, 0, length_);
    to = std::clamp(to, from, length_);
    if (!document_)
        return stretch_.mid(from - stretchStart_, to - from);
    // A few characters, as a row's line breaks need them, from the stretch at hand.
    if (to - from <= kStretch / 2) {
        if (from < stretchStart_ || to > stretchStart_ + stretch_.size())
            ReadStretchAround(from);
        return stretch_.mid(from - stretchStart_, to - from);
    }
    return DocumentText(*document_, position_ + from, position_ + to);
}

void ParagraphText::ReadStretchAround(int offset) const
{
    // A stretch around offset, so that reading backwards is as quick as forwards.
    stretchStart_ = std::max(0, offset - kStretch / 2);
    const int end = std::min(length_, stretchStart_ + kStretch);
    stretch_ = DocumentText(*document_, position_ + stretchStart_, position_ + end);
}
