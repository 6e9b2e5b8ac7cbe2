/*
 * Reads the ad library's settings from a JSON file in the read-only data folder, and picks the set
 * of ad ids that fits the device's platform and kind of build.
 */
#include "monetisation/ads/library/JAQConfiguration.h"

#include "engine/device/Device.h"
#include "engine/storage/Folders.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"

namespace plinkary {

const std::string& MopubConfiguration::IdOf(AdType type) const {
    return type == AdType::Banner ? bannerId : type == AdType::Interstitial ? interstitialId : rewardedId;
}

std::optional<JAQConfiguration> JAQConfiguration::Load() {
    const auto text = Files::TryRead(Folders::ReadOnlyData() / "ads/JAQConfiguration.json");
    try {
        JAQConfiguration configuration;
        // A file that cannot be read counts as "{}" and still yields a configuration; the empty
        // result is kept for a `JsonError`.
        Populate(configuration, text.value_or("{}"));
        return configuration;
    } catch (const JsonError& error) {
        Log::Error("JAQConfiguration.json: {}", error.what());
        return std::nullopt;
    }
}

const MopubConfiguration& JAQConfiguration::MopubConfig() const {
    const Device& device = Device::Get();
    if (device.platform == Platform::IPhone) {
        return device.isDevelopmentBuild ? stagingIOS : productionIOS;
    }
    // Reached by every platform but the iPhone, so a development build elsewhere gets
    // `stagingAndroid`.
    return device.isDevelopmentBuild ? stagingAndroid : productionAndroid;
}

} // namespace plinkary
