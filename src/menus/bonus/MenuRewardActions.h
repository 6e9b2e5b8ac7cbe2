#pragma once

#include "engine/Object.h"

namespace plinkary {

class AdvertisementManager;
class GameEventManager;
class IExchangeManager;
class LocalizationSystem;
class PVGameDatabase;
class RewardedAdWaringSystem;
class UIManager;
struct ExchangeOutputData;

/// Pays a bundle from the menu, at once or for a rewarded ad, and presents it.
class MenuRewardActions final : public Object {
public:
    static constexpr char placement[] = "free_coin_rewarded";

    /// Pays every time: nothing limits it.
    void OnButtonBonus(const std::string& bonusBundleId);
    void OnButtonFreeCoin(const std::string& bundleId);
    void OnShowAdsAction(const std::string& bundleId);
    void showNoAdAvailable();
    void ProcessShowRewardDialog(const ExchangeOutputData& outputData);

private:
    void Pay(const std::string& bundleId, const std::string& source);

    Inject<PVGameDatabase> _database{this};
    Inject<IExchangeManager> _exchangeManager{this};
    Inject<AdvertisementManager> _advertisement{this};
    Inject<RewardedAdWaringSystem> _rewardedAdWaringSystem{this};
    Inject<LocalizationSystem> _localization{this};
    Inject<UIManager> _uiManager{this};
    Inject<GameEventManager> _gameEvent{this};
};

} // namespace plinkary
