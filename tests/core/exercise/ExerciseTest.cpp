// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises: which task a number gives, and what a learner is told of
// an answer, right or with each slip a learner makes.
#include "Exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Checks which tasks the numbers give and what CheckStage tells a learner. Rows of AnswerCase
// drive two tables, Slip for wrong answers and RightAnswer for accepted spellings: TaskOf finds
// the task by its word, CheckStage judges the row's answer, and the feedback is compared word for
// word, so a sentence changed in the checker has to be changed here as well. The tests after them
// look at the task lists themselves: numbers from 1 to ExerciseTaskCount(), a separate order for
// each direction, and words that get no shorter within a padding case.
ExerciseTask TaskOf(const std::string& word, Charset charset = Charset::Windows1252)
{
    for (int number = 1; number <= ExerciseTaskCount(); ++number) {
        // The overload without a direction walks the encoding order. The charset changes a task's
        // bytes and code but not its word, so "Bär" is found in both charsets and a row can choose
        // either.
        ExerciseTask task = ExerciseTaskNumbered(number, charset);
        if (task.word == word)
            return task;
    }
    // ADD_FAILURE marks the test as failed and goes on, which a function with a return value
    // needs: gtest's fatal macros work only in functions that return void. The caller then gets an
    // empty task, so further failures after this message come from the missing word.
    ADD_FAILURE() << "no task for " << word;
    return {};
}

// One answer and what the checker has to say to it. Slip reads every field. RightAnswer reads
// neither the tries nor the feedback: its rows leave them at 0 and "", since the test itself
// passes 0 and expects "Richtig." for all of them.
struct AnswerCase {
    // Becomes the last part of the test's name, so it has to be unique within its table and made
    // of letters, digits and underscores.
    const char* name;
    // Has to be a word in the task list, or TaskOf reports a failure. The word also fixes the
    // padding: Arm has 3 bytes and no padding bits, Ei has 2 bytes and two of them, Affe has 4
    // bytes and four, so a row about padding needs a word like Ei or Affe.
    const char* word;
    Charset charset;
    // Also decides how a place is named. When encoding, a wrong code is put down to a character
    // with its letter, „m“ for the third code of Arm. When decoding, the same stage speaks of byte
    // 2 without a letter, because the word is still to be found.
    Direction direction;
    // The stage the answer is typed into, which can come after the one where the slip was made.
    // Arm without leading zeros is 1000001 1110010 1101101; those 21 bits with three zeros added
    // fall into 100000 111100 101101 101000, or 32 60 45 40, and so "g8to". The same sentence
    // about 7 bits is expected for the bits, the groups and the code.
    Stage stage;
    // A zero more or less can mean another slip. The 8 characters of Affe's code make 48 bits if
    // each "=" is read as 0, which gives two zero bytes at the end, "41 66 66 65 00 00". With one
    // 00 or a single 0 there, the feedback is about the four padding bits instead. For Ei, whose 4
    // characters make 24 bits, one 00 is already the mark read as 0.
    const char* answer;
    // At 0 the general feedback gives only the place; at 1 or 2 it adds what belongs there, as for
    // "QXZt" with „J“ at place 3. An answer that runs on past the solution, "QXJtQQ", gets no such
    // addition even at 1, since nothing belongs there.
    int wrongTriesBefore;
    // Compared as a whole, places included. These count from 1 and leave out blanks: "01000001
    // 0111" has 12 bits, so the gap is at place 13, where the second byte 01110010 goes on with 0.
    // In Stage::Values a place is a whole value, so "16 23 9" lacks place 4.
    const char* feedback;
};

std::string Name(const testing::TestParamInfo<AnswerCase>& info)
{
    return info.param.name;
}

constexpr Charset k1252 = Charset::Windows1252;
constexpr Charset kUtf8 = Charset::Utf8;
constexpr Direction kEncode = Direction::Encode;
constexpr Direction kDecode = Direction::Decode;

// "Arm": 41 72 6D, 01000001 01110010 01101101, 010000 010111 001001 101101, QXJt (16 23 9 45).
// "Ei": 45 69, 01000101 01101001, 010001 010110 100100 (two padding bits), RWk= (17 22 36).
// "Affe": QWZmZQ== (16 22 25 38 25 16). "Bär": 42 E4 72, in UTF-8 42 C3 A4 72.
// A row is named as the checker's function for its slip, then what the row adds.
class Slip : public testing::TestWithParam<AnswerCase> { };

