#pragma once

#include "foundation/Signal.h"
#include "foundation/text/EnumNames.h"

#include <string>

namespace plinkary {

enum class AdType { Banner, Interstitial, Rewarded };
PV_ENUM(AdType, Banner, Interstitial, Rewarded)

enum class BannerPosition { BottomCenter };
PV_ENUM(BannerPosition, BottomCenter)

/// Describes an ad that was shown.
struct AdInfo {
    std::string networkName;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// The ad mediation service: one banner, one interstitial and one rewarded ad at a time.
/// Every answer comes on a later frame, on the main thread.
class IAdSdk {
public:
    virtual ~IAdSdk() = default;

    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    /// Whether the player has consented through the service's own means.
    virtual bool HasUserConsent() const = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    // For the two full-screen types.
    virtual void Load(AdType type, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdType type) const = 0;
    /// Ends in `onDisplayFailed`, or in `onDisplayed` and then `onHidden`. A reward comes between those two.
    virtual void Show(AdType type) = 0;

    virtual void ShowMediationDebugger() = 0;

    Signal<> onInitialized;
    Signal<AdType> onLoaded;
    Signal<AdType, const AdError&> onLoadFailed;
    Signal<AdType, const AdInfo&> onDisplayed;
    Signal<AdType, const AdError&> onDisplayFailed;
    Signal<AdType> onClicked;
    Signal<const AdReward&, const AdInfo&> onRewardReceived;
    Signal<AdType, const AdInfo&> onHidden;
};

} // namespace plinkary
