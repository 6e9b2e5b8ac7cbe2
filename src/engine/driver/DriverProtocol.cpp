/*
 * Reads text commands line by line, carries them out through the driver, the device, the engine or
 * the game's own callbacks, and writes one JSON object for each. `Serve` owns the streams,
 * `Answer` splits a line and turns exceptions into error answers, and `Run` picks the command.
 * Parsers and actions therefore report bad input simply by throwing. Commands run one after
 * another on the caller's thread, and all work on the same game, so each starts from what the last
 * one left.
 */
#include "engine/driver/DriverProtocol.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/storage/FailedWrites.h"
#include "foundation/json/Json.h"
#include "foundation/text/Strings.h"

#include <fmt/ranges.h>

#include <charconv>
#include <istream>
#include <ostream>

namespace plinkary {

namespace {

constexpr double LargestNumber = 1e7;

// Only one blank is dropped: "tap Big Play" gives "tap" and "Big Play", and "look" gives an empty
// second part. Both are views into `text`, which must outlive them.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text) {
    const auto space = text.find(' ');
    return {text.substr(0, space), space == std::string_view::npos ? "" : text.substr(space + 1)};
}

template <class Number>
Number ParseAmount(std::string_view text, std::string_view unit) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "5s" fails, and so does "1.5" where an `int` is wanted.
    // The range test is negated because NaN, which `from_chars` accepts, fails every comparison
    // and must be refused too.
    if (error != std::errc() || end != text.data() + text.size() || !(number >= 0 && number <= LargestNumber)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number of {}", text, unit));
    }
    return number;
}

/// `names` are in the order of the enumeration.
template <class Enum>
Enum ParseChoice(std::string_view text, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) {
        throw std::runtime_error(fmt::format("\"{}\" is not one of {}", text, fmt::join(names, ", ")));
    }
    // The position in the list becomes the value, so "back" at position 1 is `DriverKey::Back`.
    // This needs enumerators that count up from zero without gaps; a new one must go at the same
    // place in both lists.
    return static_cast<Enum>(found - names.begin());
}

template <class... Args>
void Require(const Callback<Args...>& action, std::string_view command, Args... args) {
    if (!action) {
        throw std::runtime_error(fmt::format("{} is not offered here", command));
    }
    action.CallUnguarded(std::forward<Args>(args)...);
}

void SendDeviceEvent(std::string_view argument, const GameActions& actions) {
    enum class Event { Offline, Online, Suspend, Resume, Reboot, Link };
    // Only `link` uses the rest of the argument; after the other names it is ignored.
    const auto [name, url] = SplitFirstWord(argument);
    switch (ParseChoice<Event>(name, {"offline", "online", "suspend", "resume", "reboot", "link"})) {
    case Event::Offline:
        return Device::Get().SetOnline(false);
    case Event::Online:
        return Device::Get().SetOnline(true);
    case Event::Suspend:
        return Engine::Get().Suspend();
    case Event::Resume:
        return Engine::Get().Resume();
    case Event::Reboot:
        return Require(actions.reboot, "reboot");
    case Event::Link:
        if (url.empty()) {
            throw std::runtime_error("device link needs a URL");
        }
        return Device::Get().ReceiveLink(Trim(url));
    }
}

} // namespace

void DriverProtocol::Serve(std::istream& input, std::ostream& output) {
    for (std::string line; std::getline(input, line);) {
        // `getline` removes the line feed only, so input with Windows line ends still carries a
        // carriage return.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (!IsBlank(line)) {
            Json answer = Answer(line);
            // An answer finds the game at rest, as a kill would leave it: what it wrote is in place.
            FailedWrites::Get().WaitForWrites();
            // Invalid UTF-8 is replaced, because by default `dump` would throw, and here that is
            // outside the `try` in `Answer` and would end the loop. Without indentation the JSON
            // stays on one line, and `endl` flushes it for a caller that waits for the answer
            // before sending more.
            output << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        }
    }
}

Json DriverProtocol::Answer(std::string_view line) {
    Json answer = {{"ok", true}};
    try {
        // `command` and `argument` are views into this string, so it has to stay alive until `Run`
        // returns.
        const std::string words = TrimStart(line);
        const auto [command, argument] = SplitFirstWord(words);
        // Blanks are part of what is typed.
        Run(command, command == "type" ? std::string(argument) : Trim(argument), answer);
    } catch (const std::exception& error) {
        // Fields that the command added before it failed stay in the answer beside the error.
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    return answer;
}

void DriverProtocol::Run(std::string_view command, std::string_view argument, Json& answer) {
    if (command == "wait") {
        _driver.Wait(Seconds(ParseAmount<double>(argument, "seconds")));
    } else if (command == "look") {
        Look(answer);
    } else if (command == "tap") {
        _driver.Tap(argument);
    } else if (command == "hold") {
        Hold(argument);
    } else if (command == "swipe") {
        _driver.Swipe(ParseChoice<SwipeDirection>(argument, {"left", "right", "up", "down"}));
    } else if (command == "type") {
        _driver.Type(argument);
    } else if (command == "key") {
        _driver.Press(ParseChoice<DriverKey>(argument, {"enter", "back", "backspace"}));
    } else if (command == "shot") {
        _driver.Shot(argument);
    } else if (command == "device") {
        SendDeviceEvent(argument, _actions);
        // Device events run no frame themselves; this one gives the game a chance to react before
        // the answer is written.
        _driver.RunFrames(1);
    } else if (command == "unlock") {
        Require(_actions.unlockEverything, "unlock");
        _driver.RunFrames(1);
    } else if (command == "ledger") {
        Require<Json&>(_actions.ledger, "ledger", answer);
    } else if (command == "monkey") {
        RunMonkey(argument, answer);
    } else {
        throw std::runtime_error(fmt::format("unknown command \"{}\"", command));
    }
}

void DriverProtocol::Look(Json& answer) {
    answer["uis"] = _driver.Uis();
    answer["items"] = Json::array();
    for (const ScreenItem& item : _driver.Look()) {
        answer["items"].push_back(
            {{"name", item.name}, {"text", item.text}, {"tappable", item.tappable}, {"cut", item.cut}});
    }
}

void DriverProtocol::Hold(std::string_view argument) {
    // The last blank separates the time, so names may contain blanks: "Big Play 2" holds "Big
    // Play" for 2 seconds.
    const auto space = argument.rfind(' ');
    if (space == std::string_view::npos) {
        throw std::runtime_error("hold needs a name and a number of seconds");
    }
    _driver.Hold(Trim(argument.substr(0, space)), Seconds(ParseAmount<double>(argument.substr(space + 1), "seconds")));
}

void DriverProtocol::RunMonkey(std::string_view steps, Json& answer) {
    // When the run throws, the answer carries the error and no "seen".
    _monkey.Run(ParseAmount<int>(steps, "steps"));
    answer["seen"] = _monkey.Seen();
}

} // namespace plinkary