// Each row has to bring out one slip, although several descriptions could fit the same answer; the
// more telling one is expected before the general place. "QXJu" is wrong at place 4, but u is 46
// where t is 45, so the expected sentence speaks of one step in the alphabet. In "QXZt" the Z is
// 25 where J is 9, and the place alone is named. A new check in CheckStage, or another order of
// its checks, can therefore change the outcome of rows it was not meant for.
TEST_P(Slip, IsNamedWithItsPlace)
{
    const AnswerCase& example = GetParam();
    const ExerciseTask task = TaskOf(example.word, example.charset);

    // The charset is no argument here but comes with the task. "42 C3 A4 72" is right for Bär in
    // UTF-8 and a named slip in Windows-1252, where ä is the one byte E4.
    const StageCheck check
        = CheckStage(task, example.direction, example.stage, example.answer, example.wrongTriesBefore);

    EXPECT_FALSE(check.right);
    // A wrong answer is still an answered one, unlike blanks alone, for which answered is false.
    EXPECT_TRUE(check.answered);
    // The sentence can carry numbers worked out from the answer: in "RWJ=" the last group was left
    // at 1001, which is 9 and so J, where two added zeros make 100100, which is 36 and k.
    EXPECT_EQ(check.feedback, example.feedback);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Exercise, Slip,
    testing::Values(
        AnswerCase{"DecimalCodes", "Arm", k1252, kEncode, Stage::HexCodes, "65 114 109", 0,
                   "65 ist der Code von Zeichen 1 („A“) im Zehnersystem (dezimal). Schreibe jeden Code mit zwei "
                   "Hex-Ziffern, also 41."},
        AnswerCase{"DecimalCodes_OneOfThem", "Arm", k1252, kEncode, Stage::HexCodes, "41 114 6D", 0,
                   "114 ist der Code von Zeichen 2 („r“) im Zehnersystem (dezimal). Schreibe jeden Code mit zwei "
                   "Hex-Ziffern, also 72."},
        AnswerCase{"OtherCharset_Utf8WhereWindows1252IsAsked", "Bär", k1252, kEncode, Stage::HexCodes, "42 C3 A4 72", 0,
                   "Das ist UTF-8: dort wird „ä“ zu zwei Bytes. Hier gilt Windows-1252, da hat jedes Zeichen genau "
                   "ein Byte."},
        AnswerCase{"OtherCharset_Utf8BitsWhereWindows1252IsAsked", "Bär", k1252, kEncode, Stage::Bits,
                   "01000010 11000011 10100100 01110010", 0,
                   "Das ist UTF-8: dort wird „ä“ zu zwei Bytes. Hier gilt Windows-1252, da hat jedes Zeichen genau "
                   "ein Byte."},
        AnswerCase{"OtherCharset_Windows1252WhereUtf8IsAsked", "Bär", kUtf8, kEncode, Stage::HexCodes, "42 E4 72", 0,
                   "Das ist Windows-1252: dort ist „ä“ ein Byte. Hier gilt UTF-8, da wird es zu zwei Bytes."},
        AnswerCase{"OneCodeWrong", "Arm", k1252, kEncode, Stage::HexCodes, "41 72 6E", 0,
                   "Der Code von Zeichen 3 („m“) stimmt nicht. Sieh noch einmal in der Code-Tabelle nach."},
        AnswerCase{"OneCodeWrong_WithoutBlanks", "Arm", k1252, kEncode, Stage::HexCodes, "41736d", 0,
                   "Der Code von Zeichen 2 („r“) stimmt nicht. Sieh noch einmal in der Code-Tabelle nach."},
        AnswerCase{"OneCodeWrong_OfALongerCharacter", "Bär", kUtf8, kEncode, Stage::HexCodes, "42 C3 A5 72", 0,
                   "Der Code von Byte 3 (von „ä“) stimmt nicht. Sieh noch einmal in der Code-Tabelle nach."},
        AnswerCase{"OneByteWrong", "Arm", k1252, kEncode, Stage::Bits, "01000001 01110011 01101101", 0,
                   "Die Bits von Zeichen 2 („r“) stimmen nicht. Schreibe jede Hex-Ziffer als vier Bits."},
        AnswerCase{"OneCodeWrong_WhileDecoding", "Arm", k1252, kDecode, Stage::HexCodes, "41 73 6D", 0,
                   "Der Code von Byte 2 stimmt nicht. Sieh noch einmal in der Code-Tabelle nach."},
        AnswerCase{"SevenBitBytes", "Arm", k1252, kEncode, Stage::Bits, "1000001 1110010 1101101", 0,
                   "Zeichen 1 („A“) hat nur 7 Bits: die führende Null fehlt. Jedes Byte hat genau acht Bits."},
        AnswerCase{"SevenBitBytes_WithoutBlanks", "Arm", k1252, kEncode, Stage::Bits, "100000111100101101101", 0,
                   "Zeichen 1 („A“) hat nur 7 Bits: die führende Null fehlt. Jedes Byte hat genau acht Bits."},
        AnswerCase{"SevenBitBytes_OneOfThem", "Arm", k1252, kEncode, Stage::Bits, "01000001 1110010 01101101", 0,
                   "Zeichen 2 („r“) hat nur 7 Bits: die führende Null fehlt. Jedes Byte hat genau acht Bits."},
        AnswerCase{"BitsReversed", "Arm", k1252, kEncode, Stage::Bits, "10000010 01001110 10110110", 0,
                   "Die Bits von Zeichen 1 („A“) stehen in umgekehrter Reihenfolge. Das Bit mit dem höchsten Wert "
                   "steht links."},
        AnswerCase{"BitsReversed_OneOfThem", "Arm", k1252, kEncode, Stage::Bits, "01000001 01001110 01101101", 0,
                   "Die Bits von Zeichen 2 („r“) stehen in umgekehrter Reihenfolge. Das Bit mit dem höchsten Wert "
                   "steht links."},
        AnswerCase{"ZeroBitsMissing", "Ei", k1252, kEncode, Stage::SixBitGroups, "010001 010110 1001", 0,
                   "Die letzte Gruppe hat nur 4 Bits: hänge 2 Null-Bits an, damit sie sechs Bits hat."},
        AnswerCase{"ZeroBitsInFront", "Ei", k1252, kEncode, Stage::SixBitGroups, "000100 010101 101001", 0,
                   "Die Null-Bits gehören ans Ende, nicht an den Anfang: hänge sie an die letzte Gruppe an."},
        AnswerCase{"ZeroBitsInFrontOfTheLastGroup", "Affe", k1252, kEncode, Stage::SixBitGroups,
                   "010000 010110 011001 100110 011001 000001", 0,
                   "Die Null-Bits gehören ans Ende der letzten Gruppe, nicht an ihren Anfang: also 010000 statt "
                   "000001."},
        AnswerCase{"ZeroBitsInFrontOfTheLastGroup_TwoOfThem", "Ei", k1252, kEncode, Stage::SixBitGroups,
                   "010001010110001001", 0,
                   "Die Null-Bits gehören ans Ende der letzten Gruppe, nicht an ihren Anfang: also 100100 statt "
                   "001001."},
        AnswerCase{"GroupsWithoutLeadingZeros", "Affe", k1252, kDecode, Stage::SixBitGroups,
                   "10000 10110 11001 100110 11001 10000", 0,
                   "Die Gruppe von Zeichen 1 („Q“) hat nur 5 Bits: die führende Null fehlt. Jede Gruppe hat genau "
                   "sechs Bits."},
        AnswerCase{"GroupsWithoutLeadingZeros_Several", "Arm", k1252, kDecode, Stage::SixBitGroups,
                   "010000 010111 1001 101101", 0,
                   "Die Gruppe von Zeichen 3 („J“) hat nur 4 Bits: die führenden Nullen fehlen. Jede Gruppe hat genau "
                   "sechs Bits."},
        AnswerCase{"GroupBitsReversed", "Affe", k1252, kDecode, Stage::SixBitGroups,
                   "000010 011010 100110 011001 100110 000010", 0,
                   "Die Bits der Gruppe von Zeichen 1 („Q“) stehen in umgekehrter Reihenfolge. Das Bit mit dem "
                   "höchsten Wert steht links."},
        AnswerCase{"GroupBitsReversed_OneOfThemWithoutBlanks", "Arm", k1252, kDecode, Stage::SixBitGroups,
                   "010000111010001001101101", 0,
                   "Die Bits der Gruppe von Zeichen 2 („X“) stehen in umgekehrter Reihenfolge. Das Bit mit dem "
                   "höchsten Wert steht links."},
        AnswerCase{"GroupsOfEight", "Ei", k1252, kEncode, Stage::SixBitGroups, "01000101 01101001", 0,
                   "Das sind Gruppen zu acht Bits. Für Base64 schneidest du die Bits in Gruppen zu sechs."},
        AnswerCase{"GroupsOfEight_Padded", "Ei", k1252, kEncode, Stage::SixBitGroups, "01000101 01101001 00", 0,
                   "Das sind Gruppen zu acht Bits. Für Base64 schneidest du die Bits in Gruppen zu sechs."},
        AnswerCase{"BlankInsideAGroup", "Arm", k1252, kEncode, Stage::HexCodes, "4 17 26D", 0,
                   "Die Zeichen stimmen, aber ein Leerzeichen steht mitten in einer Gruppe. Setze Leerzeichen nur "
                   "zwischen die Gruppen, oder lass sie weg."},
        AnswerCase{"CharacterOnePlaceOff", "Arm", k1252, kEncode, Stage::Base64, "QXJu", 0,
                   "Zeichen 4 ist im Alphabet um eine Stelle verrutscht. Zähle im Base64-Alphabet von 0 an: A ist 0, "
                   "B ist 1."},
        AnswerCase{"ValuesOneOff", "Arm", k1252, kDecode, Stage::Values, "16 23 9 46", 0,
                   "Der Wert von Zeichen 4 („t“) ist im Alphabet um eine Stelle verrutscht. Zähle von 0 an: A ist 0, "
                   "B ist 1."},
        AnswerCase{"MarksMissing", "Ei", k1252, kEncode, Stage::Base64, "RWk", 0,
                   "Am Ende fehlt „=“: füll den Code mit „=“ auf, bis seine Länge durch vier teilbar ist."},
        AnswerCase{"MarksMissing_OneOfTwo", "Affe", k1252, kEncode, Stage::Base64, "QWZmZQ=", 0,
                   "Am Ende fehlt „=“: füll den Code mit „=“ auf, bis seine Länge durch vier teilbar ist."},
        AnswerCase{"MarkTooMany", "Ei", k1252, kEncode, Stage::Base64, "RWk==", 0,
                   "Da steht „=“ zu viel: „=“ füllt den Code nur auf, bis seine Länge durch vier teilbar ist."},
        AnswerCase{"MarkTooMany_WhereNoneBelongs", "Arm", k1252, kEncode, Stage::Base64, "QXJt=", 0,
                   "Da steht „=“ zu viel: „=“ füllt den Code nur auf, bis seine Länge durch vier teilbar ist."},
        AnswerCase{"AsciiCodesForValues", "Ei", k1252, kDecode, Stage::Values, "82 87 107", 0,
                   "82 ist der ASCII-Code von „R“, nicht sein Wert in Base64. Suche „R“ im Base64-Alphabet: A ist 0, "
                   "B ist 1."},
        AnswerCase{"AsciiCodesForValues_OneOfThem", "Arm", k1252, kDecode, Stage::Values, "16 88 9 45", 0,
                   "88 ist der ASCII-Code von „X“, nicht sein Wert in Base64. Suche „X“ im Base64-Alphabet: A ist 0, "
                   "B ist 1."},
        AnswerCase{"MarksAsValueZero", "Ei", k1252, kDecode, Stage::Values, "17 22 36 0", 0,
                   "„=“ hat keinen Wert: es zeigt nur an, dass am Ende Bits fehlen. Lass es beim Dekodieren weg."},
        AnswerCase{"MarksAsGroupsOfZeros", "Ei", k1252, kDecode, Stage::SixBitGroups, "010001 010110 100100 000000", 0,
                   "Am Ende steht eine Gruppe 000000 zu viel: „=“ hat keinen Wert und keine Bits. Lass es beim "
                   "Dekodieren weg."},
        AnswerCase{"MarksAsZeroBytes", "Ei", k1252, kDecode, Stage::Bits, "01000101 01101001 00000000", 0,
                   "Das letzte Byte (00000000) ist zu viel: es kommt von einem „=“, als Wert 0 gelesen. „=“ hat "
                   "keinen Wert, lass es beim Dekodieren weg."},
        AnswerCase{"MarksAsZeroBytes_AsAHexCode", "Ei", k1252, kDecode, Stage::HexCodes, "45 69 00", 0,
                   "Das letzte Byte (00) ist zu viel: es kommt von einem „=“, als Wert 0 gelesen. „=“ hat keinen "
                   "Wert, lass es beim Dekodieren weg."},
        AnswerCase{"MarksAsZeroBytes_TwoAsHexCodes", "Affe", k1252, kDecode, Stage::HexCodes, "41 66 66 65 00 00", 0,
                   "Die letzten 2 Bytes sind zu viel: sie kommen von „=“, als Wert 0 gelesen. „=“ hat keinen Wert, "
                   "lass es beim Dekodieren weg."},
        AnswerCase{"PaddingBitsKept", "Ei", k1252, kDecode, Stage::Bits, "01000101 01101001 00", 0,
                   "Die letzten 2 Bits sind Padding-Bits und gehören zu keinem Byte: lass sie weg."},
        AnswerCase{"OneValueWrong", "Arm", k1252, kDecode, Stage::Values, "16 23 19 45", 0,
                   "Der Wert von Zeichen 3 („J“) stimmt nicht. Sieh noch einmal im Base64-Alphabet nach."},
        AnswerCase{"OneCharacterWrong", "Arm", k1252, kDecode, Stage::Text, "Arn", 0,
                   "Zeichen 3 stimmt nicht. Sieh bei seinem Hex-Code nach, welches Zeichen er ist."},
        AnswerCase{"CapitalsMixedUpInTheText", "Arm", k1252, kDecode, Stage::Text, "arm", 0,
                   "Achte auf Groß- und Kleinschreibung: Zeichen 1 ist ein großes „A“ (Hex-Code 41), kein kleines "
                   "„a“ (61)."},
        AnswerCase{"CapitalsMixedUpInTheText_AnUmlautInUtf8", "Bär", kUtf8, kDecode, Stage::Text, "BÄr", 0,
                   "Achte auf Groß- und Kleinschreibung: Zeichen 2 ist ein kleines „ä“ (Hex-Codes C3 A4), kein großes "
                   "„Ä“ (C3 84)."},
        AnswerCase{"CapitalsMixedUpInTheText_EveryLetter", "Bär", k1252, kDecode, Stage::Text, "bÄR", 0,
                   "Achte auf Groß- und Kleinschreibung: Zeichen 1 ist ein großes „B“ (Hex-Code 42), kein kleines "
                   "„b“ (62)."},
        AnswerCase{"CapitalsMixedUpInTheCode", "Arm", k1252, kEncode, Stage::Base64, "qxjt", 0,
                   "Achte auf Groß- und Kleinschreibung: Zeichen 1 ist ein großes „Q“ (Wert 16), kein kleines „q“ "
                   "(42)."},
        AnswerCase{"CapitalsMixedUpInTheCode_OneOfThem", "Arm", k1252, kEncode, Stage::Base64, "QXJT", 0,
                   "Achte auf Groß- und Kleinschreibung: Zeichen 4 ist ein kleines „t“ (Wert 45), kein großes „T“ "
                   "(19)."},
        AnswerCase{"CapitalsMixedUpInTheCode_WithItsMarks", "Ei", k1252, kEncode, Stage::Base64, "RwK=", 0,
                   "Achte auf Groß- und Kleinschreibung: Zeichen 2 ist ein großes „W“ (Wert 22), kein kleines „w“ "
                   "(48)."},
        AnswerCase{"FirstWrongPlace", "Arm", k1252, kEncode, Stage::Base64, "QXZt", 0,
                   "An Stelle 3 stimmt etwas nicht. Prüfe deine Antwort von dort an."},
        AnswerCase{"FirstWrongPlace_OnTheSecondTry", "Arm", k1252, kEncode, Stage::Base64, "QXZt", 1,
                   "An Stelle 3 stimmt etwas nicht. Prüfe deine Antwort von dort an. Dort gehört „J“ hin."},
        AnswerCase{"FirstWrongPlace_TooShort", "Arm", k1252, kEncode, Stage::Base64, "QX", 0,
                   "Bis dahin stimmt alles, aber ab Stelle 3 fehlt noch etwas."},
        AnswerCase{"FirstWrongPlace_TooShortOnTheSecondTry", "Arm", k1252, kEncode, Stage::Bits, "01000001 0111", 2,
                   "Bis dahin stimmt alles, aber ab Stelle 13 fehlt noch etwas. Dort gehört „0“ hin."},
        AnswerCase{"FirstWrongPlace_TooLong", "Arm", k1252, kEncode, Stage::Base64, "QXJtQQ", 1,
                   "Bis dahin stimmt alles, aber ab Stelle 5 ist die Antwort zu lang."},
        AnswerCase{"FirstWrongPlace_ValuesMissing", "Arm", k1252, kDecode, Stage::Values, "16 23 9", 0,
                   "Bis dahin stimmt alles, aber ab Stelle 4 fehlt noch etwas."},
        AnswerCase{"FirstWrongPlace_NoDigitAndAWrongCode", "Arm", k1252, kEncode, Stage::HexCodes, "4l 72 6E", 1,
                   "An Stelle 2 stimmt etwas nicht. Prüfe deine Antwort von dort an. Dort gehört „1“ hin."},
        AnswerCase{"FirstWrongPlace_TwoWrongCharacters", "Bär", k1252, kDecode, Stage::Text, "Bor!", 0,
                   "An Stelle 2 stimmt etwas nicht. Prüfe deine Antwort von dort an."},
        // A slip carried on into the stages after it is named there with the same word.
        AnswerCase{"DecimalCodesCarriedOn", "Arm", k1252, kEncode, Stage::Bits, "01100101 000100010100 000100001001", 0,
                   "Die Bits von Zeichen 1 („A“) kommen von 65, dem Code im Zehnersystem (dezimal). Schreibe die Bits "
                   "des Hex-Codes 41: jede Hex-Ziffer als vier Bits."},
        AnswerCase{"OtherCharset_Utf8CarriedIntoGroups", "Bär", k1252, kEncode, Stage::SixBitGroups,
                   "010000 101100 001110 100100 011100 100000", 0,
                   "Das ist UTF-8: dort wird „ä“ zu zwei Bytes. Hier gilt Windows-1252, da hat jedes Zeichen genau "
                   "ein Byte."},
        AnswerCase{"OtherCharset_Utf8CarriedIntoTheCode", "Bär", k1252, kEncode, Stage::Base64, "QsOkcg==", 0,
                   "Das ist UTF-8: dort wird „ä“ zu zwei Bytes. Hier gilt Windows-1252, da hat jedes Zeichen genau "
                   "ein Byte."},
        AnswerCase{"OtherCharset_Windows1252CarriedIntoTheCode", "Bär", kUtf8, kEncode, Stage::Base64, "QuRy", 0,
                   "Das ist Windows-1252: dort ist „ä“ ein Byte. Hier gilt UTF-8, da wird es zu zwei Bytes."},
        AnswerCase{"SevenBitBytesCarriedOn_IntoGroups", "Arm", k1252, kEncode, Stage::SixBitGroups,
                   "100000 111100 101101 101000", 0,
                   "Zeichen 1 („A“) hat nur 7 Bits: die führende Null fehlt. Jedes Byte hat genau acht Bits."},
        AnswerCase{"SevenBitBytesCarriedOn_IntoTheCode", "Arm", k1252, kEncode, Stage::Base64, "g8to", 0,
                   "Zeichen 1 („A“) hat nur 7 Bits: die führende Null fehlt. Jedes Byte hat genau acht Bits."},
        AnswerCase{"BitsReversed_CarriedIntoGroups", "Arm", k1252, kEncode, Stage::SixBitGroups,
                   "100000 100100 111010 110110", 0,
                   "Die Bits von Zeichen 1 („A“) stehen in umgekehrter Reihenfolge. Das Bit mit dem höchsten Wert "
                   "steht links."},
        AnswerCase{"BitsReversed_CarriedIntoTheCode", "Arm", k1252, kEncode, Stage::Base64, "gk62", 0,
                   "Die Bits von Zeichen 1 („A“) stehen in umgekehrter Reihenfolge. Das Bit mit dem höchsten Wert "
                   "steht links."},
        AnswerCase{"ZeroBitsMissingCarriedOn", "Ei", k1252, kEncode, Stage::Base64, "RWJ=", 0,
                   "Das letzte Zeichen kommt von einer Gruppe mit nur 4 Bits: hänge 2 Null-Bits an, damit sie sechs "
                   "Bits hat."},
        AnswerCase{"ZeroBitsInFront_CarriedIntoTheCode", "Ei", k1252, kEncode, Stage::Base64, "EVp", 0,
                   "Die Null-Bits gehören ans Ende, nicht an den Anfang: hänge sie an die letzte Gruppe an."},
        AnswerCase{"ValuesOneOffCarriedOn", "Arm", k1252, kDecode, Stage::SixBitGroups, "010000 010111 001001 101110",
                   0,
                   "Der Wert von Zeichen 4 („t“) ist im Alphabet um eine Stelle verrutscht. Zähle von 0 an: A ist 0, "
                   "B ist 1."},
        AnswerCase{"AsciiCodesForValuesCarriedOn", "Ei", k1252, kDecode, Stage::SixBitGroups, "1010010 1010111 1101011",
                   0,
                   "82 ist der ASCII-Code von „R“, nicht sein Wert in Base64. Suche „R“ im Base64-Alphabet: A ist 0, "
                   "B ist 1."},
        AnswerCase{"AsciiCodesForBytes_AsBits", "Ei", k1252, kDecode, Stage::Bits,
                   "01010010 01010111 01101011 00111101", 0,
                   "Das sind die ASCII-Codes der Zeichen des Codes selbst. Suche jedes Zeichen im Base64-Alphabet (A "
                   "ist 0, B ist 1) und schreibe seinen Wert als sechs Bits."},
        AnswerCase{"AsciiCodesForBytes_AsHexCodes", "Ei", k1252, kDecode, Stage::HexCodes, "52 57 6B", 0,
                   "Das sind die ASCII-Codes der Zeichen des Codes selbst. Suche jedes Zeichen im Base64-Alphabet (A "
                   "ist 0, B ist 1) und schreibe seinen Wert als sechs Bits."},
        AnswerCase{"MarksAsGroupsOfZeros_Two", "Affe", k1252, kDecode, Stage::SixBitGroups,
                   "010000 010110 011001 100110 011001 010000 000000 000000", 0,
                   "Am Ende stehen 2 Gruppen 000000 zu viel: „=“ hat keinen Wert und keine Bits. Lass es beim "
                   "Dekodieren weg."},
        AnswerCase{"PaddingBitsKeptAsHex_AsAHexCode", "Affe", k1252, kDecode, Stage::HexCodes, "41 66 66 65 00", 0,
                   "Die letzten 4 Bits sind Padding-Bits und gehören zu keinem Byte: lass sie weg."},
        AnswerCase{"PaddingBitsKeptAsHex_AsAHexDigit", "Affe", k1252, kDecode, Stage::HexCodes, "41 66 66 65 0", 0,
                   "Die letzten 4 Bits sind Padding-Bits und gehören zu keinem Byte: lass sie weg."},
        AnswerCase{"BitsReversed_CarriedIntoHexCodes", "Arm", k1252, kDecode, Stage::HexCodes, "82 4E B6", 0,
                   "Die Bits von Byte 1 stehen in umgekehrter Reihenfolge. Das Bit mit dem höchsten Wert steht "
                   "links."}),
    Name);
