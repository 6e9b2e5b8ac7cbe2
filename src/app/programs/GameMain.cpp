/*
 * Opens the phone window and composes the game inside its callback. A requested time is applied
 * before that, so the game is composed with the shifted clock.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/audio/AudioOutput.h"
#include "engine/device/Device.h"
#include "engine/window/PhoneWindow.h"
#include "foundation/time/DeviceClock.h"

namespace plinkary {
namespace {

void ShiftDeviceClock(DateTime now) {
    // The difference is taken once, before the source changes, and added at each reading, so time
    // keeps running: set to 12:00 at 10:00, the clock reads 12:05 at 10:05.
    const TimeSpan shift = now - DeviceClock::UtcNow();
    DeviceClock::SetSource([shift] { return DateTime::FromTimePoint(std::chrono::system_clock::now()) + shift; });
}

void Play(const LaunchOptions& options) {
    if (options.now) {
        ShiftDeviceClock(*options.now);
    }
    RunInPhoneWindow("Plinkary Vorn", options.size, [&options] {
        Device::Get().ConnectToSystem();
        ComposeGame(options);
        AudioOutput::Get().OpenSpeakers();
    });
}

} // namespace
} // namespace plinkary

int main(int argc, char** argv) {
    return plinkary::RunProgram(
        {"plinkary", "Plinkary Vorn: one category, 45 seconds, as many answers as you can type."}, argc, argv,
        plinkary::Play);
}
