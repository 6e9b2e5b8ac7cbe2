/*
 * Follows the start of the manager's enter and exit transitions and tracks a sound event with the
 * UI's name, the direction and the name of its layer.
 */
#include "ui/sounds/UiSoundTracker.h"

#include "content/audio/UiSoundTrackerData.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void UiSoundTracker::Awake() {
    const auto listen = [this](DelegateProcess& transition, bool isEnter) {
        // isEnter is captured by value because the handler outlives this call. Transitions that
        // begin without a UI are passed over.
        transition.Begin.Connect(this, [this, isEnter](const UIBuilderPtr& builder, BaseUI* ui) {
            if (ui) {
                Track(*builder, isEnter);
            }
        });
    };
    listen(_manager->onTransitionEnter, true);
    listen(_manager->onTransitionExit, false);
}

void UiSoundTracker::Track(const UIBuilder& builder, bool isEnter) {
    _gameEvent->Track(GameEvent::SFX::Transition,
                      UiSoundTrackerData{builder.Name, isEnter, _manager->FindLayerRegistry(builder)->name});
}

} // namespace plinkary
