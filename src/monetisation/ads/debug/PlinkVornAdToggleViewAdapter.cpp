/*
 * Holds the on/off switch of each ad network for the debug panel and saves every change. At start
 * it makes the saved switches the default list, waits for the game database, copies the networks
 * into a map and then attaches itself, which is what the panel waits for. The attached adapter and
 * the game's own one are kept in process-wide handles.
 */
#include "monetisation/ads/debug/PlinkVornAdToggleViewAdapter.h"

#include "core/config/PVGameDatabase.h"
#include "engine/Engine.h"
#include "monetisation/ads/InitializeAdsJob.h"

namespace plinkary {
namespace {

Handle<AdToggleViewAdapter>& AttachedAdapter() {
    return ProcessWide<Handle<AdToggleViewAdapter>>();
}

Handle<PlinkVornAdToggleViewAdapter>& GameAdapter() {
    return ProcessWide<Handle<PlinkVornAdToggleViewAdapter>>();
}

} // namespace

AdToggleViewAdapter* AdToggleViewAdapter::Attached() {
    return AttachedAdapter().Get();
}

void AdToggleViewAdapter::AttachToView() {
    AttachedAdapter() = this;
}

void PlinkVornAdToggleViewAdapter::OnInitializeOnLoad() {
    // A soft restart runs the debug start-up again, and must not make a second one.
    if (!GameAdapter()) {
        Node& node = Node::Create(ObjectName);
        node.DontDestroyOnLoad();
        GameAdapter() = &node.AddComponent<PlinkVornAdToggleViewAdapter>();
    }
}

void PlinkVornAdToggleViewAdapter::Start() {
    // Done before the wait, so that the saved switches are in place when `networks()` is read.
    AdsRegistryConfig::DefaultNetworks() = InitializeAdsJob::GetSavedNetworks();
    StartCoroutine(AttachOnceConfigured());
}

Routine PlinkVornAdToggleViewAdapter::AttachOnceConfigured() {
    co_await WaitUntil([] { return PVGameDatabase::Instance() != nullptr; });
    networks.clear();
    for (const auto& [network, enabled] : PVGameDatabase::Instance()->Get<AdsRegistryConfig>()->networks()) {
        networks[network] = enabled;
    }
    // Attached only after the map is filled, because the panel reads it once, when it first sees
    // an adapter.
    AttachToView();
}

void PlinkVornAdToggleViewAdapter::Switch(const std::vector<std::string>& names, bool enabled) {
    for (const std::string& name : names) {
        // An unknown name is logged and skipped, not added, and the remaining names are still
        // applied.
        if (const auto found = networks.find(name); found != networks.end()) {
            found->second = enabled;
        } else {
            Log::Error("[Ads] {} unfound network: {}", enabled ? "Enable" : "Disable", name);
        }
    }
    // Rebuilt in full from the map, so it comes out in name order: with A and B on, switching B
    // off gives A on, B off.
    std::vector<EnhanceNetworkConfig>& switches = AdsRegistryConfig::DefaultNetworks();
    switches.clear();
    for (const auto& [network, isOn] : networks) {
        switches.push_back({network, isOn});
    }
    InitializeAdsJob::SaveNetworks(switches);
}

} // namespace plinkary