// clang-format on

class RightAnswer : public testing::TestWithParam<AnswerCase> { };

TEST_P(RightAnswer, IsRight)
{
    const AnswerCase& example = GetParam();
    const ExerciseTask task = TaskOf(example.word, example.charset);

    const StageCheck check = CheckStage(task, example.direction, example.stage, example.answer, 0);

    EXPECT_TRUE(check.right) << check.feedback;
    EXPECT_EQ(check.feedback, "Richtig.");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Exercise, RightAnswer,
    testing::Values(
        AnswerCase{"hexAsWritten", "Arm", k1252, kEncode, Stage::HexCodes, "41 72 6D", 0, ""},
        AnswerCase{"hexLowerCaseWithoutBlanks", "Arm", k1252, kEncode, Stage::HexCodes, "41726d", 0, ""},
        AnswerCase{"hexWithOtherBlanks", "Arm", k1252, kEncode, Stage::HexCodes, " 41\u00A072\t6d ", 0, ""},
        AnswerCase{"bitsWithoutBlanks", "Arm", k1252, kEncode, Stage::Bits, "010000010111001001101101", 0, ""},
        AnswerCase{"someBlanksLeftOut", "Arm", k1252, kEncode, Stage::HexCodes, "4172 6D", 0, ""},
        AnswerCase{"groupsWithoutBlanks", "Ei", k1252, kEncode, Stage::SixBitGroups, "010001010110100100", 0, ""},
        AnswerCase{"base64WithMarks", "Affe", k1252, kEncode, Stage::Base64, "QWZmZQ==", 0, ""},
        AnswerCase{"utf8Codes", "Bär", kUtf8, kEncode, Stage::HexCodes, "42 c3 a4 72", 0, ""},
        AnswerCase{"valuesWithCommas", "Arm", k1252, kDecode, Stage::Values, "16, 23, 9, 45", 0, ""},
        AnswerCase{"decodedBitsWithoutPadding", "Ei", k1252, kDecode, Stage::Bits, "01000101 01101001", 0, ""},
        AnswerCase{"decodedText", "Bär", kUtf8, kDecode, Stage::Text, "Bär", 0, ""}),
    Name);
