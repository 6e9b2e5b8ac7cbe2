/*
 * Checks the order, failure and removal rules of the event bus. Say makes a listener that adds its
 * letter to heard, and Track raises an event and returns the letters, so a string such as "*i"
 * shows who heard it and in what order.
 */
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <numeric>

namespace plinkary {
namespace {

constexpr int a = 1;
constexpr int b = 2;

struct GameEventTest : testing::Test, Owner {
    GameEventManager::OnEvent Say(const Owner* owner, char letter) {
        return {owner, [this, letter] { heard += letter; }};
    }

    std::string Track(int eventId) {
        bus.Track(eventId);
        // Takes the letters and leaves heard empty, so each call reports its own event only.
        return std::exchange(heard, {});
    }

    GameEventManager bus;
    std::string heard;
};

TEST_F(GameEventTest, IdsKeepTheValuesThatStoredDataUses) {
    EXPECT_EQ(GameEvent::UI::Screen_Changed, -2039716787);
    EXPECT_EQ(GameEvent::All::NameOf(663325860), "Show_Dialog");
    // Added up as long long, since ids near two billion would overflow an int after a few entries.
    // A single changed id changes the sum.
    const auto sum = std::transform_reduce(GameEvent::All::all.begin(), GameEvent::All::all.end(), 0LL, std::plus(),
                                           [](const auto& entry) -> long long { return entry.id; });
    EXPECT_EQ(sum, 19664048043);
}

TEST_F(GameEventTest, ListenersOfAllEventsGoFirstAndMayAddOneForTheSameEvent) {
    // Listed twice, so it hears the event twice. The listener of all events then adds "n", which
    // still hears this event because that chain runs later, and "x", which joins the chain already
    // running and does not.
    bus.Listen(Say(this, 'i'), {a, a});
    bus.Listen({this, [this](int eventId, const Param& data) {
                    heard += data.Text();
                    bus.Listen(Say(this, 'n'), {eventId});
                    bus.Listen(Say(this, 'x'));
                }});
    bus.Track(a, "Back:");
    EXPECT_EQ(heard, "Back:iin");
}

TEST_F(GameEventTest, AThrowingListenerEndsOnlyItsChainForThatEvent) {
    // Sits ahead of "*" in the chain of all events, so "*" misses event a. The event's own chain
    // still runs, and b is heard by both.
    bus.Listen([](int eventId, const Param&) {
        if (eventId == a) {
            throw std::runtime_error("deaf");
        }
    });
    bus.Listen(Say(this, '*'));
    bus.Listen(Say(this, 'i'), {a, b});
    EXPECT_EQ(Track(a), "i");
    EXPECT_TRUE(TestLog::TakeException("deaf"));
    EXPECT_EQ(Track(b), "*i");
}

TEST_F(GameEventTest, UnlistenRemovesOneSubscriptionPerChainAndDeathRemovesAll) {
    auto owner = std::make_unique<Owner>();
    bus.Listen(Say(owner.get(), '*'));
    bus.Listen(Say(owner.get(), 'i'), {a, a, b, b});

    // Naming event a takes one subscription from its chain and also the one from the chain of all
    // events, so "*" is gone from both results. The call without ids takes one from each chain:
    // none is left for a, one for b, until the owner dies.
    bus.Unlisten(owner.get(), {a});
    EXPECT_EQ(Track(a), "i");
    EXPECT_EQ(Track(b), "ii");
    bus.Unlisten(owner.get());
    EXPECT_EQ(Track(a), "");
    EXPECT_EQ(Track(b), "i");
    owner.reset();
    EXPECT_EQ(Track(b), "");
}

} // namespace
} // namespace plinkary
