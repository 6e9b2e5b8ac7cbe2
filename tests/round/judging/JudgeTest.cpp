/*
 * Checks how typed text becomes a verdict: it is normalised, compared with a category's answers
 * and synonyms, first exactly and then within a tolerance, and tested for bad words. The fixture
 * owns one category; Use fills it and prepares it, and Verdict judges one input against it. The
 * typo test runs the same inputs through PlainJudge, which has no short cuts, so the two must
 * agree. The black list filter and the bad word checker are shared objects reached through static
 * calls, so a test loads the words it relies on before judging.
 */
#include "engine/Engine.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "round/judging/BadWords.h"
#include "round/judging/BlackListFilter.h"
#include "round/judging/DamerauLevenshtein.h"
#include "round/judging/PlainJudge.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using enum AnswerViewModel::State;

struct JudgeTest : testing::Test {
    void Use(float sensitivity, std::vector<Answer> answers) {
        category.spellcheck_sensitivity = sensitivity;
        category.answers = std::move(answers);
        // Runs last, because the stripped forms used for judging are derived from the answers just
        // stored.
        category.PreprocessData();
    }

    auto Verdict(std::string_view input) const {
        const AnswerViewModel verdict = CategoryProcessor::GetAnswer(input, category);
        // The verdict must carry the raw input unchanged, even where the shown text is trimmed or
        // masked.
        EXPECT_EQ(verdict.original, input);
        return std::pair(verdict.answer, verdict.state);
    }

    Engine engine;
    Category category;
};

