/*
 * Tints the bottom bar when the screen changes, using colours read once from the node's
 * `barColorConfig` and looked up by the screen name that the event carries.
 */
#include "menus/sections/BottomBar.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "engine/motion/Tween.h"
#include "foundation/Log.h"
#include "foundation/json/Json.h"

namespace plinkary {

void BottomBar::Awake() {
    for (const Json& entry : GetNode().Get<Json>("barColorConfig")) {
        const std::string color = entry.value("color", "");
        // An entry whose colour cannot be parsed is logged and left out, and the others still
        // work.
        if (const auto parsed = Color::TryParse(color)) {
            _barColorConfig.push_back({entry.value("screen", ""), *parsed});
        } else {
            Log::Error("The bar's colour for {} is not a colour: {}", entry.value("screen", ""), color);
        }
    }
}

void BottomBar::Start() {
    _eventManager->Listen({this, &BottomBar::Handler}, {GameEvent::UI::Screen_Changed});
}

void BottomBar::Handler(int /*eventId*/, const Param& screenName) {
    const std::string name = screenName.Text();
    for (const auto& [screen, color] : _barColorConfig) {
        // A screen without an entry starts no tween, so the bar keeps the tint it has.
        if (screen == name) {
            Tween::Tint(this, GetNode(), color.WithAlpha(0), 0.5s);
        }
    }
}

} // namespace plinkary