// clang-format on

TEST(Exercise, AnEmptyAnswerIsNoTry)
{
    // A blank and a tab are no answer: right is false as for a wrong one, and answered is what
    // tells the two apart. The feedback asks for an answer instead of naming a place.
    const StageCheck check = CheckStage(TaskOf("Arm"), kEncode, Stage::HexCodes, " \t", 0);

    EXPECT_FALSE(check.right);
    EXPECT_FALSE(check.answered);
    EXPECT_EQ(check.feedback, "Trag zuerst deine Antwort ein.");
}

// Case and blanks that are overlooked in hex codes count in the text and the code. "41726d" passes
// as hex codes, yet "arm" has the codes 61 72 6D and is another text, and "Arm " has a fourth
// character. In Base64 q is 42 and Q is 16, so lower case changes the bytes.
TEST(Exercise, TheTextIsCheckedExactly)
{
    EXPECT_FALSE(CheckStage(TaskOf("Arm"), kDecode, Stage::Text, "arm", 0).right);
    EXPECT_FALSE(CheckStage(TaskOf("Arm"), kDecode, Stage::Text, "Arm ", 0).right);
    EXPECT_FALSE(CheckStage(TaskOf("Arm"), kEncode, Stage::Base64, "qxjt", 0).right);
}

// Number, direction and charset are all that picks a task, so they have to lead to the same word
// each time, and to the same one through ClassSetTasks. Across charsets only the word is compared,
// since bytes and code may change: Bär has three bytes in Windows-1252 and four in UTF-8.
TEST(Exercise, TheSameNumberIsTheSameTask)
{
    for (const Direction direction : {kEncode, kDecode}) {
        for (int number = 1; number <= ExerciseTaskCount(); ++number) {
            const ExerciseTask once = ExerciseTaskNumbered(number, direction, k1252);
            const ExerciseTask again = ExerciseTaskNumbered(number, direction, k1252);
            ASSERT_EQ(once.number, number);
            ASSERT_EQ(once.word, again.word);
            ASSERT_EQ(once.code, again.code);
            ASSERT_EQ(ExerciseTaskNumbered(number, direction, kUtf8).word, once.word) << "the charset keeps the word";
            ASSERT_EQ(ClassSetTasks(number, 1, direction, kUtf8).front().word, once.word) << "a class set's sheet";
        }
        // The numbers just outside the range throw here. ExerciseSession holds such numbers to the
        // range instead, so a caller that passes a number on directly has to keep it from 1 to
        // ExerciseTaskCount() or expect the exception.
        EXPECT_THROW(ExerciseTaskNumbered(0, direction, k1252), std::out_of_range);
        EXPECT_THROW(ExerciseTaskNumbered(ExerciseTaskCount() + 1, direction, k1252), std::out_of_range);
    }
    // Ties the shorter call to the encoding order; the decoding order would give Jahr for number 1
    // instead of Arm.
    for (int number = 1; number <= ExerciseTaskCount(); ++number)
        ASSERT_EQ(ExerciseTaskNumbered(number, k1252).word, ExerciseTaskNumbered(number, kEncode, k1252).word);
}

