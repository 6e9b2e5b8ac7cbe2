/*
 * Plays the game under the control of text commands. RunProgram receives the arguments and calls
 * for Drive, which makes the game first and then lets a DriverProtocol serve standard input and
 * output. The game outlives the protocol, which is a temporary that lasts until Serve returns.
 */
#include "app/CommandLine.h"
#include "app/DrivenGame.h"
#include "app/tools/Ledger.h"
#include "app/tools/UnlockedProfile.h"
#include "core/startup/Bootstrap.h"
#include "engine/driver/DriverProtocol.h"
#include "foundation/json/Json.h"

#include <iostream>

namespace plinkary {
namespace {

constexpr const char* Description = R"(Plays Plinkary Vorn offscreen, on a virtual clock.
Reads one command per line and answers each with one line of JSON:

  wait SECONDS                run frames
  look                        list the shown screens, labels and controls
  tap NAME_OR_TEXT[#INDEX]    the index counts from 0
  hold NAME_OR_TEXT SECONDS
  swipe left|right|up|down
  type TEXT
  key enter|back|backspace
  shot FILE                   write a PNG of the window
  device offline|online|suspend|resume|reboot
  device link URL
  unlock                      give the player every item, rank and level
  ledger                      what the player holds, as saved and as the game has it; runs no frame
  monkey STEPS                play at random; it also goes offline, suspends and reboots
)";

void Drive(const LaunchOptions& options) {
    DrivenGame game(options);
    // The lambdas are matched by position, and the first two look alike, so their order matters.
    const GameActions actions{
        [] { Bootstrap::Reboot(); },
        [] { UnlockEverything(); },
        [](Json& answer) {
            answer["saved"] = SavedLedger();
            answer["live"] = LiveLedger();
        },
    };
    // Without a seed the protocol gets 0. A wider seed keeps just its low 32 bits, so 4294967297
    // would count as 1.
    DriverProtocol(game.GetDriver(), static_cast<std::uint32_t>(options.seed.value_or(0)), actions)
        .Serve(std::cin, std::cout);
}

} // namespace
} // namespace plinkary

int main(int argc, char** argv) {
    return plinkary::RunProgram({"plinkary-drive", plinkary::Description, true}, argc, argv, plinkary::Drive);
}
