// SPDX-License-Identifier: GPL-3.0-or-later
// Every task's stages against implementations of their own: Qt's encoders
// for the word's bytes, coreutils base64 for its code both ways, and Qt's
// hex and Base64 for the stages between.
#include "Coreutils.h"
#include "Exercise.h"
#include "QtStageModel.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// Rebuilds every task's stages by a second route and holds the core to them. BytesIn encodes the
// word with Qt, those bytes go through the base64 tool and QtStageModel, and each result is
// compared with the task's own fields and with Solution. The bytes are compared before the rest
// because the tool and the model start from them. At the end the solutions go back through
// CheckStage, which ties the checker to the same answers.
std::string BytesIn(const std::string& word, const char* charset)
{
    QStringEncoder encoder(charset);
    const QByteArray bytes = encoder.encode(QString::fromUtf8(word));
    // A character the charset lacks is reported here with its word, so a replacement byte is not
    // mistaken for the expected code.
    EXPECT_FALSE(encoder.hasError()) << word;
    return bytes.toStdString();
}

class EveryTask : public testing::TestWithParam<Charset> { };

TEST_P(EveryTask, HasTheStagesOfOtherImplementations)
{
    const Charset charset = GetParam();
    for (int number = 1; number <= ExerciseTaskCount(); ++number) {
        const ExerciseTask task = ExerciseTaskNumbered(number, charset);
        const std::string bytes = BytesIn(task.word, charset == Charset::Utf8 ? "UTF-8" : "windows-1252");
        ASSERT_EQ(task.bytes, bytes) << task.word;
        // -w0 turns off the tool's line breaks, which it otherwise puts in after 76 characters;
        // one break would make the comparison fail.
        ASSERT_EQ(task.code, Coreutils("base64 -w0", bytes)) << task.word;
        ASSERT_EQ(Coreutils("base64 -d", task.code), bytes) << task.word;

        const QByteArray qtBytes = QByteArray::fromStdString(bytes);
        const QtStageModel model(qtBytes);
        ASSERT_EQ(Solution(task, Stage::HexCodes), model.hex.toStdString()) << task.word;
        ASSERT_EQ(Solution(task, Stage::Bits), model.bits.toStdString()) << task.word;
        ASSERT_EQ(Solution(task, Stage::SixBitGroups), model.groups.toStdString()) << task.word;
        ASSERT_EQ(Solution(task, Stage::Base64), model.code.toStdString());
        ASSERT_EQ(Solution(task, Stage::Values), model.values.toStdString()) << task.word;
        ASSERT_EQ(Solution(task, Stage::Text), task.word);
        // And every solution, typed in, is right.
        for (const Direction direction : {Direction::Encode, Direction::Decode}) {
            for (const Stage stage : StagesOf(direction))
                ASSERT_TRUE(CheckStage(task, direction, stage, Solution(task, stage), 0).right)
                    << task.word << " " << StageName(stage);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Exercise, EveryTask, testing::Values(Charset::Windows1252, Charset::Utf8),
                         [](const testing::TestParamInfo<Charset>& info) {
                             return info.param == Charset::Utf8 ? "Utf8" : "Windows1252";
                         });
// clang-format on

} // namespace
