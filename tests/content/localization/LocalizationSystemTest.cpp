/*
 * Checks how a language is chosen, how texts are looked up in it and how category ids are matched
 * to it, on a bare Engine. LoadCurrentLanguage combines the stored preference with the device's
 * language and country and writes a number back. Lookups use the table given to Init and the
 * public currentLanguage, which the tests set directly.
 */
#include "content/localization/LocalizationSystem.h"

#include "TranslationKeys/result.h"
#include "content/localization/StringExtensions.h"
#include "core/localization/LanguageTable.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using enum SystemLanguage;

// Pins the number of a key at compile time, so a changed code stops the build.
static_assert(TranslationKeys::result::round_score == 628950224);

struct LocalizationSystemTest : testing::Test {
    // Declared before texts, so it is built first and destroyed last.
    Engine engine;
    LocalizationSystem texts;
};

TEST_F(LocalizationSystemTest, TakesTheStoredLanguageElseTheDevicesAndFollowsTheCountry) {
    struct Case {
        int stored;
        SystemLanguage device;
        std::string country;
        SystemLanguage current;
        int storedAfter;
    };
    // A stored -1 means no choice yet, so the device decides; German ends as English, 10. The
    // number 34 is Spanish: with country "AR" or "mx" the current language becomes Portuguese, yet
    // 34 stays stored, so the same preference gives Spanish again under "ES" or no country. The
    // country does not touch French.
    for (const Case& start : std::vector<Case>{{-1, French, "FR", French, 14},
                                               {-1, German, "DE", English, 10},
                                               {-1, Portuguese, "PT", Portuguese, 28},
                                               {-1, Spanish, "AR", Portuguese, 34},
                                               {34, English, "mx", Portuguese, 34},
                                               {34, English, "ES", Spanish, 34},
                                               {34, English, "", Spanish, 34},
                                               {14, Spanish, "MX", French, 14}}) {
        SCOPED_TRACE(start.country);
        Preferences::Get().SetInt("PV_CURRENT_LANGUAGE_SYSTEM", start.stored);
        Device::Get().systemLanguage = start.device;
        Device::Get().countryCode = start.country;
        texts.LoadCurrentLanguage();
        EXPECT_EQ(texts.currentLanguage, start.current);
        EXPECT_EQ(Preferences::Get().GetInt("PV_CURRENT_LANGUAGE_SYSTEM"), start.storedAfter);
    }
}

TEST_F(LocalizationSystemTest, AnswersInTheCurrentLanguageElseEnglishElseNothing) {
    // The rows cover a text in two languages, one in English alone, one with an empty id and a
    // null entry that lookups must step over.
    const auto table = std::make_shared<LanguageTable>();
    table->AddNewKeyRuntime(English, "result.active_round", "Round {0}")->fr = "Manche {0}";
    table->AddNewKeyRuntime(English, "result.button_play", "Play");
    table->AddNewKeyRuntime(English, "", "No id");
    table->localizationDatas.push_back(nullptr);
    texts.currentLanguage = French;
    // Without a table a lookup gives an empty text.
    EXPECT_EQ(texts.GetString("result.button_play"), "");

    texts.Init(table);
    // The 3 takes the place of {0} in the French text. The next key has no French, so its English
    // is given; an unknown code and an empty id give nothing, even though a row with an empty id
    // exists.
    EXPECT_EQ(texts.GetString(TranslationKeys::result::active_round, 3), "Manche 3");
    EXPECT_EQ(texts.GetString("result.button_play"), "Play");
    EXPECT_EQ(texts.GetImage("result.button_play"), "");
    EXPECT_EQ(texts.GetString(12345, "argument"), "");
    EXPECT_EQ(texts.GetString(""), "");

    // A null table is refused with a log line and the earlier table stays in use.
    texts.Init(nullptr);
    EXPECT_TRUE(TestLog::Contains("Init Failed"));
    EXPECT_EQ(texts.GetString("result.button_play"), "Play");
}

TEST_F(LocalizationSystemTest, TellsTheLanguageOfACategoryByItsId) {
    // "five_tastes" begins with F but not with FR, and "F" is shorter than a prefix; both count as
    // English.
    EXPECT_EQ(texts.GetLanguageByStringID("FR_AN_010"), French);
    EXPECT_EQ(texts.GetLanguageByStringID("five_tastes"), English);
    EXPECT_EQ(texts.GetLanguageByStringID("F"), English);
    EXPECT_EQ(texts.GetIdentifyByLanguage(German), "ID");

    // Portuguese goes with ids that begin with ES, in line with its use for Spanish in the country
    // cases above.
    texts.currentLanguage = Portuguese;
    EXPECT_TRUE(texts.IsIDMatchWithCurrentLanguage("ES_FD_029"));
    EXPECT_FALSE(texts.IsIDMatchWithCurrentLanguage("SP_FD_029"));
    EXPECT_FALSE(texts.IsIDMatchWithCurrentLanguage("E"));
}

TEST(StringExtensions, MakesAKeyFromAText) {
    // Outer spaces and marks go, and the run ": " becomes a single underscore.
    EXPECT_EQ(StringExtensions::TrimNonAlphanumeric("  Top 20: Cities! "), "Top_20_Cities");
}

} // namespace
} // namespace plinkary