TEST_F(JudgeTest, NormalisesAccentsPunctuationCaseAndSpaces) {
    // A hyphen parts two words but an apostrophe vanishes, so it's becomes its; plus and question
    // marks stay. Folding goes letter by letter: Ð gives d while ð gives o, and ß gives a single
    // s. Cyrillic is only lower-cased.
    const std::pair<const char*, const char*> cases[] = {{" Crème-Brûlée! ", "creme brulee"},
                                                         {"Rock & Roll", "rock roll"},
                                                         {"it's", "its"},
                                                         {"Æsop", "aesop"},
                                                         {"Ðð Straße", "do strase"},
                                                         {"C++?", "c++?"},
                                                         {"a \tb", "a b"},
                                                         {"  Sea   Lion  ", "sea lion"},
                                                         {"МИР", "мир"},
                                                         {R"(,./`~!@#$%^&*'";_():|[])", ""}};
    for (const auto& [text, stripped] : cases) {
        EXPECT_EQ(CategoryProcessor::Stripped(text), stripped);
    }
    // Trim also handles what looks blank but is no plain space: the byte order mark and the zero
    // width space go, and the ideographic space becomes an ordinary one.
    EXPECT_EQ(CategoryProcessor::Trim("\uFEFF sea\u3000lion\u200B"), "sea lion");
}

TEST_F(JudgeTest, DistanceCountsUtf16UnitsAndEditsNothingTwice) {
    // The pair ca and abc costs 3: swapping to ac and then inserting b would be 2, but a swapped
    // pair may not be edited again. The emoji takes two UTF-16 units, so removing it costs 2.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"", "abc", 3}, {"abc", "", 3}, {"kitten", "sitting", 3}, {"ab", "ba", 1}, {"ca", "abc", 3}, {"a😀", "a", 2}};
    for (const auto& [a, b, distance] : cases) {
        EXPECT_EQ(DamerauLevenshtein::EditDistance(a, b), distance) << a << " " << b;
        // With a limit, the distance is exact up to it and above it beyond.
        DamerauLevenshtein bounded;
        for (int limit = 0; limit <= 4; ++limit) {
            // Both sides are capped at limit + 1, since a result beyond the limit need not be
            // exact. For a distance of 3 and a limit of 1, any result of 2 or more passes.
            EXPECT_EQ(std::min(bounded.BoundedDistance(ToUtf16(a), ToUtf16(b), limit), limit + 1),
                      std::min(distance, limit + 1))
                << a << " " << b << " within " << limit;
        }
    }
}

TEST_F(JudgeTest, TriesExactFormsFirstAndThenTakesTheFirstWithinTolerance) {
    BlackListFilter::Get().Load(BlackListAsset::FromWords({"bad"}, {}));
    // Synonyms keep their case. Typed tusker is therefore one edit from Tusker, within 0.25 * 6 =
    // 1.5, and counts as a corrected synonym instead of an exact one.
    Use(0.25f, {{"Elephant", {"jumbo", "Tusker"}},
                {"Antelopes"},
                {"Antelope", {"elephants"}},
                {"Badger"},
                {"Café"},
                {"Rat", {"mice"}},
                {"Jumbos"},
                {"", {"nothing"}}});
    // The tolerance is 0.25 times a length: antelopx has 8 letters and so reaches Antelopes at
    // distance 2, while caf gets 0.75 and cannot reach Café. Badger contains the listed word bad,
    // yet an exact answer wins over the black list. An answer without text cannot be won even by
    // its synonym. Misses show the trimmed input, and a blocked input shows its normalised form
    // with the letters starred.
    const std::tuple<const char*, const char*, AnswerViewModel::State> cases[] = {
        {"cafe", "Café", correct},
        {"badger", "Badger", correct},
        {"elephants", "Antelope", synonym},
        {"elephnat", "Elephant", autoCorrect},
        {"antelopx", "Antelopes", autoCorrect}, // The first, though the next is closer.
        {"jumbox", "Jumbos", autoCorrect},      // Any answer before any synonym.
        {"tusker", "Elephant", autoCorrectSynonym},
        {"rats", "Rat", autoCorrect},       // Four typed letters allow one edit,
        {"caf", "caf", incorrect},          // three allow none,
        {"mie", "Rat", autoCorrectSynonym}, // but a synonym's own length counts.
        {"nothing", "nothing", incorrect},
        {" !!! ", "!!!", incorrect},
        {"My BAD!", "** ***", blacklist},
    };
    for (const auto& [input, shown, state] : cases) {
        EXPECT_THAT(Verdict(input), testing::Pair(shown, state)) << input;
    }

    // Changed without preparing the category again, so the sensitivity has to be read at judging
    // time. At 0 not even one edit is allowed.
    category.spellcheck_sensitivity = 0;
    EXPECT_EQ(Verdict("elephnat").second, incorrect);
}

TEST_F(JudgeTest, ToleranceIsInSinglePrecision) {
    // In double precision 0.7f times 10 falls just short of 7.
    Use(0.7f, {{"abcdefghij"}});
    // Seven of the ten letters differ here, exactly the tolerance; the next input differs in
    // eight.
    EXPECT_EQ(Verdict("abcxxxxxxx").second, autoCorrect);
    EXPECT_EQ(Verdict("abxxxxxxxx").second, incorrect);
}

TEST_F(JudgeTest, AgreesWithThePlainAlgorithmOnTypos) {
    // A fixed seed repeats the same typos on each run, so a disagreement can be reproduced.
    Random::Seed(7);
    // The range goes past sensible settings: below zero no correction can pass, and at 2 the
    // tolerance is twice the length.
    for (const float sensitivity : {-1.0f, 0.0f, 0.2f, 0.25f, 0.5f, 2.0f}) {
        Use(sensitivity, {{"Guinea pig", {"cavy", "guinea pigs"}},
                          {"Guinea fowl"},
                          {"Жираф", {"жирафы"}},
                          {"Aardvark", {"ant bear 😀"}},
                          {"Ox", {"oxen"}},
                          {"Fox"},
                          {"Hippopotamus", {"hippo"}}});
        const PlainJudge plain(category);
        for (int trial = 0; trial < 1500; ++trial) {
            const Answer answer = ChooseRandomly(category.answers);
            // Even trials misspell a synonym where there is one, odd trials the answer. As 2 and 5
            // share no factor, both kinds meet every typo count from 0 to 4.
            const std::string input = WithTypos(
                ChooseRandomly(answer.synonyms.empty() || trial % 2 ? std::vector{answer.answer} : answer.synonyms),
                trial % 5);
            ASSERT_TRUE(plain.AgreesWith(CategoryProcessor::GetAnswer(input, category)))
                << input << " at " << sensitivity;
        }
    }
}

TEST_F(JudgeTest, JudgesHostileInput) {
    BlackListFilter::Get().Load();
    Use(0.25f, {{"Elephant", {"jumbo"}}});
    const std::string letters(100'000, 'e');
    // Covers empty text, very long text with and without spaces, an embedded zero byte and markup.
    // All must end as plain misses, not as blocked words.
    for (const std::string& input :
         {std::string(), letters, ReplaceAll(letters, "eeee", "é😀 "), std::string("a\0b", 3), std::string("<b>hi</b>"),
          ReplaceAll(letters, "eeeeeeeeee", "scunthorpe ")}) {
        EXPECT_EQ(Verdict(input).second, incorrect) << input.substr(0, 20);
    }
    // Each broken byte is shown as one replacement character, while Verdict still expects the
    // original bytes back.
    EXPECT_THAT(Verdict("\xFF\xC3"), testing::Pair("\uFFFD\uFFFD", incorrect));
    // A listed word must be found after a very long run as well as at the start of one.
    EXPECT_EQ(Verdict(letters + " fuck").second, blacklist);
    EXPECT_EQ(Verdict("fuck" + letters).second, blacklist);
}

TEST_F(JudgeTest, AWhiteListedWordRescuesOnlyItsOwnRunOfLetters) {
    BlackListFilter& filter = BlackListFilter::Get();
    // Nothing may be blocked before this test loads a list, although the filter is shared and
    // other tests load words into it.
    EXPECT_FALSE(filter.IsBlackList("bad"));

    filter.Load(BlackListAsset::FromWords({"bad"}, {"badminton", "sinbad"}));
    // A digit, space or hyphen ends a run of letters. In bad1badminton the first bad stands in a
    // run of its own, so the white-listed word after it does not help.
    for (const char* text : {"badly", "BAD", "so bad", "badminton bad", "bad1badminton", "sinbad-bad"}) {
        EXPECT_TRUE(filter.IsBlackList(text)) << text;
    }
    for (const char* text : {"", "good", "badminton", "sinbads badminton", "ba d"}) {
        EXPECT_FALSE(filter.IsBlackList(text)) << text;
    }

    filter.Load(BlackListAsset::FromWords({""}, {}));
    // Load without a list keeps the one already in place: the word blocked in JudgesHostileInput
    // passes here. The empty word in that list matches nothing.
    filter.Load();
    EXPECT_FALSE(filter.IsBlackList("fuck"));
}

TEST_F(JudgeTest, BadWordsMasksWholeWordsOnly) {
    BadWords& checker = BadWords::Instance();
    checker.blackList = {"bad", "ok"};
    checker.whiteList = {"ok"};
    // The word ok is on both lists and the white list wins. The bad in badly is left alone, unlike
    // in BlackListFilter, which looks inside words.
    EXPECT_EQ(checker.CheckBadWords(" ok bad badly").fixedWords, "ok *** badly");
    EXPECT_FALSE(checker.CheckBadWords("ok badly").isBad);
}

} // namespace
} // namespace plinkary
