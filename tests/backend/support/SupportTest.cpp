/*
 * Follows a player from the help page to a sent message, then reads the filed ticket back from
 * disk. The contact button must stay out of sight until Initialize has given the player's id.
 */
#include "backend/support/UserVoice.h"
#include "foundation/Settings.h"
#include "foundation/files/Files.h"
#include "foundation/json/Json.h"
#include "support/TestLog.h"
#include "support/game/GameTest.h"

namespace plinkary {
namespace {

using SupportTest = GameTest;

TEST_F(SupportTest, AMessageIsFiledUnderThePlayersIdsAndSurvivesAFailedWrite) {
    Boot();
    UserVoice::Instance().ShowUserVoice();
    Wait(0.5s);
    EXPECT_FALSE(Sees("Contact us"));

    UserVoice::Instance().Initialize("", "player-7");
    UserVoice::Instance().ShowUserVoice();
    ExpectText("How are answers scored?");
    Shot("support");
    Tap("Contact us");
    EXPECT_FALSE(CanTap("Send"));
    Type("Kiwi is a fruit");
    {
        // Fails file operations on paths containing "support", only until this block ends. The
        // first Send therefore fails, and the second succeeds with the text still in the form.
        const Files::ScopedFault fullDisk(
            [](auto, const auto& path) { return path.string().find("support") != std::string::npos; });
        Tap("Send");
        ExpectText("could not be saved");
        Shot("support-form");
    }
    Tap("Send");
    ExpectText("Thank you!");
    Shot("support-sent");

    // Parsing the whole file as one value relies on it holding a single ticket, so the failed Send
    // must leave nothing behind.
    const Json ticket = ParseJson(Files::Read(options.dataDir / "support_tickets.jsonl"));
    EXPECT_EQ(ticket["text"], "Kiwi is a fruit");
    EXPECT_EQ(DumpJson(ticket["customFields"]),
              R"({"app_name":"Plinkary Vorn","V5_User_ID":"Unknown","BrainCloud_User_ID":"player-7"})");
    EXPECT_FALSE(TestLog::Contains(Settings::Get("supportSecret")));

    PressBack();
    ExpectText("Common questions");
    PressBack();
    ExpectNoText("Common questions");
}

} // namespace
} // namespace plinkary
