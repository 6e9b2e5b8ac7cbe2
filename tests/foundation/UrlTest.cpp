/*
 * Checks which addresses may be fetched, how relative references resolve, and how queries are read
 * and extended. The refused addresses matter as much as the accepted ones, since several only look
 * like loopback.
 */
#include "foundation/net/Url.h"

#include "foundation/net/UriExtensions.h"

#include <gtest/gtest.h>

namespace plinkary {
namespace {

TEST(Url, OnlyHttpsAndLoopbackAreFetchable) {
    for (const char* text : {"HTTPS://a.example", "http://localhost:80/x", "http://127.0.0.2", "http://[::1]:9/"}) {
        EXPECT_TRUE(Url::IsFetchable(text)) << text;
    }
    for (const char* text :
         {"", "file:///etc/passwd", "http://a.example", "http://127.0.0.1.a.example", "http://localhost@a.example",
          "http://localhost\\.a.example", "https://a.example:70000", "https://a.example/\r\nHost: b"}) {
        EXPECT_FALSE(Url::IsFetchable(text)) << text;
    }
}

TEST(Url, ResolvesReferences) {
    const Url base = Url::Parse("https://A.example:8443/v1/users?q=1").value();
    // Climbing above the root stops at the root, so "../../x/." from /v1/ ends at /x/.
    const std::pair<const char*, const char*> cases[] = {{"/x?y=2#z", "https://a.example:8443/x?y=2#z"},
                                                         {"my bank", "https://a.example:8443/v1/my%20bank"},
                                                         {"../../x/.", "https://a.example:8443/x/"},
                                                         {"//b.example", "https://b.example/"}};
    for (const auto& [reference, expected] : cases) {
        EXPECT_EQ(base.Resolve(reference).value().ToString(), expected);
    }
    EXPECT_FALSE(base.Resolve("file:/etc/passwd"));
}

TEST(Url, ReadsAndExtendsQueries) {
    // Values split at commas and repeat under one key. Parts without "=" are collected whole under
    // the empty key, and what follows a second "=" is dropped.
    const UriExtensions::QueryValues expected{{"a", {"1", "2"}}, {"", {"b", "x,y"}}, {"c d", {"é"}}};
    EXPECT_EQ(UriExtensions::ParseQueryString("a=1,2&b&c+d=%C3%A9=x&x,y"), expected);
    // The new parameter goes before the fragment.
    EXPECT_EQ(UriExtensions::AddParameter("app://x?a=1#f", "b", "&", true), "app://x?a=1&b=%26#f");
}

TEST(Url, SocialAvatarsBecomeTheLargePicture) {
    EXPECT_EQ(ToAvatarUrl("http://graph.social.example/v2/42/picture?width=9", "default"),
              "https://graph.social.example/42/picture?type=large");
    EXPECT_EQ(ToAvatarUrl("https://a.example/42/picture", "default"), "https://a.example/42/picture");
    EXPECT_EQ(ToAvatarUrl("", "default"), "default");
}

} // namespace
} // namespace plinkary
