/*
 * Suspends a routine until one of several buttons sets a shared flag.
 */
#include "engine/widgets/WaitForClick.h"

#include "engine/widgets/Button.h"

namespace plinkary {

Routine WaitForClick(Handle<Button> button) {
    return WaitForClick(std::vector{button});
}

Routine WaitForClick(std::vector<Handle<Button>> buttons) {
    // Owns the connections and lives in the coroutine's frame beside `clicked`, so the handlers
    // end with the wait.
    const Owner listening;
    bool clicked = false;
    for (const Handle<Button>& button : buttons) {
        button->onClick.Connect(&listening, [&clicked] { clicked = true; });
    }
    co_await WaitUntil([&clicked] { return clicked; });
}

} // namespace plinkary
