/*
 * Turns a player's actions and expectations into calls on the driver. Actions first wait until
 * their target can take them, and most expectations poll through `WaitFor`, which advances the
 * driver's time between looks. When patience runs out, it takes a shot and throws with a
 * description of the screen, so that the test does not go on from a state it did not expect.
 */
#include "support/engine/PlayerTest.h"

#include <fmt/ranges.h>

#include <cstdlib>

namespace plinkary {

namespace {

constexpr Seconds Glance = 0.05s;

} // namespace

void PlayerTest::Tap(std::string_view target) {
    Hold(target, {});
}

void PlayerTest::Hold(std::string_view target, Seconds time) {
    WaitFor(fmt::format("\"{}\" to be tappable", target), [&] { return CanTap(target); });
    GetDriver().Hold(target, time);
}

void PlayerTest::Type(std::string_view text) {
    WaitFor("a text field to have the focus", [&] { return GetDriver().CanType(); });
    GetDriver().Type(text);
}

void PlayerTest::Enter(std::string_view text) {
    Type(text);
    GetDriver().Press(DriverKey::Enter);
}

// The condition is tried before any waiting, so one that already holds costs no time. With a
// patience of 20 s and steps of 0.05 s, it is tried about 400 times before this gives up.
void PlayerTest::WaitFor(std::string_view what, const std::function<bool()>& condition) {
    for (Seconds waited{}; !condition(); waited += Glance) {
        if (waited >= patience) {
            Shot("failure");
            throw std::runtime_error(fmt::format("Waited in vain for {}.\n{}", what, DescribeScreen()));
        }
        Wait(Glance);
    }
}

void PlayerTest::ExpectText(std::string_view text) {
    WaitFor(fmt::format("the text \"{}\"", text), [&] { return Sees(text); });
}

// Passes at once when the text is not there yet, so first expect a text whose disappearance
// matters.
void PlayerTest::ExpectNoText(std::string_view text) {
    WaitFor(fmt::format("the text \"{}\" to go", text), [&] { return !Sees(text); });
}

void PlayerTest::ExpectUi(std::string_view name) {
    WaitFor(name, [&] { return SeesUi(name); });
}

void PlayerTest::ExpectNoUi(std::string_view name) {
    WaitFor(fmt::format("{} to go", name), [&] { return !SeesUi(name); });
}

// Looks at the present frame without waiting, and reports every cut item instead of stopping at
// the first.
void PlayerTest::ExpectNothingCut() {
    for (const ScreenItem& item : GetDriver().Look()) {
        EXPECT_FALSE(item.cut) << item.name << " \"" << item.text << "\" is cut";
    }
}

// Matches part of an item's text, whereas `TextsOf` needs the whole name.
bool PlayerTest::Sees(std::string_view text) {
    return std::ranges::any_of(GetDriver().Look(),
                               [text](const ScreenItem& item) { return item.text.find(text) != std::string::npos; });
}

bool PlayerTest::SeesUi(std::string_view name) {
    return std::ranges::count(GetDriver().Uis(), name) > 0;
}

std::vector<std::string> PlayerTest::TextsOf(std::string_view name) {
    std::vector<std::string> texts;
    for (const ScreenItem& item : GetDriver().Look()) {
        if (item.name == name) {
            texts.push_back(item.text);
        }
    }
    return texts;
}

std::string PlayerTest::TextOf(std::string_view name) {
    WaitFor(fmt::format("an item named \"{}\"", name), [&] { return !TextsOf(name).empty(); });
    // No frame runs between the wait and this second look, so the list still has a first element.
    return TextsOf(name).front();
}

void PlayerTest::Shot(std::string_view name) {
    if (const char* folder = std::getenv("PLINKARY_SHOTS")) {
        std::filesystem::create_directories(folder);
        GetDriver().Shot(std::filesystem::path(folder) / fmt::format("{}.png", name));
    }
}

std::string PlayerTest::DescribeScreen() {
    std::string description = fmt::format("Shown: {}", fmt::join(GetDriver().Uis(), ", "));
    for (const ScreenItem& item : GetDriver().Look()) {
        description += fmt::format("\n  {} {} '{}'", item.tappable ? '*' : ' ', item.name, item.text);
    }
    return description;
}

} // namespace plinkary
