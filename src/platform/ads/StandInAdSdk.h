#pragma once

#include "platform/ads/IAdSdk.h"

#include <map>
#include <set>

namespace plinkary {

class Node;

/// Serves placeholder ads of our own. Loads fail while the device is offline, and whenever a test says so.
class StandInAdSdk final : public Owner, public IAdSdk {
public:
    static constexpr char logPrefix[] = "[Mediation]";
    static constexpr float bannerHeight = 170;

    static StandInAdSdk& Get();
    StandInAdSdk();

    void SetVerboseLogging(bool verbose) override { _verbose = verbose; }
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    bool HasUserConsent() const override { return false; }

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShown() const { return _isBannerShown && _banner; }

    void Load(AdType type, const std::string& adUnitId) override;
    bool IsReady(AdType type) const override { return _loaded.contains(type) && !_presenting; }
    void Show(AdType type) override;

    void ShowMediationDebugger() override;

    /// How many of the coming loads and shows of each type fail.
    std::map<AdType, int> failingLoads, failingShows;

private:
    void AnswerLater(Callback<> answer);
    void FinishLoad(AdType type);
    void Present(AdType type);
    void Close(AdType type, bool watchedToTheEnd);

    std::set<AdType> _loaded;
    Handle<Node> _banner;
    bool _isBannerShown = false;
    bool _bannerCreated = false;
    bool _initialized = false;
    bool _presenting = false;
    bool _verbose = false;
};

} // namespace plinkary
