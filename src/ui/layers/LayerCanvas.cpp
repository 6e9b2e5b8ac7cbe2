/*
 * Keeps the UIs of one layer in the order they were shown and moves a single backdrop among them.
 * Showing and hiding both end in PlaceBackdrop, which works out the position afresh from
 * `_uiItems`.
 */
#include "ui/layers/LayerCanvas.h"

#include "ui/screens/BaseUI.h"

namespace plinkary {

namespace {

// Packs both sort keys into one z: layer 2 with order 5 gives 131077. Orders must span less than
// this, or they reach into the next sorting layer.
constexpr double ordersPerSortingLayer = 65536;

} // namespace

void LayerCanvas::SetConfig(LayerRegistry config) {
    _config = std::move(config);
    GetNode().SetName(_config.name);
    GetNode().Set("z", _config.sortingLayer * ordersPerSortingLayer + _config.sortingOrder);
}

void LayerCanvas::OnShowLayer(BaseUI& ui, bool enableBlackImage) {
    _uiItems.push_back({&ui, enableBlackImage});
    PlaceBackdrop();
}

void LayerCanvas::OnHideLayer(const BaseUI* ui) {
    if (ui && Contains(*ui)) {
        ui->GetNode().Destroy();
    }
    std::erase_if(_uiItems, [ui](const Entry& entry) { return !entry.ui || entry.ui == ui; });
    PlaceBackdrop();
}

bool LayerCanvas::Contains(const BaseUI& ui) const {
    return std::ranges::any_of(_uiItems, [&](const Entry& entry) { return entry.ui == &ui; });
}

std::vector<BaseUI*> LayerCanvas::UIs() const {
    std::vector<BaseUI*> uis;
    for (const Entry& entry : _uiItems) {
        if (entry.ui) {
            uis.push_back(entry.ui.Get());
        }
    }
    return uis;
}

void LayerCanvas::PlaceBackdrop() {
    const auto dimmed = std::find_if(_uiItems.rbegin(), _uiItems.rend(),
                                     [](const Entry& entry) { return entry.enableBlackImage && entry.ui; });
    _blackImage->Set("shown", dimmed != _uiItems.rend());
    // With the backdrop first, the UIs come after it, and moving it up shifts them down by one. If
    // the dimmed UI is at 3, index 2 puts the backdrop directly behind it.
    _blackImage->SetSiblingIndex(0);
    if (dimmed != _uiItems.rend()) {
        _blackImage->SetSiblingIndex(dimmed->ui->GetNode().SiblingIndex() - 1);
    }
}

} // namespace plinkary
