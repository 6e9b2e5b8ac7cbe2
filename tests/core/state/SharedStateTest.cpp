/*
 * Exercises three ways of sharing state without passing it along: a cache keyed by strings, a
 * locator keyed by type and broadcasts keyed by a tag type. Their state is reached through static
 * calls, so each test uses its own keys or types.
 */
#include "core/state/BroadCast.h"
#include "core/state/Locator.h"
#include "core/state/MemCached.h"
#include "foundation/time/DeviceClock.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

struct SharedStateTest : testing::Test {
    // The expiry test installs a clock that refers to a local variable, so the source must be
    // reset before a later reader calls it.
    ~SharedStateTest() override { DeviceClock::SetSource({}); }

    Engine engine;
};

TEST_F(SharedStateTest, TheCacheReplacesRemovesAndRefusesTheWrongType) {
    const auto match = std::make_shared<int>(2);
    MemCached::Set("match", std::make_shared<int>(1));
    MemCached::Set("match", match);
    // Storing an empty pointer leaves the entry alone: the next read still finds the second
    // pointer.
    MemCached::Set("match", std::shared_ptr<int>());
    EXPECT_EQ(MemCached::Get<std::shared_ptr<int>>("match"), match);
    EXPECT_THROW(MemCached::Get<bool>("match"), std::logic_error);

    MemCached::Set("flag", true);
    // The true argument removes the entry as it is read, so the second read gets the default,
    // false.
    EXPECT_TRUE(MemCached::Get<bool>("flag", true));
    EXPECT_FALSE(MemCached::Get<bool>("flag", true));
}

TEST_F(SharedStateTest, ACacheEntryLastsThroughTheSecondInWhichItExpires) {
    DateTime now = DeviceClock::UtcNow();
    DeviceClock::SetSource([&] { return now; });
    // A lifetime of zero is still readable at the same moment. One second later the read gives 0,
    // the default for int.
    MemCached::Set("tab", 3, 0s);
    EXPECT_EQ(MemCached::Get<int>("tab"), 3);
    now = now.AddSeconds(1);
    EXPECT_EQ(MemCached::Get<int>("tab"), 0);
}

TEST_F(SharedStateTest, TheLocatorKeepsASharedInstanceButNeverADeadOne) {
    Locator<int>::Set(std::make_shared<int>(7));
    EXPECT_EQ(*Locator<int>::Instance(), 7);

    auto owner = std::make_unique<Owner>();
    // Here the locator gets a plain pointer and does not keep the object alive, but must notice
    // its end.
    Locator<Owner>::Set(owner.get());
    EXPECT_EQ(Locator<Owner>::Instance(), owner.get());
    owner.reset();
    EXPECT_EQ(Locator<Owner>::Instance(), nullptr);
}

TEST_F(SharedStateTest, ABroadcastReachesEarlierReceiversOnce) {
    struct Language;
    const Owner early;
    const Owner late;
    const auto check = BroadCast::CheckMessageValue<Language, int>;
    BroadCast::RegistryReceiveMessege<Language>(&early, 1);
    BroadCast::RegistryReceiveMessege<Language>(&early, 2);
    BroadCast::BroardCastMessageValue<Language>(9);
    EXPECT_EQ(check(&late), std::nullopt);
    BroadCast::RegistryReceiveMessege<Language>(&late, 3);

    // The broadcast 9 is read once. After that the value from the first registration, 1, returns;
    // the 2 did not replace it. The late receiver missed the broadcast and gets its own 3.
    EXPECT_EQ(check(&early), 9);
    EXPECT_EQ(check(&early), 1);
    EXPECT_EQ(check(&late), 3);
}

} // namespace
} // namespace plinkary
