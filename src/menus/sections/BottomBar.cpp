#include "menus/sections/BottomBar.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "engine/motion/Tween.h"

namespace plinkary {

void BottomBar::Start() {
    _eventManager->Listen({this, &BottomBar::Handler}, {GameEvent::UI::Screen_Changed});
}

void BottomBar::Handler(int /*eventId*/, const Param& screenName) {
    for (const auto& [screen, color] : _barColorConfig) {
        if (screen == screenName.Text()) {
            Tween::Tint(this, GetNode(), color.WithAlpha(0), 0.5s);
        }
    }
}

} // namespace plinkary
