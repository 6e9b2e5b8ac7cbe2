#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace plinkary {

/// What the overlay's panel of ad networks works through. The panel waits until one is attached.
class AdToggleViewAdapter : public Component {
public:
    /// The one attached, or null.
    static AdToggleViewAdapter* Attached();

    void AttachToView();
    virtual void OnEnableAd(const std::vector<std::string>& names) = 0;
    virtual void OnDisableAd(const std::vector<std::string>& names) = 0;

    /// By name.
    std::map<std::string, bool> networks;
};

/// The tester's switches for the ad networks. Every change is saved, and outlasts the table's own list.
class PlinkVornAdToggleViewAdapter final : public AdToggleViewAdapter {
public:
    static constexpr char ObjectName[] = "AdToggleViewAdapter";

    /// For the debug start-up: puts the adapter on an object of its own, which lasts as long as the process.
    static void OnInitializeOnLoad();

    void OnEnableAd(const std::vector<std::string>& names) override { Switch(names, true); }
    void OnDisableAd(const std::vector<std::string>& names) override { Switch(names, false); }

private:
    void Start() override;
    Routine AttachOnceConfigured();
    void Switch(const std::vector<std::string>& names, bool enabled);
};

} // namespace plinkary
