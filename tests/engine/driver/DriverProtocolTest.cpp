/*
 * Drives a sample screen through text commands and checks the JSON answer to each. Commands pass
 * through the protocol to the driver, which acts on the widgets; results are then read from the
 * answer, the device state or the next look. The later tests cover screenshots, the link between
 * virtual time and real work, and the monkey, which sends input by itself and reports what goes
 * wrong.
 */
#include "engine/driver/DriverProtocol.h"

#include "engine/device/Device.h"
#include "engine/driver/UiNames.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Pictures.h"
#include "engine/window/Input.h"
#include "foundation/files/Files.h"
#include "foundation/json/Json.h"
#include "support/TestLog.h"
#include "support/engine/ScreenTest.h"

#include <sstream>
#include <thread>

namespace plinkary {
namespace {

using testing::Contains;
using testing::HasSubstr;

class DriverProtocolTest : public ScreenTest {
protected:
    DriverProtocolTest() : ScreenTest({320, 568}) {
        // The named source supplies the word Gallery that look and the monkey report below.
        UiNames::Get().AddSource(&owner, [] { return std::vector<std::string>{"Gallery"}; });
    }

    // An answer without an error gives an empty string, so success can be compared with it.
    std::string ErrorOf(std::string_view line) { return protocol.Answer(line).value("error", ""); }

