/*
 * Hides its node while at least one listed UI is present. A UI counts from the start of its enter
 * transition until the end of its exit, so the node stays hidden throughout both.
 */
#include "ui/widgets/UIVisibleHelper.h"

#include "engine/motion/Tween.h"
#include "foundation/json/Json.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void UIVisibleHelper::Awake() {
    _uiNames = GetNode().Get<Json>("uiNames").get<std::vector<std::string>>();
    _uiManager->onTransitionEnter.Begin.Connect(this,
                                                [this](const UIBuilderPtr& builder, BaseUI*) { OnShowUI(builder); });
    _uiManager->onTransitionExit.Finish.Connect(this,
                                                [this](const UIBuilderPtr& builder, BaseUI*) { OnHideUI(builder); });
}

void UIVisibleHelper::OnShowUI(const UIBuilderPtr& builder) {
    if (std::ranges::find(_uiNames, builder->Name) != _uiNames.end()) {
        _uiPresents.push_back(builder);
        Visible(false);
    }
}

void UIVisibleHelper::OnHideUI(const UIBuilderPtr& builder) {
    // An erase count of zero means the UI was not being tracked, and visibility is left alone.
    // With two present, the first to leave keeps the node hidden.
    if (std::erase(_uiPresents, builder) > 0) {
        Visible(_uiPresents.empty());
    }
}

void UIVisibleHelper::Visible(bool visible) {
    const float shown = visible ? 1 : 0;
    if (GetNode().GetOr<std::string>("visibleWay", "Scale") == "Alpha") {
        Tween::Fade(this, GetNode(), shown, 0.2s);
    } else {
        GetNode().SetScale(shown);
    }
    // Raycasts switch at once, even while the alpha is still fading.
    _canvasGroup->SetBlocksRaycasts(visible);
}

} // namespace plinkary
