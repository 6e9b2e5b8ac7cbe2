/*
 * Checks the cipher and digests against values made elsewhere, and the GUID and settings lookup by
 * shape, size or round trip. The settings test changes the process environment, so it removes its
 * variable again before it looks the setting up a second time.
 */
#include "foundation/Settings.h"
#include "foundation/crypto/Digest.h"
#include "foundation/crypto/SimpleCryptoHelper.h"
#include "foundation/crypto/Tokens.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace plinkary {
namespace {

using namespace SimpleCryptoHelper;

// Made with the openssl command from the password "pass" and the salt "SALT".
constexpr std::string_view Enciphered = "Fuxc0uVfqeHbOLKciAoxfVUbQqAoztUqZT4o53b6uEw=";

TEST(ContentCipher, MatchesAnIndependentEncoder) {
    EXPECT_EQ(ToBase64(Encrypt("Crème 😀", "pass", "SALT").value()), Enciphered);
    EXPECT_EQ(Decrypt(FromBase64(Enciphered).value(), "pass", "SALT"), "Crème 😀");
    EXPECT_EQ(Decrypt(Encrypt("with the settings")), "with the settings");
}

TEST(ContentCipher, BadInputGivesTheEmptyTextAndAWarning) {
    const Bytes bytes = FromBase64(Enciphered).value();
    // Each of these three failures adds one warning, hence the count of 3: a wrong password, the
    // 32 enciphered bytes cut to 31, and no bytes.
    EXPECT_EQ(Decrypt(bytes, "other", "SALT"), "");
    EXPECT_EQ(Decrypt(bytes.substr(1), "pass", "SALT"), "");
    EXPECT_EQ(Decrypt("", "pass", "SALT"), "");
    EXPECT_EQ(TestLog::Count("Cannot decipher"), 3);
    // This text makes the one-argument form throw, where the bad bytes above gave the empty text.
    EXPECT_THROW(Decrypt("<html>"), std::invalid_argument);
}

TEST(Crypto, DigestsMatchPublishedVectors) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_TRUE(ConstantTimeEquals("abc", "abc"));
    EXPECT_FALSE(ConstantTimeEquals("abc", "abd") || ConstantTimeEquals("ab", "abc"));
    // The fixed 4 marks a random GUID, and the digit 8, 9, a or b its variant.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Settings, TheEnvironmentOverridesTheFile) {
    setenv("PLINKARY_CONTENT_SALT", "mine", 1);
    EXPECT_EQ(Settings::Get("contentSalt"), "mine");
    unsetenv("PLINKARY_CONTENT_SALT");
    EXPECT_EQ(Settings::Get("contentSalt").size(), 16u);
    EXPECT_THROW(Settings::Get("noSuchSetting"), std::runtime_error);
}

} // namespace
} // namespace plinkary
