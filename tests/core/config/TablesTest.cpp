/*
 * Checks the rules that config tables apply to their own values: time formats, the choice of a
 * bonus stage or rank, version overrides and the language of a text. The tests that switch an
 * override or set the device's language build an Engine first.
 */
#include "core/config/tables/BonusConfig.h"
#include "core/config/tables/GeneralConfig.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/localization/LanguageTable.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using TimeCases = std::vector<std::pair<std::string, TimeSpan>>;

TEST(ConfigTables, EachTimeIsReadInItsOwnFormat) {
    // Hours and minutes with two digits each and hours below 24; other texts give zero.
    for (const auto& [text, span] : TimeCases{{"01:30", 90min}, {"1:30", 0s}, {"24:00", 0s}, {"", 0s}}) {
        EXPECT_EQ(GeneralConfig::ConvertTime(text), span) << text;
    }
    // Days, a dot, then hours and minutes: "2.03:00" is 2 × 24 + 3 = 51 hours. A text without days
    // or with hour 25 falls back to one day, not to zero.
    for (const auto& [text, span] : TimeCases{{"2.03:00", 51h}, {"03:00", 24h}, {"2.25:00", 24h}, {"2", 24h}}) {
        MultiplayerConfig config;
        config.expirySessionTime = text;
        EXPECT_EQ(config.GetExpirySessionTime(), span) << text;
    }
    // Here minutes stop below 60, so "00:90:00" gives zero.
    for (const auto& [text, span] : TimeCases{{"12:30:00", 750min}, {"13:00:00", 13h}, {"00:90:00", 0s}}) {
        EXPECT_EQ(FreeCoins{.time = text}.GetTimeSpan(), span) << text;
    }
    // The same text is 90 minutes for BonusCoins, which lets each part run over. A fourth part has
    // no effect but must be a number, so "1:0:0:x" fails, as does the two-part "1:00"; these are
    // the two logged lines.
    for (const auto& [text, span] : TimeCases{{"00:90:00", 90min}, {"30:0:0:5", 30h}, {"1:00", 0s}, {"1:0:0:x", 0s}}) {
        EXPECT_EQ(BonusCoins{.time = text}.GetTimeSpan(), span) << text;
    }
    EXPECT_EQ(TestLog::Count("Can not parse BonusCoins.time to TimeSpan"), 2);
}

TEST(ConfigTables, TheBonusStageIsTheLatestReachedOrElseTheEarliest) {
    BonusConfig config;
    EXPECT_EQ(config.GetFreeCoins(0), nullptr);

    config.configs = {{.daysPlayed = 7}, {.daysPlayed = 3}, {.daysPlayed = 3}};
    // Results are compared by address, which tells the two stages for day 3 apart. Day 0 is before
    // every stage and gets the first of the earliest ones, index 1; days 3 and 6 get the last one
    // reached, index 2; day 10 gets index 0.
    for (const auto& [days, index] : {std::pair{0, 1}, {3, 2}, {6, 2}, {10, 0}}) {
        EXPECT_EQ(config.GetBonusConfig(days), &config.configs[index]) << days;
    }
}

TEST(ConfigTables, RanksAndTheVersionDecideWhoMeets) {
    const Engine engine;
    MultiplayerConfig config;
    config.version = "1";
    // Without definitions there is still a rank id. With them the bound belongs to the higher
    // rank: 9 is "low", 10 is "high".
    EXPECT_EQ(config.GetRankId(9), "Rank_0");
    config.rankDefinition = {{0, "low"}, {10, "high"}};
    EXPECT_EQ(config.GetRankId(9), "low");
    EXPECT_EQ(config.GetRankId(10), "high");

    // Switched on with no override version set, the table's own version still counts.
    config.SetEnableVersionOverride(true);
    EXPECT_TRUE(config.IsSameVersion("1"));
    config.SetOverrideVersion("qa");
    EXPECT_TRUE(config.IsSameVersion("qa"));
    config.SetEnableVersionOverride(false);
    EXPECT_TRUE(config.IsSameVersion("1"));
}

TEST(ConfigTables, ATextFollowsTheDeviceLanguageAndFallsBackToEnglish) {
    const Engine engine;
    LanguageTable table;
    table.AddNewKeyRuntime(SystemLanguage::German, "menu.play", "Spielen")->en = "Play";
    const auto text = table.GetTextByKey("menu.play");

    using enum SystemLanguage;
    // One text object serves all three rounds, so Get must read the device's language at each
    // call. French has no entry here and Unknown is no language, so both give the English text.
    for (const auto& [language, expected] : {std::pair{German, "Spielen"}, {French, "Play"}, {Unknown, "Play"}}) {
        Device::Get().systemLanguage = language;
        EXPECT_EQ(text->Get(), expected);
    }
    EXPECT_EQ(text->GetGroupName() + "/" + text->GetKeyName(), "menu/play");
    // An id without a dot has no group of its own and is put under "common".
    text->id = "ok";
    EXPECT_EQ(text->GetGroupName() + "/" + text->GetKeyName(), "common/ok");
}

} // namespace
} // namespace plinkary
