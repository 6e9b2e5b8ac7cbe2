/*
 * Checks the rules behind the ads on plain data, without starting the game: when a new session
 * opens, which source is drawn, and how placement records are read. A fixed start time, a fixed
 * seed and inline JSON make the results repeatable.
 */
#include "foundation/Random.h"
#include "monetisation/ads/pacing/AdsRegistryData.h"
#include "monetisation/ads/sources/AdSourceChoice.h"

#include <gmock/gmock.h>

#include <limits>

namespace plinkary {
namespace {

using testing::ElementsAre;

TEST(AdSessions, TimeInTheForegroundOrAwayOpensASession) {
    const AdSessionConfig rules{.inactiveBackgroundTime = {true, 1800}, .activeTime = {true, 600}};
    const DateTime start(2027, 3, 10, 12, 0, 0, DateTimeKind::Utc);
    AdsRegistryData data;
    data.NewOpenSession(rules, start);

    // Session 2 opens at 1600 because the foreground stretches 0-400 and 1400-1600 add up to 600;
    // the 1000 seconds away stay below 1800. In session 2 the player is away for 1799 seconds,
    // then for 1 more, which makes 1800 and opens session 3.
    const struct {
        int second;
        bool leaves;
        int session;
    } steps[] = {{400, true, 1},   {1400, false, 1}, {1600, true, 2},
                 {3399, false, 2}, {3400, true, 2},  {3401, false, 3}};
    for (const auto& [second, leaves, session] : steps) {
        const DateTime now = start.AddSeconds(second);
        // Leaving closes a stretch in the foreground, returning closes one away, so the two
        // updates must alternate.
        leaves ? data.UpdateActiveSessionTime(rules, now) : data.UpdateInactiveBackgroundSessionTime(rules, now);
        EXPECT_EQ(data.numSession, session) << second;
    }
}

TEST(AdSourceChoice, DrawsByWeightAmongTheSourcesThatAreReady) {
    Random::Seed(1);
    const std::vector<AdsSource> sources{{"down", 50}, {"spare", 0}, {"rare", 1}, {"usual", 3}};
    const auto isUp = [](const AdsSource& source) { return source.name != "down"; };
    std::map<std::string, int> drawn;
    for (int draw = 0; draw < 2000; ++draw) {
        ++drawn[ChooseAdSource(sources, ShowingMethod::Randomize, isUp)->name];
    }

    // "down" is filtered out and "spare" has weight 0, which leaves two names that can be drawn.
    EXPECT_EQ(drawn.size(), 2u);
    // Weights 3 and 1 give "usual" three quarters of 2000 draws, or 1500; 80 is about four
    // standard deviations.
    EXPECT_NEAR(drawn["usual"], 1500, 80);
    // Sequence takes the first ready source in list order and ignores its weight.
    EXPECT_EQ(ChooseAdSource(sources, ShowingMethod::Sequence, isUp)->name, "spare");
    // With no weight left among the ready sources, the draw falls back on one of them instead of
    // returning nothing.
    EXPECT_EQ(ChooseAdSource({{"down", 1}, {"spare", 0}}, ShowingMethod::Randomize, isUp)->name, "spare");
}

TEST(AdPlacements, ARecordNeedsAnEnabledFlagAndAlwaysHasASource) {
    AdsRegistryConfig config;
    Populate(config, R"({"placements": [
        {"name": "quiet", "interval": 3},
        {"name": "spot", "enabled": true, "adsSources": [{"weight": 5}, {"name": "other", "weight": 2}],
         "meta": {"min_turns": "4", "label": "x"}},
        {"name": "spot", "enabled": false},
        {"name": "bare", "enabled": true, "adsSources": []}]})");

    EXPECT_FALSE(config.IsPlacementEnabled("quiet"));
    EXPECT_TRUE(config.IsPlacementEnabled("spot")) << "the first record of a name counts";
    EXPECT_TRUE(config.IsPlacementEnabled("unlisted"));
    // An unlisted placement counts as enabled, but its interval is the largest int, so counting
    // hits won't make it due in practice.
    EXPECT_EQ(config.GetPlacementInterval("unlisted"), std::numeric_limits<int>::max());

    const auto names = [&](std::string_view placement) {
        std::vector<std::string> found;
        for (const AdsSource& source : config.GetAdsSources(placement)) {
            found.push_back(fmt::format("{} {}", source.name, source.weight));
        }
        return found;
    };
    // The source without a name is dropped, even though its weight is higher.
    EXPECT_THAT(names("spot"), ElementsAre("other 2"));
    // An empty source list gets the same default source as a placement without a record.
    EXPECT_THAT(names("bare"), ElementsAre("enhance 1"));
    EXPECT_THAT(names("unlisted"), ElementsAre("enhance 1"));

    const AdPlacementConfig& spot = *config.GetPlacementConfig("spot");
    EXPECT_EQ(spot.getMeta(AdPlacementConfig::MetaKeys::min_turns, 0), 4);
    EXPECT_EQ(spot.getMeta<std::string>("label", ""), "x");
    EXPECT_EQ(spot.getMeta("absent", 7), 7);
    // The default covers a missing key, not a bad value: "4" converts to a number above, while "x"
    // throws.
    EXPECT_THROW(spot.getMeta("label", 0), JsonError);
}

} // namespace
} // namespace plinkary
