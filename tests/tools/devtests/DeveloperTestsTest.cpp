/*
 * Boots the developer test screen, presses its sound button and listens on the event manager for
 * the sound events this raises.
 */
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "support/game/GameTest.h"

namespace plinkary {
namespace {

class DeveloperTestsTest : public GameTest {
protected:
    DeveloperTestsTest() { options.tool = "devtests"; }
};

TEST_F(DeveloperTestsTest, TheSoundButtonRaisesItsEventAsOftenAsItSays) {
    Boot();
    ExpectUi("Tools.DeveloperTestsScreen");
    Owner owner;
    std::vector<std::string> heard;
    // Listening starts before the tap, because the three events are expected in `heard` as soon as
    // the tap returns.
    Service<GameEventManager>().Listen({&owner, [&](int, const Param& data) { heard.push_back(data.Text()); }},
                                       {GameEvent::SFX::Common});
    Shot("devtests");
    Tap("testAudio");
    EXPECT_EQ(heard, std::vector<std::string>(3, "BonusAdded"));
}

} // namespace
} // namespace plinkary
