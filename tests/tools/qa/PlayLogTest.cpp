/*
 * Checks the CSV log that the recorder keeps for a category. A recorder is started for a round,
 * takes the judged answers, gets its score and feedback, and then appends its block to the
 * category's file when saved. Blocks end with an empty line, and the next recorder counts those
 * lines to find its number, so empty lines inside quoted feedback must not be counted.
 */
#include "tools/qa/playlog/ProcessTesting.h"

#include "engine/storage/Preferences.h"
#include "foundation/files/Files.h"
#include "foundation/text/Strings.h"
#include "support/game/SavedGameTest.h"
#include "tools/qa/wordlist/WordListKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using State = AnswerViewModel::State;

// Builds an answer as it looks after judging. Without a `stripped` text, the log shows a dash in
// that column.
AnswerViewModel Judged(std::string typed, State state, int score, std::string stripped = {}) {
    AnswerViewModel answer;
    answer.original = std::move(typed);
    answer.state = state;
    answer.score = score;
    answer.stripped = std::move(stripped);
    return answer;
}

class PlayLogTest : public SavedGameTest {
protected:
    PlayLogTest() {
        category.id = "ID_AN_009";
        Preferences::Get().SetString(WordListKeys::username, "tester_word_list_Ada");
    }

    // Splitting leaves empty texts at the end: one for the empty line that closes a block and one
    // after the last line break.
    std::vector<std::string> Lines() const {
        return Split(Files::Read(ProcessTesting::CombinePath(ProcessTesting::FileNameOf(category.id))), '\n');
    }

    Category category;
};

TEST_F(PlayLogTest, ABlockHasALineForEachAnswerAndTheSummaryOnTheLast) {
    ProcessTesting recorder;
    recorder.StartRecoredr(nullptr, category, Gender::Female);
    // One frame passes before the answers and none between them. The rows all read 0.02, so the
    // time runs from the start of the round and not from the previous answer.
    RunFrame();
    recorder.RecorderAnswer(Judged("lion", State::correct, 10, "lion"));
    recorder.RecorderAnswer(Judged("big \"cat\"", State::incorrect, 0));
    recorder.RecorderAnswer(Judged("lions", State::synonym, 10, "lion"));
    // Has to be set before saving, because it is written into the block's last row. A score left
    // alone appears as "Not Set".
    recorder.funScore = 4;
    recorder.feedBack = "Too \"easy\", I'd say";
    recorder.SaveRecorder();

    const std::vector<std::string> lines = Lines();
    // The header, three answers and the two empty texts from the end of the file.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], ProcessTesting::HEADER);
    EXPECT_EQ(lines[1], "\"lion\",\"lion\",10,N,0.02 ,Test 1,,");
    // Quotes inside a quoted cell are doubled, so the columns hold.
    EXPECT_EQ(lines[2], "\"big \"\"cat\"\"\",\"-\",0,-,0.02 ,Test 1,,");
    EXPECT_THAT(lines[3], StartsWith("\"lions\",\"lion\",10,Y,0.02 ,Test 1,,tester_word_list_Ada - Female - "));
    EXPECT_THAT(lines[3], testing::EndsWith(",4,Not Set,\"Too \"\"easy\"\", I'd say\""));
    EXPECT_EQ(lines[4], "");
}

TEST_F(PlayLogTest, BlocksOfOneCategoryAreNumberedAndARoundWithoutAnswersUsesUpItsNumber) {
    // The first feedback has an empty line inside its quotes. If that ended a block, the third
    // recorder would start at 4 instead of 3.
    for (const std::string& feedback : {std::string("first\n\nline"), std::string()}) {
        ProcessTesting recorder;
        recorder.StartRecoredr(nullptr, category, Gender::Male);
        recorder.RecorderAnswer(Judged("zebra", State::correct, 20, "zebra"));
        recorder.feedBack = feedback;
        recorder.SaveRecorder();
    }
    ProcessTesting empty;
    empty.StartRecoredr(nullptr, category, Gender::Male);
    EXPECT_EQ(empty.Counter(), 3);
    // No answers means no rows, but the closing empty line is still written, so the next block
    // becomes number 4.
    empty.SaveRecorder();

    ProcessTesting next;
    next.StartRecoredr(nullptr, category, Gender::Male);
    EXPECT_EQ(next.Counter(), 4);
    EXPECT_EQ(Lines().back(), "");
    EXPECT_EQ(Lines()[Lines().size() - 2], "");
}

TEST_F(PlayLogTest, ATesterNameWithACommaStaysInItsColumn) {
    Preferences::Get().SetString(WordListKeys::username, "tester_word_list_Ada, Jr");
    ProcessTesting recorder;
    recorder.StartRecoredr(nullptr, category, Gender::NoSet);
    // The only answer is also the last, so its row carries the summary.
    recorder.RecorderAnswer(Judged("gnu", State::autoCorrect, 30, "gnu"));
    recorder.SaveRecorder();
    // The comma in the name puts the whole tester cell in quotes, which keeps the later columns in
    // place.
    EXPECT_THAT(Lines()[1], testing::HasSubstr(",\"tester_word_list_Ada, Jr - NoSet - "));
    EXPECT_THAT(Lines()[1], testing::EndsWith("\",Not Set,Not Set,\"\""));
}

TEST(PlayLogFileTest, CountsOnlyEmptyLinesOutsideQuotesAndEncodesIdsIntoPlainNames) {
    // The line between the last two breaks counts, but the empty rest after the final break does
    // not.
    EXPECT_EQ(ProcessTesting::CountEmptyLine("header\n\"a\",x\n\n"), 1);
    // The break inside the quotes is skipped, and a line holding only a carriage return counts as
    // empty, which makes two.
    EXPECT_EQ(ProcessTesting::CountEmptyLine("header\n\"a\",\"x\n\ny\"\n\n\r\n"), 2);
    EXPECT_EQ(ProcessTesting::FileNameOf("ID_AN_009"), "ID_AN_009.csv");
    // Ids with separators, with dots alone or with nothing in them must still give a usable plain
    // file name.
    for (const char* id : {"../../x", "a/b", "..", ""}) {
        EXPECT_TRUE(Files::IsPlainName(ProcessTesting::FileNameOf(id))) << id;
    }
    // A corrected synonym still counts as a synonym, while a blacklisted input gets the same dash
    // as a wrong one.
    EXPECT_EQ(ProcessTesting::Synonym(Judged("x", State::autoCorrectSynonym, 1)), "Y");
    EXPECT_EQ(ProcessTesting::Synonym(Judged("x", State::blacklist, 0)), "-");
}

} // namespace
} // namespace plinkary
