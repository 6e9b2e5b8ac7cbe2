/*
 * Checks the game's own data tables, not its logic: each test walks a table of the booted game and
 * holds every row to a rule that play depends on. Categories are judged by the same processor and
 * word filter that the game uses, so a change to either can fail a test here without any change in
 * the data. References between tables are followed to their targets, and the checks that depend on
 * language are repeated for each supported one. Failure messages name the offending row.
 */
#include "content/localization/LocalizationSystem.h"
#include "core/inventory/ItemTables.h"
#include "engine/widgets/Pictures.h"
#include "foundation/text/Strings.h"
#include "progression/story/StoryModeConfig.h"
#include "progression/tournament/TournamentConfig.h"
#include "round/judging/BlackListFilter.h"
#include "round/judging/CategoryProcessor.h"
#include "round/powerups/PowerUpConfig.h"
#include "round/tutorial/FTUEConfig.h"
#include "support/game/BootedGameTest.h"

namespace plinkary {
namespace {

using ShippedContentTest = BootedGameTest;

TEST_F(ShippedContentTest, EveryFormIsJudgedAsItsOwnAnswer) {
    for (const auto& category : Table<CategoryDB>().categories) {
        // Starts empty for each category, as the same word may well be an answer in several.
        std::set<std::string> forms;
        // Judges the typed text as in play and demands the very answer it was listed under, with
        // the right state. This catches a form so close to another answer that the other one gets
        // the credit.
        const auto check = [&](const std::string& typed, const Answer& answer, AnswerViewModel::State state) {
            const AnswerViewModel verdict = CategoryProcessor::GetAnswer(typed, *category);
            EXPECT_TRUE(verdict.answer == answer.answer && verdict.state == state) << category->id << ": " << typed;
            // Two forms that normalise to the same text cannot be told apart when typed, so the
            // second insertion fails.
            EXPECT_TRUE(forms.insert(CategoryProcessor::Stripped(typed)).second)
                << category->id << " repeats " << typed;
        };
        for (const Answer& answer : category->answers) {
            EXPECT_TRUE(answer.rarity >= 0 && answer.rarity <= 3) << category->id << ": " << answer.answer;
            check(answer.answer, answer, AnswerViewModel::State::correct);
            for (const auto& synonym : answer.synonyms) {
                // Synonyms must be stored in normalised form already, unlike answers, which keep
                // their spelling for display.
                EXPECT_EQ(synonym, CategoryProcessor::Stripped(synonym)) << category->id;
                check(synonym, answer, AnswerViewModel::State::synonym);
            }
        }
    }
}

TEST_F(ShippedContentTest, TheBlackListMasksInsultsButNotTheAnswersOfOtherCategories) {
    const BlackListFilter& filter = BlackListFilter::Get();
    for (const char* insult : {"fuck you", "bullshit", "connard", "gilipollas", "pendejo"}) {
        EXPECT_TRUE(filter.IsBlackList(insult)) << insult;
    }
    // Names reach the filter as typed, answers normalised: innocent words must pass both ways.
    for (const char* innocent :
         {"Scunthorpe",     "cocktail",    "classic",     "assassin",    "therapist",    "shiitake",
          "Dickens",        "snigger",     "bass guitar", "wristwatch",  "pissenlit",    "salopette",
          "concombre",      "tapisserie",  "bâtardeau",   "baragouiner", "encyclopédie", "épisser",
          "reconnaissance", "computadora", "disputa",     "película",    "cebollera",    "peculiar",
          "Culiacán",       "mamoncillo",  "pechinga",    "cálculo",     "escultura",    "diputado"}) {
        EXPECT_FALSE(filter.IsBlackList(innocent)) << innocent;
        // The second form has lost its accents and capitals, which can turn a harmless word into
        // one that looks like an insult.
        EXPECT_FALSE(filter.IsBlackList(CategoryProcessor::Stripped(innocent))) << innocent;
    }
    // A right answer in one category is an innocent miss in another, but for a few with a far better known meaning.
    std::set<std::string> masked;
    for (const auto& category : Table<CategoryDB>().categories) {
        for (const Answer& answer : category->answers) {
            // A copy, so that adding the normalised answer does not change the table. The synonyms
            // are already normalised, as the test above demands.
            auto forms = answer.synonyms;
            forms.push_back(answer.stripped);
            std::ranges::copy_if(forms, std::inserter(masked, masked.end()),
                                 [&](const std::string& form) { return filter.IsBlackList(form); });
        }
    }
    // The list is an upper bound: a word that is no longer masked passes, while a newly masked
    // answer fails and has to be judged by hand.
    EXPECT_THAT(masked, testing::IsSubsetOf({"ass", "asses", "blue tits", "dick whittington", "great tits", "kick ass",
                                             "spotted dick", "mamon", "tits"}));
}

TEST_F(ShippedContentTest, EveryCategoryCanBeShownAndPlayed) {
    const CategoryDB& table = Table<CategoryDB>();
    for (const auto& category : table.categories) {
        SCOPED_TRACE(category->id);
        // A category whose topic is missing from the table could not be placed under any heading.
        EXPECT_TRUE(table.GetTopic(category->topic));
        EXPECT_TRUE(Pictures::Get().Exists(category->icon));
        EXPECT_GE(category->answers.size(), 12u);
        // The title follows the device's language, which need not be the category's: every slot holds the same one.
        ASSERT_TRUE(category->publicName && !category->publicName->en.empty());
        // GetListData gives the title's slots for all languages, and each must equal the English
        // one.
        EXPECT_THAT(category->publicName->GetListData(), testing::Each(category->publicName->en));
        EXPECT_EQ(category->letter, category->potentialLetters);
        for (const Answer& answer : category->answers) {
            // The stored forms are in lower case, so the letter is lowered to match. For a
            // category without a letter the prefix is empty, which every answer has, so one check
            // serves both kinds.
            EXPECT_TRUE(answer.stripped.starts_with(ToLower(category->letter))) << answer.answer;
        }
    }
}

TEST_F(ShippedContentTest, EveryLanguageHasEveryTopicLetterRoundsAndATutorial) {
    const CategoryDB& table = Table<CategoryDB>();
    for (const SystemLanguage language : LocalizationSystem::GetSupportLanguages()) {
        SCOPED_TRACE(LanguageName(language));
        // A localization of its own, so switching languages does not touch the running game's.
        LocalizationSystem loc;
        loc.currentLanguage = language;
        const bool isEnglish = language == SystemLanguage::English;
        // English has the far larger stock, so it is held to higher minimums than the other
        // languages, here and for the letter categories.
        EXPECT_GE(table.AvailableCategory(&loc, false).size(), isEnglish ? 200u : 60u);
        EXPECT_GE(table.AvailableLetterCategoryIdsNonUS(&loc).size(), isEnglish ? 20u : 8u);
        for (const auto& topic : table.GetActivedTopic()) {
            EXPECT_FALSE(table.GetCategoryByTopicId(&loc, topic->id, true).empty()) << topic->id;
        }

        // A copy of the configured list, which mixes all languages, cut down to the categories of
        // this one.
        auto tutorial = Table<FTUEConfig>().initalCategories;
        std::erase_if(tutorial, [&](const std::string& id) { return !loc.IsIDMatchWithCurrentLanguage(id); });
        EXPECT_FALSE(tutorial.empty());
        // Compared with the list that leaves out categories meant for the US alone, so that the
        // tutorial works for players everywhere.
        EXPECT_THAT(tutorial, testing::IsSubsetOf(table.AvailableCategoryIdsNonUS(&loc)));
    }
}

TEST_F(ShippedContentTest, EveryCategoryThatATableNamesCanBePlayed) {
    const CategoryDB& table = Table<CategoryDB>();
    auto& story = Table<StoryModeConfig>();
    for (const StoryModeInfo& level : story.Infos) {
        // Stricter than a lookup by id, which would also find a disabled category.
        EXPECT_TRUE(table.IsCategoryEnable(level.CategoryId, false)) << level.Id << ": " << level.CategoryId;
    }
    // Both lists hold ids of levels, not of categories, so each must lead to an entry in the level
    // table.
    for (const auto* ids : {&story.LevelInfoIds, &story.RerollInfoIds}) {
        for (const std::string& id : *ids) {
            EXPECT_TRUE(story.GetStoryModeInfo(id)) << id;
        }
    }
    for (const SystemLanguage language : LocalizationSystem::GetSupportLanguages()) {
        LocalizationSystem loc;
        loc.currentLanguage = language;
        for (const Tournament& tournament : Table<TournamentConfig>().items) {
            // The same tag has to serve every language. Five categories are enough for the three
            // wins of a tier without a repeat, as matches go through all of a tag's categories
            // before using one again.
            EXPECT_GE(table.GetCategoriesByTag(&loc, {tournament.wordListTag}).size(), 5u)
                << LanguageName(language) << ": " << tournament.wordListTag;
        }
    }
}

TEST_F(ShippedContentTest, PowerUpsArePaidWithKnownItems) {
    for (const auto& item : Table<PowerUpConfig>().items) {
        for (const GameCost& cost : item->paymentTypes) {
            // Watching an advertisement is a way to pay without an item, so it is the one id that
            // need not be in the goods table.
            EXPECT_TRUE(cost.id == WatchAdPayment || Table<VirtualGoods>().Get(cost.id)) << item->id << ": " << cost.id;
        }
    }
}

} // namespace
} // namespace plinkary
