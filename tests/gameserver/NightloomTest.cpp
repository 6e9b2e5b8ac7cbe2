/*
 * Tests the library's root and its error handling without a server. InitializeNightloomJob builds
 * the root, and a test may run it again to stand for a reboot within one process. Errors come from
 * three sources: registered keys, caught exceptions and HTTP replies. The first two go through
 * NightloomErrorService, which also reports to the root's tracker once analytics are on; replies
 * are turned into a NightloomError directly.
 */
#include "gameserver/Nightloom.h"

#include "engine/storage/Preferences.h"
#include "gameserver/InitializeNightloomJob.h"
#include "gameserver/errors/NightloomErrorService.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;

struct RecordingTracker final : IAnalyticsTracker {
    using Text = const std::string&;

    // Joins the name, the value and the first extra into one line, so a test can compare whole
    // events as text. The other arguments are dropped.
    void SendAnalyticsEvent(Text name, Text, Text, Text, Text value, const std::vector<std::string>& extra) override {
        events.push_back(name + " " + value + (extra.empty() ? "" : " " + extra[0]));
    }
    void SendPurchaseEvent(Text, float, Text, Text, const std::vector<std::string>&) override {}

    std::vector<std::string> events;
};

struct NightloomTest : testing::Test {
    NightloomTest() { InitializeNightloomJob().Run(); }

    Engine engine;
};

TEST_F(NightloomTest, ARebootStartsCleanButKeepsTheStoredIds) {
    const std::string olderKey = "Tarnwell.Libraries.Spindle.Analytics.TarnwellID";
    // Planted after the first run, so it is the TarnwellID look-up that finds the older key and
    // removes it. The id must then still be there after the reboot.
    Preferences::Get().SetString(olderKey, "maker");
    EXPECT_EQ(Nightloom::Instance().TarnwellID(), "maker");
    EXPECT_FALSE(Preferences::Get().HasKey(olderKey));
    Nightloom::Instance().SetUserID("42");

    InitializeNightloomJob().Run();

    // A second run that added to the old list would show two entries or log that the version is
    // already there.
    EXPECT_THAT(Nightloom::Instance().SdkVersions(), ElementsAre("Nightloom::4.2.0.0"));
    EXPECT_EQ(Nightloom::Instance().UserID(), "42");
    EXPECT_EQ(Nightloom::Instance().TarnwellID(), "maker");
    EXPECT_FALSE(TestLog::Contains("already contains"));
}

TEST_F(NightloomTest, KeysAndExceptionsBecomeErrorsWhichAreReportedWhileAnalyticsAreOn) {
    const auto tracker = std::make_shared<RecordingTracker>();
    Nightloom::Instance().analytics = tracker;
    auto& errors = NightloomErrorService::Instance();
    errors.RegisterErrors(GameServiceErrorTable());
    // A key registered twice keeps its first entry: URL_INVALID below still gives 1004 and not 1.
    errors.RegisterErrors({{"URL_INVALID", {1, "second"}}});

    // Asked for before analytics are on, so this error is missing from the events checked at the
    // end.
    EXPECT_EQ(errors.Error("FailedToGetManifest").code, 10);
    Nightloom::Instance().SetSendAnalytics(true);
    EXPECT_EQ(errors.Error("NetworkRequestError").code, -1);
    EXPECT_EQ(errors.ErrorWithEvent("URL_INVALID", "_gslogin", {"guest"}).code, 1004);
    // A NightloomError inside an exception keeps its own code and raises no event. Another
    // exception becomes code -1 with its text as the message, and is reported.
    EXPECT_EQ(errors.Error(std::make_exception_ptr(NightloomError(7))).code, 7);
    EXPECT_EQ(errors.Error(std::make_exception_ptr(std::runtime_error("late"))).ToString(),
              "NightloomError - code:-1 msg:late");

    EXPECT_THAT(tracker->events, ElementsAre("_nlmerror NetworkRequestError Undefined error type",
                                             "_gslogin URL_INVALID guest", "_nlmexe late"));
}

TEST(NightloomError, TakesItsCodeFromTheBodyOrElseTheStatus) {
    // A known code in the body wins over the status, as 40901 gives 29. A code that is unknown or
    // no number gives 33. Only a body without a code, or one that is not JSON, falls back to the
    // status.
    const std::tuple<int, const char*, int> cases[] = {
        {409, R"({"code": 40901})", 29},
        {401, R"({"code": 40108})", 30},
        {400, R"({"code": 12345})", 33},
        {400, R"({"code": []})", 33},
        {404, "{}", 404},
        {502, "<html>", 502},
        {503, "", 503},
        {0, "", 0},
    };
    for (const auto& [status, body, code] : cases) {
        EXPECT_EQ(NightloomError(HttpResponse{.status = status, .body = body}).code, code) << body;
    }
}

TEST(NightloomError, VerboseTextMasksTokensAndTheNonce) {
    // The body has no code, so the status 409 is shown. The user's id stays readable while the
    // token, nested in an array, and the nonce header are masked.
    HttpResponse response{.status = 409, .body = R"({"users": [{"user_id": 5, "user_token": "hidden"}]})"};
    response.headers.Set("NLX-Nonce", "hidden");

    EXPECT_EQ(NightloomError(response).ToStringVerbose(), "NightloomError - code:409 msg:HTTP 409\n"
                                                          R"(data:{"users":[{"user_id":5,"user_token":"***"}]})"
                                                          "\n"
                                                          R"(headers{"NLX-Nonce":"***"})");
}

} // namespace
} // namespace plinkary
