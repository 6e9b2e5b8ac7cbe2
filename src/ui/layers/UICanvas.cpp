/*
 * Connects the UI manager's signals to the layers. Place puts a shown UI on its layer, creating
 * the layer if needed, and TakeAway offers a hidden UI to each layer, of which only the one
 * holding it destroys it. The begin and finish signals of four kinds of request move one shared
 * counter, which switches the input lock.
 */
#include "ui/layers/UICanvas.h"

#include "engine/driver/UiNames.h"
#include "ui/layers/LayerCanvas.h"
#include "ui/manager/UIData.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/BaseUI.h"

namespace plinkary {

void UICanvas::Awake() {
    _inputLock = &Templates::Get().Instantiate("InputLock", _rootUi);
    _inputLock->On("tapped", {this, [this] { onLockedTap.Emit(); }});

    UiNames::Get().AddSource(this, [this] { return ShownNames(); });

    UIManager& manager = *_uiManager;
    manager.OnShowUI.Connect(this, &UICanvas::Place);
    manager.OnHideUI.Connect(this, &UICanvas::TakeAway);
    for (DelegateProcess* request : {&manager.onShowUI, &manager.onHideUI, &manager.onPushUI, &manager.onPopUI}) {
        // Requests can overlap, so they are counted: after two begins and one finish the count is
        // 1 and the lock stays on. A begin without its finish would keep touches blocked.
        request->Begin.Connect(this, [this] { CountTransition(+1); });
        request->Finish.Connect(this, [this] { CountTransition(-1); });
    }
}

// The lock and the layers were created under `_rootUi`, so they are destroyed explicitly here.
void UICanvas::OnDestroy() {
    _inputLock->Destroy();
    for (const Handle<LayerCanvas>& layer : _layers) {
        layer->GetNode().Destroy();
    }
}

LayerCanvas& UICanvas::FindOrCreate(const LayerRegistry& config) {
    for (const Handle<LayerCanvas>& layer : _layers) {
        // The name is not compared. A configuration with another name but the same hash gets the
        // existing canvas, which keeps the name it was created with.
        if (layer->Config().HashCode() == config.HashCode()) {
            return *layer;
        }
    }
    LayerCanvas& created = Instantiate<LayerCanvas>(_rootUi);
    GetContainer().Inject(created.GetNode());
    created.SetConfig(config);
    _layers.emplace_back(&created);
    // ShownNames relies on this order to list the topmost UI last.
    std::ranges::sort(_layers, {}, [](const Handle<LayerCanvas>& layer) {
        return std::pair(layer->Config().sortingLayer, layer->Config().sortingOrder);
    });
    return created;
}

LayerCanvas* UICanvas::FindLayer(std::string_view layerName) const {
    const auto found =
        std::ranges::find_if(_layers, [&](const auto& layer) { return layer->Config().name == layerName; });
    return found == _layers.end() ? nullptr : found->Get();
}

std::vector<std::string> UICanvas::ShownNames() const {
    std::vector<std::string> names;
    for (const Handle<LayerCanvas>& layer : _layers) {
        for (const BaseUI* ui : layer->UIs()) {
            // A UI that is still on its layer but fully transparent or inactive is not counted as
            // shown.
            if (ui->GetNode().Alpha() > 0 && ui->GetNode().IsActiveInHierarchy()) {
                names.push_back(ui->Builder()->Name);
            }
        }
    }
    return names;
}

void UICanvas::Place(const UIBuilderPtr& builder, BaseUI* ui) {
    const bool dimmed = _uiManager->UiData->FindUIRegistry(builder->Name)->enableBlackImage;
    FindOrCreate(*_uiManager->FindLayerRegistry(*builder)).OnShowLayer(*ui, dimmed);
}

void UICanvas::TakeAway(const UIBuilderPtr&, BaseUI* ui) {
    for (const Handle<LayerCanvas>& layer : _layers) {
        layer->OnHideLayer(ui);
    }
}

void UICanvas::CountTransition(int change) {
    _transitions += change;
    _inputLock->SetActive(IsInTransition());
}

} // namespace plinkary
