/*
 * Plays the game by writing commands to a child process and reading one line of JSON as the answer
 * to each. The game has to be launched first, as a command without a process throws. Queries take
 * a fresh look at the screen each time, and waiting repeats a condition while the game's own time
 * advances. What the game writes to its standard error gathers in one log file over all launches,
 * and the errors thrown for a dead game point there.
 */
#include "support/DrivenPlayer.h"

#include "foundation/text/Strings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>

namespace plinkary {

namespace {

// Time in the game, since it is passed to the `wait` command.
constexpr Seconds pollEvery = 0.25s;

std::filesystem::path LogOf(const std::filesystem::path& dataDir) {
    // For a folder `ann` this is `ann.log` beside it, so the log is not part of the phone's data.
    return dataDir.string() + ".log";
}

} // namespace

DrivenPlayer::DrivenPlayer(std::filesystem::path dataDir, std::vector<std::string> flags)
    : _dataDir(std::move(dataDir)), _flags(std::move(flags)) {}

void DrivenPlayer::Launch() {
    std::vector<std::string> arguments{"--data-dir", _dataDir.string(), "--seed", std::to_string(++_launches)};
    arguments.insert(arguments.end(), _flags.begin(), _flags.end());
    // Ends the earlier game first. Assigning alone would start the new one while the old one still
    // used the same data folder.
    _process.reset();
    _process = std::make_unique<ChildProcess>("plinkary-drive", arguments, LogOf(_dataDir));
}

void DrivenPlayer::Kill() {
    if (_process) {
        _process->Stop(SIGKILL);
        _process.reset();
    }
}

int DrivenPlayer::Quit() {
    // Taking the process out of the member makes later commands throw at once and a second `Quit`
    // return 0.
    const std::unique_ptr<ChildProcess> process = std::move(_process);
    if (!process) {
        return 0;
    }
    // Must come before the wait, since a game that still expects commands would not end.
    process->EndInput();
    return process->Stop(0);
}

// Relies on one answer line for each command. A command with a line break in it would count as two
// and leave the later answers out of step.
std::string DrivenPlayer::Send(const std::string& command) {
    if (!_process || !_process->WriteLine(command)) {
        throw std::runtime_error(
            fmt::format("The game is not running to \"{}\"; see {}", command, LogOf(_dataDir).string()));
    }
    const std::optional<std::string> line = _process->ReadLine();
    if (!line) {
        throw std::runtime_error(fmt::format("The game ended at \"{}\"; see {}", command, LogOf(_dataDir).string()));
    }
    return *line;
}

Json DrivenPlayer::Do(const std::string& command) {
    const std::string line = Send(command);
    Json answer = ParseJson(line);
    // An answer without `ok` counts as a failure, and one without `error` is quoted whole.
    if (!answer.value("ok", false)) {
        throw std::runtime_error(fmt::format("\"{}\" failed: {}", command, answer.value("error", line)));
    }
    return answer;
}

void DrivenPlayer::Enter(std::string_view text) {
    // The typing is itself the condition: it is tried until a field accepts it, so the text goes
    // in once. It uses `Send` because `Do` would throw at the first refusal.
    WaitFor("a text field to have the focus", [&] {
        const Json answer = ParseJson(Send("type " + std::string(text)));
        return answer.value("ok", false);
    });
    Do("key enter");
}

void DrivenPlayer::Wait(Seconds time) {
    Do(fmt::format("wait {}", time.count()));
}

void DrivenPlayer::WaitFor(std::string_view what, const std::function<bool()>& condition) {
    // The condition is checked before any waiting, so one that already holds costs no time. With a
    // patience of 60 s it is checked at 0, 0.25 and so on up to 60, which makes 241 checks before
    // the throw.
    for (Seconds waited{}; !condition(); waited += pollEvery) {
        if (waited >= patience) {
            throw std::runtime_error(fmt::format("Waited {} s for {} in {}.\n{}", patience.count(), what,
                                                 _dataDir.filename().string(), DescribeScreen()));
        }
        Wait(pollEvery);
    }
}

// Finds the text anywhere within an item's text, and case matters.
bool DrivenPlayer::Sees(std::string_view text) {
    const Json items = Do("look")["items"];
    return std::ranges::any_of(
        items, [&](const Json& item) { return item["text"].get<std::string>().find(text) != std::string::npos; });
}

bool DrivenPlayer::SeesUi(std::string_view name) {
    const Json uis = Do("look")["uis"];
    return std::ranges::any_of(uis, [&](const Json& ui) { return ui.get<std::string>() == name; });
}

bool DrivenPlayer::CanTap(std::string_view target) {
    const Json items = Do("look")["items"];
    // Unlike `Sees`, this needs the exact name or the whole text, where only the text ignores
    // case: "play" matches the text "Play" but not "Play again".
    return std::ranges::any_of(items, [&](const Json& item) {
        return item["tappable"].get<bool>() && (item["name"].get<std::string>() == target ||
                                                ToLower(item["text"].get<std::string>()) == ToLower(target));
    });
}

std::vector<std::string> DrivenPlayer::TextsOf(std::string_view name) {
    std::vector<std::string> texts;
    // Kept in a variable because the loop refers into it; a temporary answer could be gone before
    // the first item is read.
    const Json look = Do("look");
    for (const Json& item : look["items"]) {
        if (item["name"].get<std::string>() == name) {
            texts.push_back(item["text"].get<std::string>());
        }
    }
    return texts;
}

int DrivenPlayer::CountLogLines(std::string_view text) const {
    // Reads the file from the start at each call. A log that does not exist yet gives 0, and a
    // line that holds the text twice counts once.
    std::ifstream log(LogOf(_dataDir));
    int count = 0;
    for (std::string line; std::getline(log, line);) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

void DrivenPlayer::Shot(std::string_view name) {
    if (const char* folder = std::getenv("PLINKARY_SHOTS")) {
        Do(fmt::format("shot {}/{}.png", folder, name));
    }
}

// `WaitFor` calls this while it builds its own error. Returning the message of a failure here,
// instead of throwing, keeps the report of what was waited for.
std::string DrivenPlayer::DescribeScreen() {
    try {
        const Json look = Do("look");
        std::string description = "Shown: " + DumpJson(look["uis"]) + "\n";
        for (const Json& item : look["items"]) {
            description +=
                fmt::format("  {} \"{}\"{}\n", item["name"].get<std::string>(), item["text"].get<std::string>(),
                            item["tappable"].get<bool>() ? " (tappable)" : "");
        }
        return description;
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace plinkary