    Owner owner;
    Node& gallery = Show<CanvasGroup>("KitGallery").GetNode();
    DriverProtocol protocol{GetDriver(), 7};
};

Json Item(const char* name, const char* text, bool tappable) {
    return {{"name", name}, {"text", text}, {"tappable", tappable}, {"cut", false}};
}

TEST_F(DriverProtocolTest, AnswersEachCommandWithOneLine) {
    int backs = 0;
    Input::Get().onBack.Connect(&owner, [&] { ++backs; });
    // The input mixes a Windows line end, an empty line, a double space inside the typed text and
    // a last line without an end. The empty line gets no answer, so eight lines give seven
    // replies.
    std::istringstream input("tap type an answer\r\n\ntype red  fox\nkey back\nwait 0.5\ndevice offline\n"
                             "device link plinkary://invite/1\nhold The end 0.2");
    std::ostringstream output;
    protocol.Serve(input, output);

    std::string sevenOks;
    for (int line = 0; line < 7; ++line) {
        sevenOks += "{\"ok\":true}\n";
    }
    EXPECT_EQ(output.str(), sevenOks);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(Device::Get().IsOnline());
    EXPECT_EQ(Device::Get().LastLink(), "plinkary://invite/1");

    const Json look = protocol.Answer("look");
    EXPECT_EQ(look["uis"], Json({"Gallery"}));
    // The double space must survive, so the text after the command word is not split and joined
    // again.
    EXPECT_THAT(look["items"], Contains(Item("answer", "red  fox", true)));
    EXPECT_THAT(look["items"], Contains(Item("play", "Play", true)));
    EXPECT_THAT(look["items"], Contains(Item("balance", "1,250", false)));
    EXPECT_FALSE(Sees("Wild animals"));
}

TEST_F(DriverProtocolTest, SaysWhyACommandCannotBeDone) {
    // Each command is paired with a part of its error. A wait rejects nan and negative numbers as
    // well as words. Reboot and unlock are not offered because the fixture's protocol was built
    // without callbacks for them.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command"},     {"wait soon", "not a number"},
        {"wait -1", "not a number"},      {"wait nan", "not a number"},
        {"tap", "nothing on the"},        {"tap play#1", "nothing on the"},
        {"tap locked", "switched off"},   {"hold play", "needs a name"},
        {"swipe around", "not one of"},   {"type hello", "no text field"},
        {"device link", "needs a URL"},   {"shot /no/such/folder/a.png", "cannot write"},
        {"device reboot", "not offered"}, {"unlock", "not offered"},
        {"ledger", "not offered"},
    };
    for (const auto& [line, error] : cases) {
        EXPECT_THAT(ErrorOf(line), HasSubstr(error)) << line;
    }
    // Suspending comes last, since a suspended device refuses even a tap that would otherwise
    // work.
    protocol.Answer("device suspend");
    EXPECT_THAT(ErrorOf("tap play"), HasSubstr("suspended"));
}

TEST_F(DriverProtocolTest, AShotHasTheWindowsSize) {
    // The process number keeps test processes that run side by side from sharing a file.
    const std::string file = testing::TempDir() + fmt::format("plinkary-shot-{}.png", getpid());
    ASSERT_EQ(ErrorOf("shot " + file), "");
    const std::string png = Files::Read(file);
    std::filesystem::remove(file);
    // A PNG holds its width and height as big-endian numbers from byte 16: 0x140 is 320 and 0x238
    // is 568, the fixture's screen. The explicit length 8 is needed because the text contains zero
    // bytes.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x01\x40\0\0\x02\x38", 8));
    EXPECT_GT(png.size(), 10'000u) << "a blank picture compresses to much less";
    EXPECT_TRUE(Pictures::Get().Register("shot", png));
}

TEST_F(DriverProtocolTest, NoVirtualTimePassesDuringRealWork) {
    std::optional<std::int64_t> frameOfReply;
    // BeginRealWork is evaluated in the capture list, on the test's thread, so the work is
    // registered before Wait can run a frame.
    const std::jthread worker([&, busy = engine.BeginRealWork()]() mutable {
        std::this_thread::sleep_for(30ms);
        // The reply is posted before busy is released. In the other order frames could pass in
        // between and the count below would be off.
        engine.Post({&owner, [&] { frameOfReply = Time::FrameCount(); }});
        busy.reset();
    });
    const auto before = Time::FrameCount();
    Wait(1s);
    // The worker sleeps for 30 ms of real time, yet the reply is handled in the very next frame.
    EXPECT_EQ(frameOfReply, before + 1);
}

TEST_F(DriverProtocolTest, TheMonkeyReportsExceptionsAndDeadEnds) {
    EXPECT_EQ(protocol.Answer("monkey 60"), Json({{"ok", true}, {"seen", {"Gallery"}}}));

    // With a throwing button in place, a long enough run must press it and pass the exception's
    // text on in the answer.
    gallery.Require("play").GetOrAddComponent<Button>().onClick.Connect([] { throw std::runtime_error("boom"); });
    EXPECT_THAT(ErrorOf("monkey 1000"), HasSubstr("boom"));
    EXPECT_TRUE(TestLog::TakeException("boom"));

    // Hiding the whole gallery leaves the monkey with nothing to press, the dead end it has to
    // report.
    gallery.SetActive(false);
    EXPECT_THAT(ErrorOf("monkey 1"), HasSubstr("nothing has taken input"));
}

TEST_F(DriverProtocolTest, TheMonkeyRebootsTheGameWhenItMay) {
    int reboots = 0;
    int unlocks = 0;
    // The third argument supplies the reboot and unlock callbacks, which makes both commands
    // available.
    DriverProtocol game{GetDriver(), 7, {{&owner, [&reboots] { ++reboots; }}, {&owner, [&unlocks] { ++unlocks; }}}};
    EXPECT_EQ(game.Answer("device reboot"), Json({{"ok", true}}));
    EXPECT_EQ(game.Answer("unlock"), Json({{"ok", true}}));
    EXPECT_EQ(unlocks, 1);

    ASSERT_EQ(game.Answer("monkey 500").value("ok", false), true);
    // The direct command already counted one reboot, so more than one means that the monkey caused
    // some itself.
    EXPECT_GT(reboots, 1);
    // The device must be online after the run, whatever the monkey did to it on the way.
    EXPECT_TRUE(Device::Get().IsOnline());
}

} // namespace
} // namespace plinkary
