#include "gameserver/network/NetworkManager.h"

#include "gameserver/GameServerStandIn.h"
#include "gameserver/InitializeNightloomJob.h"
#include "gameserver/Nightloom.h"
#include "gameserver/network/GameServiceRequest.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct NetworkManagerTest : GameServerStandIn {
    // EXPECT rather than ASSERT, because a constructor cannot use the fatal assertions, which
    // return from the function.
    NetworkManagerTest() { EXPECT_TRUE(StartGameService(Json::object()).value); }

    static Promise<Response> Get(const std::string& path) {
        return std::make_shared<GameServiceRequest>(HttpMethod::Get, path)->Send();
    }

    std::string BankPath() const { return "/users/" + Nightloom::Instance().UserID() + "/bank"; }
};

TEST_F(NetworkManagerTest, ServerErrorsAreRetriedAfterATenthOfASecondThenOneThenThree) {
    // Three failures use up the canned answers, so the fourth attempt reaches the server's own
    // bank, which is empty.
    faults->Answer("/bank", 503, "{}", 3);

    const auto reply = Await(Get(BankPath()));

    ASSERT_TRUE(reply.value);
    EXPECT_EQ(reply.value->data["bank"], Json::object());
    const auto attempts = Seen("/bank");
    ASSERT_EQ(attempts.size(), 4U);
    std::vector<double> gaps;
    for (std::size_t index = 1; index < attempts.size(); ++index) {
        // Frames come every sixtieth of a second, and a reply takes one to arrive.
        gaps.push_back(std::round((attempts[index].at - attempts[index - 1].at).count() * 10) / 10);
    }
    // Rounding to tenths hides the frames spent on the way: a gap of 0.133 s becomes 1.33, then 1,
    // then 0.1.
    EXPECT_THAT(gaps, ElementsAre(0.1, 1.0, 3.0));
}

TEST_F(NetworkManagerTest, AFourthServerErrorIsTheLastAndOtherFailuresAreNotRetried) {
    // Four failures match the first attempt and its three retries, so the last answer becomes the
    // result, with the code from its body.
    faults->Answer("/bank", 503, R"({"code": 50003})", 4);
    EXPECT_EQ(Await(Get(BankPath())).Code(), static_cast<int>(NightloomErrorCode::DatabaseError));
    EXPECT_EQ(Seen("/bank").size(), 4U);

    // A dropped connection has status 0 and an unreadable body leaves the status 404. Each is sent
    // once, which brings the count from four to six.
    faults->Drop("/bank");
    EXPECT_EQ(Await(Get(BankPath())).Code(), 0);
    faults->Answer("/bank", 404, "not json");
    EXPECT_EQ(Await(Get(BankPath())).Code(), 404);
    EXPECT_EQ(Seen("/bank").size(), 6U);
}

TEST_F(NetworkManagerTest, ARequestWaitsUntilTheOneBeforeItHasEnded) {
    faults->Answer("/bank", 503, "{}", 1);
    // The second request is queued while the first still has a retry to come. It may go out only
    // after that retry, hence the comparison with bank[1] and not bank[0].
    const Promise<Response> first = Get(BankPath());
    const Promise<Response> second = Get("/users/" + Nightloom::Instance().UserID() + "/storage/settings");

    EXPECT_TRUE(Await(second).value);

    const auto bank = Seen("/bank");
    const auto storage = Seen("/storage/");
    ASSERT_EQ(bank.size(), 2U);
    ASSERT_EQ(storage.size(), 1U);
    EXPECT_GT(storage[0].at, bank[1].at);
    EXPECT_FALSE(first.IsPending());
}

TEST_F(NetworkManagerTest, AnAuthenticatedPostIsSignedOverTheAsciiBytesThatItSends) {
    const std::string path = "/users/" + Nightloom::Instance().UserID() + "/storage/settings";
    const auto request = std::make_shared<GameServiceRequest>(
        HttpMethod::Post, path, Json{{"storage_data", {{"name", "Zoë"}}}, {"user_token", "wrong"}});

    // The server checks the signature first, so a refusal for the token shows that the signature held.
    EXPECT_EQ(Await(request->Send()).Code(), static_cast<int>(NightloomErrorCode::InvalidUserSessionToken));

    const HttpRequest sent = Seen("/storage/").back().request;
    // The test's body held no user_id, so the request has added it before signing.
    EXPECT_THAT(sent.body, HasSubstr(R"("user_id":")" + Nightloom::Instance().UserID()));
    // A raw string, so this looks for the six characters of the escape and not for the letter
    // itself.
    EXPECT_THAT(sent.body, HasSubstr(R"(Zo\u00eb)"));
    EXPECT_TRUE(std::ranges::all_of(sent.body, [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    EXPECT_FALSE(sent.headers.Get("nlx-nonce").empty());
}

TEST_F(NetworkManagerTest, AGetCarriesNoBodyOrNonceButStillSaysJson) {
    ASSERT_TRUE(Await(Get(BankPath())).value);

    const HttpRequest sent = Seen("/bank").back().request;
    EXPECT_TRUE(sent.body.empty());
    EXPECT_TRUE(sent.headers.Get("nlx-nonce").empty());
    EXPECT_EQ(sent.headers.Get("content-type"), "application/json");
    EXPECT_EQ(sent.headers.Get("nlx-signature").size(), 64U);
}

TEST_F(NetworkManagerTest, TheSessionOutlivesARestartOfTheLibrarysRoot) {
    // Taken before the root is rebuilt, so the request names the user who logged in with the
    // earlier root.
    const std::string path = BankPath();
    InitializeNightloomJob().Run();
    EXPECT_TRUE(Await(Get(path)).value);
}

TEST_F(NetworkManagerTest, APathThatIsEmptyIsRefusedAtOnce) {
    // The constructor itself throws, so no promise is made and nothing can be queued.
    EXPECT_THROW(GameServiceRequest(HttpMethod::Get, ""), NightloomError);
}

} // namespace
} // namespace plinkary
