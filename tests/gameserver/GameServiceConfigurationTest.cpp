/*
 * Checks when a deployment counts as valid or as changed, how endpoint paths are filled, and what
 * a configuration service keeps when it is decoded from JSON. Complete supplies a valid
 * configuration that the tests alter one field at a time. Refusals show in the return value, false
 * or nullopt, and not as exceptions.
 */
#include "gameserver/gameservice/GameServiceConfiguration.h"

#include "foundation/json/Serializer.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

GameServiceConfiguration Complete() {
    // Filled by position. The first text is empty and the result still counts as valid.
    return {"", "sku", "https://game.example", "secret", "key", {"0.5"}};
}

TEST(GameServiceConfigurationTest, OnlyTheSkuAddressSecretAndKeyMatter) {
    EXPECT_TRUE(Complete().IsValid());
    GameServiceConfiguration other = Complete();
    other.gameId = "pvorn";
    other.retries = {"9"};
    EXPECT_FALSE(Complete().IsMajorConfigurationChange(&other));
    // Having nothing to compare with is not a major change.
    EXPECT_FALSE(Complete().IsMajorConfigurationChange(nullptr));
    // Pointers to members let one loop blank each field in turn; any one of them alone spoils
    // validity and makes a major change.
    for (std::string GameServiceConfiguration::* field :
         {&GameServiceConfiguration::skuid, &GameServiceConfiguration::url, &GameServiceConfiguration::secret,
          &GameServiceConfiguration::key}) {
        GameServiceConfiguration changed = Complete();
        changed.*field = "";
        EXPECT_FALSE(changed.IsValid());
        EXPECT_TRUE(Complete().IsMajorConfigurationChange(&changed));
    }
}

TEST(GameServiceConfigurationTest, PlaceholdersAreFilledWithEncodedTextsOfTheRightCount) {
    GameServiceConfigurationService service;
    // The slash inside a parameter is encoded as %2F, so it cannot add a path segment.
    EXPECT_EQ(service.GetEndpointPath("updatePushToken", {"a/b", "c"}), "/notifications/a%2Fb/c/token/update");
    // Two placeholders with one parameter give no path at all, not a half-filled one.
    EXPECT_EQ(service.GetEndpointPath("updatePushToken", {"a"}), std::nullopt);
    EXPECT_TRUE(TestLog::Contains("Invalid parameter count 2 for endpoint /notifications/{0}/{1}/token/update"));
    // Placeholders must be numbers, so a name in braces makes the endpoint unusable.
    service.endpoints["broken"] = Endpoint("/x/{y}");
    EXPECT_EQ(service.GetEndpointPath("broken", {"a"}), std::nullopt);
    EXPECT_EQ(service.GetEndpointPath("missing"), std::nullopt);
}

TEST(GameServiceConfigurationTest, ADecodedServiceKeepsTheDefaultPathsAndItsActiveKey) {
    const auto service = FromJsonValue<GameServiceConfigurationService>(Json::parse(R"({
        "activeConfigurationKey": "prod",
        "configurations": {"prod": {"skuid": "s", "url": "https://game.example/base/", "secret": "x", "key": "k"}},
        "endpoints": {"identify": {"path": "/elsewhere"}, "extra": {"path": "/extra"}}})"));

    // Paths in the JSON are not taken over: a built-in endpoint keeps its default, and an
    // additional one exists with an empty path, unlike an unknown name, which gives nullopt.
    EXPECT_EQ(service.GetEndpointPath("identify"), "/users/identify");
    EXPECT_EQ(service.GetEndpointPath("login"), "/users/login/facebook");
    EXPECT_EQ(service.GetEndpointPath("extra"), "");
    ASSERT_TRUE(service.GetActiveConfiguration());
    // A reference that starts with a slash replaces the whole path of the base, so /base/
    // disappears.
    EXPECT_EQ(service.GetActiveConfiguration()->baseUrl->Resolve("/users/identify")->ToString(),
              "https://game.example/users/identify");

    // The changes below need a copy because the decoded service is const.
    GameServiceConfigurationService copy = service;
    // An unknown key is refused and leaves the active one as it was.
    EXPECT_FALSE(copy.SetActiveConfiguration("qa"));
    EXPECT_EQ(copy.ActiveConfigKey(), "prod");
    EXPECT_FALSE(copy.AddConfiguration("prod", Complete()));
    // An invalid configuration is refused even under a free key, and leaves that key free for the
    // next line.
    EXPECT_FALSE(copy.AddConfiguration("qa", GameServiceConfiguration()));
    EXPECT_TRUE(copy.AddConfiguration("qa", Complete()));
    EXPECT_FALSE(copy.AddEndpoint("login", "/again"));
}

} // namespace
} // namespace plinkary
