/*
 * Sends events to an analytics file and compares what lands on disk. The first test holds the
 * exact text of each line against the dump of an equal JSON value. The second passes the size
 * limit and looks for the older event in the file set aside.
 */
#include "platform/analytics/AnalyticsFile.h"

#include "engine/Engine.h"
#include "foundation/files/Files.h"
#include "foundation/files/TemporaryFolder.h"
#include "foundation/json/Json.h"
#include "foundation/text/Strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plinkary {
namespace {

// The line is written as text straight from the call; it must be what dumping the line's value gives.
TEST(AnalyticsFile, EachCallIsOneLineThatDumpsAsItsValue) {
    const Engine engine;
    const TemporaryFolder folder;
    AnalyticsFile file(folder.Path() / "analytics.jsonl");
    // The values are those a hand-written dump can easily get wrong: no parameters, quotes and
    // control characters, bytes that are not UTF-8, the largest 64-bit integer, a float beside a
    // double, and NaN and infinity, which JSON cannot express.
    const std::vector<AnalyticParams> calls{
        {},
        {{"none", std::monostate()},
         {"text", std::string("a \"quoted\"\n\ttab \x01 é")},
         {"broken", std::string("\xff\xfe")},
         {"int", -7},
         {"long", std::numeric_limits<std::int64_t>::max()},
         {"float", 0.1F},
         {"double", 1e300},
         {"nan", std::nanf("")},
         {"infinite", -HUGE_VAL},
         {"flag", true},
         {"kind", EnumText{"Rare"}},
         {"when", DateTime::FromTicks(638'400'000'000'000'001, DateTimeKind::Utc)}},
    };
    for (const AnalyticParams& parameters : calls) {
        file.Send("Stats", "event", "round_end", parameters);
    }
    const auto lines = Split(Files::Read(file.File()), '\n');
    // Each line ends with a break, so splitting without Trim gives one empty piece more: 2 calls
    // make 3 pieces.
    ASSERT_EQ(lines.size(), calls.size() + 1);
    for (std::size_t index = 0; index < calls.size(); ++index) {
        const Json value = {{"provider", "Stats"},
                            {"operation", "event"},
                            {"event", "round_end"},
                            {"parameters", ToJson(calls[index])}};
        EXPECT_EQ(lines[index], DumpJson(value)) << index;
    }
    EXPECT_EQ(lines.back(), "");
}

// The real services send their events away; the stand-in must not fill the phone with them over the months.
TEST(AnalyticsFile, KeepsOnlyTheNewestEventsOnceTheFileIsFull) {
    const Engine engine;
    const TemporaryFolder folder;
    AnalyticsFile file(folder.Path() / "analytics.jsonl");
    // The padding alone is maxBytes long, so with the JSON around it this one line already passes
    // the limit.
    file.Send("Stats", "event", "first", {{"padding", std::string(AnalyticsFile::maxBytes, 'x')}});
    file.Send("Stats", "event", "second", {});
    file.Send("Stats", "event", "third", {});

    const auto lines = Split(Trim(Files::Read(file.File())), '\n');
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(JsonString(ParseJson(lines[0]), "event"), "second");
    EXPECT_EQ(JsonString(ParseJson(lines[1]), "event"), "third");
    // The full file is kept under its own name with ".old" added, so the first event can still be
    // read there.
    const std::string setAside = Files::Read(file.File().string() + ".old");
    EXPECT_EQ(JsonString(ParseJson(setAside), "event"), "first");
}

} // namespace
} // namespace plinkary
