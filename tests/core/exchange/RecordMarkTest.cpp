/*
 * Checks that a RecordMark can be taken back and put on again. Each case changes a saved record
 * through Make, compares the two JSON patches the mark holds, then runs Undo and Apply and
 * compares the records' text after each. The cases share two records and run in order, each
 * starting from what the previous one left applied.
 */
#include "core/exchange/RecordMark.h"

#include "core/player/UserProfile.h"
#include "core/player/UserSetting.h"
#include "foundation/json/Serializer.h"
#include "support/game/SavedGameTest.h"

namespace plinkary {
namespace {

class RecordMarkTest : public SavedGameTest {};

// The mark compares the record's text member by member and reads back only what differs; what it keeps must be the
// patch of the whole record either way, at any depth.
TEST_F(RecordMarkTest, TheMarkIsThePatchOfTheRecordBothWays) {
    // Holds a function instead of a finished mark because Make changes the record at once, and the
    // loop must take the record's text before that.
    struct Case {
        std::function<RecordMark()> make;
        std::string change;
        std::string undo;
    };
    Record<UserProfile>().profile->name = "Ann";
    Record<UserProfile>().profile->userExperience.totalXp = 40;
    Record<UserSetting>().receivedRewards = {"follow"};
    const auto profile = Saves().GetProfileData<UserProfile>();
    const auto setting = Saves().GetProfileData<UserSetting>();
    const std::vector<Case> cases{
        {[&] { return RecordMark::Make(profile, [](UserProfile& record) { record.profile->name = "Bo"; }); },
         R"({"profile":{"name":"Bo"}})", R"({"profile":{"name":"Ann"}})"},
        {[&] {
             // Only members that differ are listed: the name, already "Bo" from the case above, is
             // in neither patch.
             return RecordMark::Make(profile, [](UserProfile& record) {
                 record.profile->userExperience.totalXp = 41;
                 record.profile->CountryCode = "FR";
             });
         },
         R"({"profile":{"userExperience":{"totalXp":41.0},"CountryCode":"FR"}})",
         R"({"profile":{"userExperience":{"totalXp":40.0},"CountryCode":""}})"},
        {[&] {
             // A changed list goes into the patch whole, so the undo repeats the old list instead
             // of naming the entry to drop.
             return RecordMark::Make(setting, [](UserSetting& record) {
                 record.AddReceived("rate");
                 record.soundEnabled = false;
             });
         },
         R"({"soundEnabled":false,"receivedRewards":["follow","rate"]})",
         R"({"soundEnabled":true,"receivedRewards":["follow"]})"},
        {[&] { return RecordMark::Make(setting, [](UserSetting&) {}); }, "{}", "{}"},
    };
    for (const Case& mark : cases) {
        // Both records go into the text, so a mark that also touched the other one would show.
        const std::string before = Serialize(*profile) + Serialize(*setting);
        const RecordMark made = mark.make();
        EXPECT_EQ(made.change, mark.change);
        EXPECT_EQ(made.undo, mark.undo);
        const std::string after = Serialize(*profile) + Serialize(*setting);
        made.Undo();
        EXPECT_EQ(Serialize(*profile) + Serialize(*setting), before);
        EXPECT_TRUE(made.Apply());
        EXPECT_EQ(Serialize(*profile) + Serialize(*setting), after);
    }
}

} // namespace
} // namespace plinkary
