// SPDX-License-Identifier: GPL-3.0-or-later
// Every task's stages against implementations of their own: Qt's encoders
// for the word's bytes, coreutils base64 for its code both ways, and Qt's
// hex and Base64 for the stages between.
#include "Exercise.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// What coreutils base64 prints for input, with arguments.
std::string Coreutils(const std::string& arguments, const std::string& input)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("base64-werkstatt-exercise-" + std::to_string(::getpid()));
    std::ofstream(file, std::ios::binary) << input;
    std::string output;
    if (FILE* pipe = ::popen(("base64 " + arguments + " " + file.string()).c_str(), "r")) {
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, read);
        EXPECT_EQ(::pclose(pipe), 0) << arguments;
    }
    std::filesystem::remove(file);
    return output;
}

std::string BytesIn(const std::string& word, const char* charset)
{
    QStringEncoder encoder(charset);
    const QByteArray bytes = encoder.encode(QString::fromUtf8(word));
    EXPECT_FALSE(encoder.hasError()) << word;
    return bytes.toStdString();
}

// A stage's items from Qt: hex codes, bits, 6-bit groups, values.
std::string Grouped(const QByteArray& bytes, int bitsPerItem, bool values = false)
{
    QString bits;
    for (const char byte : bytes)
        bits += QString::number(static_cast<unsigned char>(byte), 2).rightJustified(8, u'0');
    while (bits.size() % bitsPerItem != 0)
        bits += u'0';
    QStringList items;
    for (qsizetype at = 0; at < bits.size(); at += bitsPerItem) {
        const QString item = bits.mid(at, bitsPerItem);
        items << (values ? QString::number(item.toInt(nullptr, 2)) : item);
    }
    return items.join(u' ').toStdString();
}

class EveryTask : public testing::TestWithParam<Charset> {};

TEST_P(EveryTask, HasTheStagesOfOtherImplementations)
{
    const Charset charset = GetParam();
    for (int number = 1; number <= ExerciseTaskCount(); ++number) {
        const ExerciseTask task = ExerciseTaskNumbered(number, charset);
        const std::string bytes = BytesIn(task.word, charset == Charset::Utf8 ? "UTF-8" : "windows-1252");
        ASSERT_EQ(task.bytes, bytes) << task.word;
        ASSERT_EQ(task.code, Coreutils("-w0", bytes)) << task.word;
        ASSERT_EQ(Coreutils("-d", task.code), bytes) << task.word;

        const QByteArray qtBytes = QByteArray::fromStdString(bytes);
        const std::string hex = qtBytes.toHex(' ').toUpper().toStdString();
        const std::string byteBits = Grouped(qtBytes, 8);
        const std::string groups = Grouped(qtBytes, 6);
        ASSERT_EQ(Solution(task, Stage::HexCodes), hex) << task.word;
        ASSERT_EQ(Solution(task, Stage::Bits), byteBits) << task.word;
        ASSERT_EQ(Solution(task, Stage::SixBitGroups), groups) << task.word;
        ASSERT_EQ(Solution(task, Stage::Base64), qtBytes.toBase64().toStdString());
        ASSERT_EQ(Solution(task, Stage::Values), Grouped(qtBytes, 6, true)) << task.word;
        ASSERT_EQ(Solution(task, Stage::Text), task.word);
        // And every solution, typed in, is right.
        for (const Direction direction : {Direction::Encode, Direction::Decode}) {
            for (const Stage stage : StagesOf(direction))
                ASSERT_TRUE(CheckStage(task, direction, stage, Solution(task, stage), 0).right)
                    << task.word << " " << StageName(stage);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Exercise, EveryTask, testing::Values(Charset::Windows1252, Charset::Utf8),
                         [](const testing::TestParamInfo<Charset>& info) {
                             return info.param == Charset::Utf8 ? "Utf8" : "Windows1252";
                         });

} // namespace
