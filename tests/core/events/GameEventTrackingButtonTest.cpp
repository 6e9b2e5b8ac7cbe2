/*
 * Presses the buttons of an instantiated template and checks the events and payloads that reach
 * the bus, while a routine waits for a click on either of two buttons. Frames are stepped by hand,
 * since the routine moves on only with them.
 */
#include "core/events/GameEventTrackingButton.h"
#include "core/events/GameEvent.h"
#include "engine/Engine.h"
#include "engine/scene/ChildOnUse.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/WaitForClick.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

TEST(GameEventTrackingButtonTest, AClickRaisesTheTemplatesEventAndEndsAWaitForIt) {
    Engine engine;
    std::vector<int> heard;
    std::vector<std::string> payloads;
    auto& bus = Container::Global().BindNew<GameEventManager>();
    // The bus is its own owner for this listener and for the routine below. A missing payload is
    // noted as "none", which keeps both lists the same length.
    bus.Listen({&bus, [&](int eventId, const Param& data) {
                    heard.push_back(eventId);
                    payloads.push_back(data.HasValue() ? data.Text() : "none");
                }});
    // Behaviours are registered before Instantiate, so that the parts of the template can receive
    // them.
    Templates::Get().RegisterBehaviour<GameEventTrackingButton>();
    Templates::Get().RegisterBehaviour<TestAudio>();
    const Node& root = Templates::Get().Instantiate("TrackingButtonsSample", engine.Canvas());
    Button* play = root.Require("play").GetComponent<Button>();
    Button* beeps = root.Require("beeps").GetComponent<Button>();
    const RoutineHandle waiting = StartRoutine(&bus, WaitForClick({play, beeps}));
    engine.Step(16ms);
    // A frame without a press leaves the wait running; after one press of "beeps", one frame ends
    // it.
    EXPECT_TRUE(waiting.IsRunning());

    beeps->Press();
    engine.Step(16ms);
    EXPECT_FALSE(waiting.IsRunning());
    play->Press();
    root.Require("versus").GetComponent<Button>()->Press();
    // Three presses raise four events, so a press may raise a sound event as well as its own.
    EXPECT_THAT(heard, testing::ElementsAre(GameEvent::SFX::Common, GameEvent::SFX::Common,
                                            GameEvent::Button::Play_Round, GameEvent::Button::Play));
    EXPECT_THAT(payloads, testing::ElementsAre("none", "none", "none", "Versus"))
        << "a template's data is the payload; without it there is none";

    heard.clear();
    // The child does not exist until LoadChild asks for it, so its button is set up after the rest
    // of the template.
    LoadChild(root.Require("laterLoader"), "later").GetOrAddComponent<Button>().Press();
    EXPECT_THAT(heard, testing::ElementsAre(GameEvent::Button::Play)) << "a part made later has its behaviours too";
}

} // namespace
} // namespace plinkary