// A learner who has encoded a task and turns to decoding its number finds
// another word, not the answer just written.
TEST(Exercise, NoNumberDecodesWhatItEncodes)
{
    for (const Charset charset : {k1252, kUtf8}) {
        for (int number = 1; number <= ExerciseTaskCount(); ++number) {
            // The two orders may share words as long as their places differ: Öl is number 5
            // encoding and number 3 decoding, Ei is 2 and 6. Moving or adding a word in one order
            // can shift others, and any of them may then meet itself in the other order.
            const ExerciseTask encoding = ExerciseTaskNumbered(number, kEncode, charset);
            const ExerciseTask decoding = ExerciseTaskNumbered(number, kDecode, charset);
            ASSERT_NE(decoding.word, encoding.word) << "task " << number;
            ASSERT_NE(decoding.code, encoding.code) << "task " << number;
        }
    }
}

// What a direction's list has to begin with. The two lists start at different padding cases,
// Encode with no mark (Arm, 3 bytes) and Decode with two (Jahr, 4 bytes), and both then go round
// 0, 1, 2 in turn. Words and marks describe the same tasks, so a new first word may need both
// changed.
struct TaskOrder {
    const char* name;
    Direction direction;
    // std::count returns a signed difference, and the vectors are compared as wholes, so the
    // element type has to be the same.
    std::vector<std::ptrdiff_t> marksOfTheFirstNine; // how many "=" each code has
    std::vector<std::string> firstWords;
};

