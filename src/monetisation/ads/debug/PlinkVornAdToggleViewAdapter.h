#pragma once

#include <map>
#include <string>
#include <vector>

namespace plinkary {

/// The tester's switches for the ad networks. Every change is saved, and outlasts the table's own list.
class PlinkVornAdToggleViewAdapter {
public:
    /// For the debug start-up: makes the saved switches those that the ad start-up applies.
    static void OnInitializeOnLoad();

    /// By name. Empty until the configuration database exists.
    static std::map<std::string, bool> Networks();

    static void OnEnableAd(const std::vector<std::string>& names) { Switch(names, true); }
    static void OnDisableAd(const std::vector<std::string>& names) { Switch(names, false); }

private:
    static void Switch(const std::vector<std::string>& names, bool enabled);
};

} // namespace plinkary
