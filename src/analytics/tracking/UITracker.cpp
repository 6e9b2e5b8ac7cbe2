/*
 * Listens to the start of the UI manager's enter and exit transitions and passes each change of
 * view both to analytics and to the game's own events.
 */
#include "analytics/tracking/UITracker.h"

#include "analytics/manager/AnalyticManager.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/BaseUI.h"

namespace plinkary {
namespace {

// A builder without a registry belongs to no layer, so its transitions are ignored.
bool IsOnLayer(const UIManager& manager, const UIBuilder& builder, std::string_view layer) {
    const LayerRegistry* const registry = manager.FindLayerRegistry(builder);
    return registry && registry->name == layer;
}

} // namespace

void UITracker::Start() {
    // The hooks end with this component.
    _uiManager->onTransitionEnter.Begin.Connect(this, &UITracker::OnEnter);
    _uiManager->onTransitionExit.Begin.Connect(this, &UITracker::OnExit);
}

void UITracker::OnEnter(const UIBuilderPtr& builder, BaseUI*) {
    if (IsOnLayer(*_uiManager, *builder, Layers::Screens)) {
        Report(builder->Name);
    } else if (IsOnLayer(*_uiManager, *builder, Layers::Dialogs) && !builder->AnalyticsName.empty()) {
        Report(builder->AnalyticsName);
    }
}

void UITracker::OnExit(const UIBuilderPtr& builder, BaseUI* ui) {
    // Dialogs without an analytics name were not reported on entering, so their closing reports
    // nothing either.
    if (!IsOnLayer(*_uiManager, *builder, Layers::Dialogs) || builder->AnalyticsName.empty()) {
        return;
    }
    std::vector<BaseUI*> dialogs = _uiManager->PresentUIByLayer(Layers::Dialogs);
    // The closing dialog may still be listed when its exit begins. It is dropped by instance and
    // by builder, or it could be reported as the view it uncovers.
    std::erase_if(dialogs, [&](const BaseUI* dialog) { return dialog == ui || dialog->Builder() == builder; });
    if (!dialogs.empty()) {
        Report(dialogs.back()->Builder()->AnalyticsName);
        return;
    }
    const std::vector<BaseUI*> screens = _uiManager->PresentUIByLayer(Layers::Screens);
    if (!screens.empty()) {
        Report(screens.back()->Builder()->Name);
    }
}

void UITracker::Report(const std::string& name) {
    _analytic->LogScreen(name);
    _eventManager->Track(GameEvent::UI::Screen_Changed, name);
}

} // namespace plinkary
