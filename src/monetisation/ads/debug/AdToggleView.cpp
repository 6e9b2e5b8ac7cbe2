/*
 * Fills a panel with one toggle for each ad network once an adapter is attached, and passes
 * switching on to that adapter. Rows are kept by network name, so that the two buttons for all
 * networks can set the rows and report them in one call.
 */
#include "monetisation/ads/debug/AdToggleView.h"

#include "engine/scene/Templates.h"
#include "foundation/json/Json.h"
#include "monetisation/ads/debug/PlinkVornAdToggleViewAdapter.h"

namespace plinkary {
namespace {

void Switch(const std::vector<std::string>& names, bool enabled) {
    if (AdToggleViewAdapter* const adapter = AdToggleViewAdapter::Attached()) {
        enabled ? adapter->OnEnableAd(names) : adapter->OnDisableAd(names);
    }
}

} // namespace

void AdToggleView::Awake() {
    _selectAll->onClick.Connect(this, [this] { SetAll(true); });
    _deselectAll->onClick.Connect(this, [this] { SetAll(false); });
    _close->onClick.Connect(this, [this] { SetActive(false); });
}

void AdToggleView::Start() {
    StartCoroutine(AddRows());
}

Routine AdToggleView::AddRows() {
    co_await WaitUntil([] { return AdToggleViewAdapter::Attached() != nullptr; });
    _waitData->SetActive(false);
    for (const auto& [name, enabled] : AdToggleViewAdapter::Attached()->networks) {
        Toggle& row = Instantiate<Toggle>(*_listRoot, "AdNetworkView");
        row.GetNode().Set("text", name);
        row.SetIsOnWithoutNotify(enabled);
        // The name is captured by copy, as the loop's own is a reference into the adapter's map.
        row.onValueChanged.Connect(this, [name](bool isOn) { Switch({name}, isOn); });
        _networkViews[name] = &row;
    }
}

void AdToggleView::SetAll(bool enabled) {
    std::vector<std::string> names;
    for (const auto& [name, row] : _networkViews) {
        // Set silently, because each row's handler would otherwise call `Switch` for itself: ten
        // rows would make ten extra calls to the adapter.
        row->SetIsOnWithoutNotify(enabled);
        names.push_back(name);
    }
    // Nothing to report while the rows have yet to be made.
    if (!names.empty()) {
        Switch(names, enabled);
    }
}

} // namespace plinkary