// The tasks are read in Windows-1252, where each character is one byte. In UTF-8 Öl has three
// bytes and no mark instead of two bytes and one mark, so the turns of the padding cases would not
// come out the same.
class TasksGrowWithTheLearner : public testing::TestWithParam<TaskOrder> { };

// Short words first, the padding cases taking turns, each within the first
// three tasks, every word once.
TEST_P(TasksGrowWithTheLearner, InTheirDirection)
{
    const TaskOrder& order = GetParam();
    std::vector<std::ptrdiff_t> marks;
    std::vector<std::string> firstWords;
    for (int number = 1; number <= 9; ++number) {
        const ExerciseTask task = ExerciseTaskNumbered(number, order.direction, k1252);
        marks.push_back(std::count(task.code.begin(), task.code.end(), '='));
        // Stops at the number of words the row lists, six in both rows, so the comparison below
        // covers just the start of the list.
        if (firstWords.size() < order.firstWords.size())
            firstWords.push_back(task.word);
    }
    EXPECT_EQ(marks, order.marksOfTheFirstNine);
    EXPECT_EQ(firstWords, order.firstWords);

    std::set<std::string> words;
    // One length for each padding case, indexed by the marks. Lengths are compared within a case
    // only, because the cases take turns: Ast with 3 bytes may follow Affe with 4, but not a
    // 6-byte word with the same marks as its own. Equal lengths are allowed, as with Arm and Ast.
    std::size_t longestSoFar[3] = {0, 0, 0};
    for (int number = 1; number <= ExerciseTaskCount(); ++number) {
        const ExerciseTask task = ExerciseTaskNumbered(number, order.direction, k1252);
        ASSERT_TRUE(words.insert(task.word).second) << task.word << " twice";
        // Marks from the length: 3 bytes give (3 - 0) % 3 = 0, 2 bytes give 1, 4 bytes give (3 -
        // 1) % 3 = 2. Without the outer remainder a length divisible by three would give 3 and
        // index past the array. Inside this loop the name hides the vector above.
        const std::size_t marks = (3 - task.bytes.size() % 3) % 3;
        ASSERT_GE(task.bytes.size(), longestSoFar[marks]) << task.word << " after a longer word of its case";
        longestSoFar[marks] = task.bytes.size();
    }
    // Bounds on the number of tasks, the same for both directions. A word list that grows past 260
    // or shrinks below 180 fails here, and the bounds have to move with it.
    EXPECT_GE(ExerciseTaskCount(), 180);
    EXPECT_LE(ExerciseTaskCount(), 260);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Exercise, TasksGrowWithTheLearner,
    testing::Values(
        TaskOrder{"Encoding", kEncode, {0, 1, 2, 0, 1, 2, 0, 1, 2}, {"Arm", "Ei", "Affe", "Ast", "Öl", "Auge"}},
        TaskOrder{"Decoding", kDecode, {2, 0, 1, 2, 0, 1, 2, 0, 1}, {"Jahr", "Oma", "Öl", "Keks", "Opa", "Ei"}}),
    [](const testing::TestParamInfo<TaskOrder>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
