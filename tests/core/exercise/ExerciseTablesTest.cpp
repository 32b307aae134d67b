// SPDX-License-Identifier: GPL-3.0-or-later
// The tables beside a task, against Qt: the alphabet as Qt's Base64 writes
// each value, and every character's hex codes as Qt's encoders make them,
// for every task's word in both character sets.
#include "ExerciseTables.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(ExerciseTables, TheAlphabetIsEveryValueWithItsCharacter)
{
    const ExerciseTable alphabet = TablesFor(ExerciseTaskNumbered(1, Direction::Encode, Charset::Windows1252)).alphabet;

    EXPECT_EQ(alphabet.caption, "Das Base64-Alphabet");
    EXPECT_EQ(alphabet.columns, (std::vector<std::string>{"Zeichen", "Wert"}));
    Rows expected;
    for (int value = 0; value < 64; ++value) {
        // A byte whose six high bits are the value: Qt's Base64 of it starts with the value's character.
        const QByteArray code = QByteArray(1, static_cast<char>(value << 2)).toBase64();
        expected.push_back({std::string(1, code[0]), std::to_string(value)});
    }
    EXPECT_EQ(alphabet.rows, expected);
}

std::string HexCodes(const QString& character, Charset charset)
{
    QStringEncoder encoder(charset == Charset::Utf8 ? "UTF-8" : "windows-1252");
    const QByteArray bytes = encoder.encode(character);
    return bytes.toHex(' ').toUpper().toStdString();
}

// The printable ASCII characters, the blank by its name, then the word's other characters once each.
Rows CodeRowsOf(const QString& word, Charset charset)
{
    Rows rows;
    for (char16_t character = u' '; character <= u'~'; ++character) {
        const QString shown = character == u' ' ? QStringLiteral("Leerzeichen") : QString(QChar(character));
        rows.push_back({shown.toStdString(), HexCodes(QString(QChar(character)), charset)});
    }
    QString others;
    for (const QChar character : word) {
        if (character.unicode() > u'~' && !others.contains(character))
            others += character;
    }
    for (const QChar character : others)
        rows.push_back({QString(character).toStdString(), HexCodes(character, charset)});
    return rows;
}

class CodeTable : public testing::TestWithParam<Charset> { };

TEST_P(CodeTable, HoldsThePrintableAsciiAndTheOtherCharactersOfTheWord)
{
    const Charset charset = GetParam();
    for (const Direction direction : {Direction::Encode, Direction::Decode}) {
        for (int number = 1; number <= ExerciseTaskCount(); ++number) {
            const ExerciseTask task = ExerciseTaskNumbered(number, direction, charset);
            const ExerciseTable codes = TablesFor(task).codes;

            ASSERT_EQ(codes.caption, charset == Charset::Utf8 ? "Hex-Codes in UTF-8" : "Hex-Codes in Windows-1252");
            ASSERT_EQ(codes.columns, (std::vector<std::string>{"Zeichen", "Hex-Codes"}));
            ASSERT_EQ(codes.rows, CodeRowsOf(QString::fromStdString(task.word), charset)) << task.word;
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Exercise, CodeTable, testing::Values(Charset::Windows1252, Charset::Utf8),
                         [](const testing::TestParamInfo<Charset>& info) {
                             return info.param == Charset::Utf8 ? "Utf8" : "Windows1252";
                         });
// clang-format on

TEST(ExerciseTables, TheWordsOwnCharactersComeAfterTheAscii)
{
    for (int number = 1; number <= ExerciseTaskCount(); ++number) {
        const ExerciseTask task = ExerciseTaskNumbered(number, Direction::Encode, Charset::Utf8);
        if (task.word != "Füße")
            continue;
        const Rows rows = TablesFor(task).codes.rows;
        ASSERT_EQ(rows.size(), 95u + 2u);
        EXPECT_EQ(rows[95], (std::vector<std::string>{"ü", "C3 BC"}));
        EXPECT_EQ(rows[96], (std::vector<std::string>{"ß", "C3 9F"}));
        return;
    }
    FAIL() << "no task of Füße";
}

} // namespace
