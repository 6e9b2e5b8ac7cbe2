/*
 * Tracks which UIs have finished entering and turns a released back key into one OnBack call. A UI
 * joins the list when its enter transition finishes and drops out as soon as its exit begins.
 * Update asks the manager layer by layer, and the manager in turn filters what PresentList here
 * returns.
 */
#include "ui/manager/UIHandleBackKey.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "engine/window/Input.h"
#include "ui/layers/UICanvas.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/BaseUI.h"

namespace plinkary {

std::vector<BaseUI*> UIHandleBackKey::PresentList() {
    // ForceHide plays no exit transition, so CloseUI is not called for a UI removed that way; its
    // entry goes here instead.
    std::erase_if(_presentList, [](const Handle<BaseUI>& ui) { return !ui || ui->GetNode().IsBeingDestroyed(); });
    std::vector<BaseUI*> present;
    std::ranges::transform(_presentList, std::back_inserter(present), &Handle<BaseUI>::Get);
    return present;
}

void UIHandleBackKey::Awake() {
    _uiManager->onTransitionEnter.Finish.Connect(this, [this](const UIBuilderPtr&, BaseUI* ui) { PresentUI(ui); });
    _uiManager->onTransitionExit.Begin.Connect(this, [this](const UIBuilderPtr&, BaseUI* ui) { CloseUI(ui); });
}

void UIHandleBackKey::Update() {
    if (!Input::Get().WasBackReleased() || _uiManager->canvas->IsInTransition()) {
        return;
    }
    for (const std::string& layer : _config.layers) {
        if (const std::vector<BaseUI*> present = _uiManager->PresentUIByLayer(layer); !present.empty()) {
            present.back()->OnBack();
            _gameEvent->Track(GameEvent::SFX::Button, "Back");
            return;
        }
    }
}

void UIHandleBackKey::PresentUI(BaseUI* ui) {
    std::erase_if(_presentList, std::logical_not());
    // The handle is null when the UI was removed during its enter transition; the next sweep drops
    // it.
    _presentList.emplace_back(ui);
}

void UIHandleBackKey::CloseUI(const BaseUI* ui) {
    if (const auto first = std::ranges::find(_presentList, ui, &Handle<BaseUI>::Get); first != _presentList.end()) {
        _presentList.erase(first);
    }
}

} // namespace plinkary
