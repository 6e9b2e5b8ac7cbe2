#pragma once

#include "foundation/json/Json.h"
#include "foundation/time/Seconds.h"
#include "support/ChildProcess.h"

#include <functional>
#include <memory>

namespace plinkary {

/// Somebody playing on a phone of their own: plinkary-drive in a process of its own, through its commands.
/// Like `PlayerTest`, it waits for what it needs, up to `patience` of the game's time.
class DrivenPlayer {
public:
    /// The phone keeps `dataDir` from one launch to the next; `flags` go to every launch.
    DrivenPlayer(std::filesystem::path dataDir, std::vector<std::string> flags);

    /// Starts the game, with a seed of its own each time so that no launch repeats the ids of another.
    void Launch();
    /// Ends the game as a crash would.
    void Kill();
    /// Ends the game as the end of its commands does. Gives the exit code.
    int Quit();

    /// One command; throws the driver's error when it fails.
    Json Do(const std::string& command);
    void Tap(std::string_view target) { Do("tap " + std::string(target)); }
    /// Types and presses the return key.
    void Enter(std::string_view text);
    void Wait(Seconds time);
    void WaitFor(std::string_view what, const std::function<bool()>& condition);

    // These answer for the present frame.
    bool Sees(std::string_view text);
    bool SeesUi(std::string_view name);
    /// Only what is in view: unlike `tap`, this scrolls nowhere.
    bool CanTap(std::string_view target);
    /// The texts of the items of that name, in order.
    std::vector<std::string> TextsOf(std::string_view name);

    /// How many lines of what the game has logged, over all its launches, hold the text.
    int CountLogLines(std::string_view text) const;

    /// Writes `<name>.png` into the folder that PLINKARY_SHOTS names, and does nothing when that is not set.
    void Shot(std::string_view name);

    Seconds patience = 60s;

private:
    /// One command, and its answer as it came.
    std::string Send(const std::string& command);
    std::string DescribeScreen();

    std::filesystem::path _dataDir;
    std::vector<std::string> _flags;
    int _launches = 0;
    std::unique_ptr<ChildProcess> _process;
};

} // namespace plinkary
