/*
 * Checks how links are read, built and kept. Received parameters gather in one shared map, which
 * outlives a reboot until it is cleared, so the tests clear it wherever an earlier link could hide
 * a failure.
 */
#include "backend/links/DeepLinkReceiver.h"
#include "engine/device/Device.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

TEST(UriHelper, ReadsThePairsOfEveryFormOfLink) {
    // A pair needs exactly one equals sign, so a=1=2 and b are dropped, and of two values for one
    // key the last wins. Parameters ahead of redirect? are not read, which is why via is missing.
    const std::pair<const char*, const char*> cases[] = {
        {"https://x.example/redirect?f=friend&name=Ann%20B+C", "f:friend name:Ann B C "},
        {"https://x.example/?via=1&to=redirect?f=friend", "f:friend "},
        {"https://x.example/open?f=friend", "f:friend "},
        {"pv://f=friend&id=7", "f:friend id:7 "},
        {"pv://redirect?a=1=2&b&c=?3", "c:3 "},
        {"pv://redirect?a=1&a=2", "a:2 "},
        {"", ""},
    };
    for (const auto& [link, expected] : cases) {
        std::string pairs;
        for (const auto& [key, value] : UriHelper::GetParams(link)) {
            pairs += key + ":" + value + " ";
        }
        EXPECT_EQ(pairs, expected) << link;
    }
    EXPECT_EQ(DeepLinkReceiver::GenerateLink({{"a", "x y"}, {"b", "1"}}, "pv://"), "pv://a=x+y&b=1");
}

using DeepLinkTest = GameTest;

TEST_F(DeepLinkTest, TheLaunchLinkIsPendingUntilHandledAndDoesNotComeBack) {
    options.link = "pv://redirect?f=friend&id=7";
    Boot();
    Device::Get().ReceiveLink("pv://redirect?id=8");
    Reboot();
    // The second link is laid over the first: id goes from 7 to 8, while f stays from the launch
    // link.
    EXPECT_EQ(DeepLinkReceiver::GetByKey("f"), "friend");
    EXPECT_EQ(DeepLinkReceiver::GetByKey("id"), "8");

    DeepLinkReceiver::DeepLinks().clear();
    // The launch link is still in the options, but a reboot must not read it a second time.
    Reboot();
    EXPECT_EQ(DeepLinkReceiver::GetByKey("id", "none"), "none");
}

TEST_F(DeepLinkTest, AnAwkwardNameSurvivesALongAndAShortLink) {
    Boot();
    // Holds the characters that links use as syntax, so one missed or doubled escape would change
    // it.
    const std::string name = "Zoé & 100%+ a=b?";
    const std::string invite = DeepLinkReceiver::GenerateLink({{"name", name}}, "pv://redirect?");
    std::vector links{DeepLinkReceiver::GenerateLongDynamicLink(invite, "link.example")};
    EXPECT_THAT(links[0], testing::HasSubstr("&ofl=https%3A%2F%2Fplinkary.example%2F&efr=1&isi="));
    Owner owner;
    DeepLinkReceiver::GenerateShortDynamicLink(invite, "link.example",
                                               {&owner, [&](const std::string& link) { links.push_back(link); }}, {});
    WaitFor("the short link", [&] { return links.size() == 2; });

    for (const std::string& link : links) {
        // Without this the name from the first link would still be there, and the second would
        // pass unread.
        DeepLinkReceiver::DeepLinks().clear();
        Device::Get().ReceiveLink(link);
        EXPECT_EQ(DeepLinkReceiver::GetByKey("name"), name) << link;
    }
}

} // namespace
} // namespace plinkary
