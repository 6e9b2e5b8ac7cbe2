#include "app/CommandLine.h"
#include "app/DrivenGame.h"
#include "engine/driver/DriverProtocol.h"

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
  device offline|online|suspend|resume
  device link URL
  monkey STEPS                play at random
)";

void Drive(const LaunchOptions& options) {
    DrivenGame game(options);
    DriverProtocol(game.GetDriver(), static_cast<std::uint32_t>(options.seed.value_or(0))).Serve(std::cin, std::cout);
}

} // namespace
} // namespace plinkary

int main(int argc, char** argv) {
    return plinkary::RunProgram({"plinkary-drive", plinkary::Description, true}, argc, argv, plinkary::Drive);
}
