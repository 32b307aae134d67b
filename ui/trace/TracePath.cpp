// SPDX-License-Identifier: GPL-3.0-or-later
#include "TracePath.h"

#include "CharacterNames.h"
#include "Windows1252.h"
#include "WorkingState.h"

#include <QStringList>

#include <charconv>

namespace {

// Lists longer than this are cut.
constexpr std::uint64_t kListedItems = 8;

// Relies on HexString holding kHexCodeDigits digits per byte with no separators, so a byte's
// digits start at kHexCodeDigits times its index. The digits 4D, for example, give 77, the
// character M. The index is not checked here; it must lie below the number of converted bytes.
char ByteAt(const WorkingState& state, std::uint64_t index)
{
    const char* digits = state.HexString.data() + kHexCodeDigits * index;
    unsigned value = 0;
    std::from_chars(digits, digits + kHexCodeDigits, value, 16);
    return static_cast<char>(value);
}

// Turns a half-open range counted from 0 into an inclusive one counted from 1: only begin needs
// the + 1, as end already is the last number. From 3 to 6 reads 4–6, from 3 to 4 just 4. Expects
// at least one item.
QString Range(const char* one, const char* many, std::uint64_t begin, std::uint64_t end)
{
    if (end - begin == 1)
        return QStringLiteral("%1 %2").arg(QString::fromUtf8(one)).arg(begin + 1);
    return QStringLiteral("%1 %2–%3").arg(QString::fromUtf8(many)).arg(begin + 1).arg(end);
}

// Up to kListedItems items, then how many there are.
template <typename ItemText>
QString List(std::uint64_t begin, std::uint64_t end, const QString& separator, ItemText itemText)
{
    QStringList items;
    for (std::uint64_t index = begin; index < std::min(end, begin + kListedItems); ++index)
        items << itemText(index);
    QString list = items.join(separator);
    // The number in brackets counts the whole range, not the rest: of 20 items eight are listed,
    // then "… (20 insgesamt)".
    if (end - begin > kListedItems)
        list += QStringLiteral("%1… (%2 insgesamt)").arg(separator).arg(end - begin);
    return list;
}

QString Characters(const WorkingState& state, ItemRange bytes)
{
    const QString range = Range("Zeichen", "Zeichen", bytes.begin, bytes.end) + u' ';
    // Only a range of exactly these two bytes is named as a line break. Within a longer range CR
    // and LF each show as an arrow.
    const bool lineBreak = bytes.end - bytes.begin == 2 && ByteAt(state, bytes.begin) == '\r'
        && ByteAt(state, bytes.begin + 1) == '\n';
    if (lineBreak)
        return range + QStringLiteral("Zeilenumbruch (CR LF)");
    if (bytes.end - bytes.begin == 1)
        return range + CharacterName(ByteAt(state, bytes.begin));
    return range + QStringLiteral("„%1“").arg(List(bytes.begin, bytes.end, QString(), [&state](std::uint64_t at) {
        const char byte = ByteAt(state, at);
        return byte == '\r' || byte == '\n' ? QStringLiteral("↵") : FromWindows1252(std::string_view(&byte, 1));
    }));
}

QString Bytes(const WorkingState& state, ItemRange bytes)
{
    const QString hex = List(bytes.begin, bytes.end, QStringLiteral(" "), [&state](std::uint64_t at) {
        return QString::fromLatin1(state.HexString.substr(kHexCodeDigits * at, kHexCodeDigits));
    });
    const QString bits = List(bytes.begin, bytes.end, QStringLiteral(" "), [&state](std::uint64_t at) {
        return QString::fromLatin1(state.BitString.substr(kByteBits * at, kByteBits));
    });
    // One arg() call fills all three places at once. Chained calls would also replace a "%2" that
    // stands in the quoted text itself.
    return QStringLiteral("%1 = Hex %2 = Bits %3").arg(Characters(state, bytes), hex, bits);
}

QString SixBitGroups(const WorkingState& state, const TraceRun& run, ItemRange groups)
{
    QString step = Range("6-Bit-Gruppe", "6-Bit-Gruppen", groups.begin, groups.end)
        + QStringLiteral(" (%1").arg(List(groups.begin, groups.end, QStringLiteral(", "), [&state](std::uint64_t at) {
              return QString::fromLatin1(state.BitString.substr(kSixBitGroupBits * at, kSixBitGroupBits));
          }));
    // Padding bits fill up the last group only, so they are mentioned just when the range reaches
    // it. One byte has 8 bits and needs two groups, 12 bits, which leaves 4 padding bits.
    if (groups.end == run.Groups() && run.paddingBits > 0)
        step += QStringLiteral(", darin %1 Padding-Bits").arg(run.paddingBits);
    return step + u')';
}

// A group's index is also the index of its character in Base64String, since each group yields one
// character. The "=" marks follow after those and have no group, so they are added from run.marks:
// for M, encoded as TQ==, that is two.
QString Base64Characters(const WorkingState& state, const TraceRun& run, ItemRange groups, bool padding)
{
    QString code = QStringLiteral("Base64 %1").arg(List(groups.begin, groups.end, QStringLiteral(", "),
                                                        [&state](std::uint64_t at) {
        return QStringLiteral("„%1“").arg(QChar::fromLatin1(state.Base64String[at]));
    }));
    if (padding && run.marks > 0)
        code += QStringLiteral(", Padding-Zeichen „%1“").arg(QString(static_cast<qsizetype>(run.marks), u'='));
    return code;
}

} // namespace

// Builds the path from left to right and joins the stages with arrows. The Base64 part hangs on
// the groups: while these are not shown, it is left out even if shown.base64 is set.
QString DescribeTrace(const WorkingState& state, const TraceRun& run, const BitRange& bits, ShownStages shown)
{
    QStringList path;
    const ItemRange bytes = TracedBytes(run, bits);
    const bool padding = TracesPadding(run, bits);
    // Padding starts the path only when the trace touches no byte at all. If it touches both, the
    // byte comes first and the padding is named with the last group. BitString goes on after the
    // last byte's bits with the padding, so for one byte this is the text from bit 8 on.
    if (!bytes.empty())
        path << Bytes(state, bytes);
    else if (padding)
        path << QStringLiteral("Padding-Bits %1").arg(QString::fromLatin1(state.BitString.substr(kByteBits * run.bytes)));
    if (shown.sixBitGroups) {
        const ItemRange groups = TracedGroups(bits);
        path << SixBitGroups(state, run, groups);
        if (shown.base64)
            path << Base64Characters(state, run, groups, padding);
    }
    return path.join(QStringLiteral(" → "));
}
