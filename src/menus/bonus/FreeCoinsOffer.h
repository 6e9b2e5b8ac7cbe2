#pragma once

#include "engine/Object.h"
#include "foundation/time/DateTime.h"

namespace plinkary {

class AdvertisementManager;
class GameData;
class IExchangeManager;
class LocalizationSystem;
class PVGameDatabase;
class RewardedAdWaringSystem;
class UIManager;
struct FreeCoins;

/// Coins for watching an ad, then a rest. The settings follow the days played; the last collection is saved.
class FreeCoinsOffer final : public Object {
public:
    struct RewardInfo {
        int amount = 0;
        /// A picture of the text's icon set: "coin", "coin2", "star", "time" or "answer".
        std::string icon = "coin";
    };

    /// Null when the configuration has none for the days played.
    std::shared_ptr<FreeCoins> Settings() const;
    /// Zero without settings.
    TimeSpan CoolDown() const;
    DateTime NextCollect() const;
    bool IsResting() const;
    std::string Placement() const;
    /// From the first reward of the bundle; none when there is nothing to show.
    std::optional<RewardInfo> GetInfoReward(bool interactable) const;
    /// The picture of `RewardInfo::icon`, such as "items/coin".
    static std::string PictureOf(const RewardInfo& info);

    bool IsAdReady() const;
    /// Offline, explains so; otherwise asks the placement's warning, then plays the ad and pays.
    void OnClick(bool interactable);
    void RewardAdsCallBack(bool success, const std::string& item, int quantity);

private:
    void ProcessShowRewardDialog(const struct ExchangeOutputData& output, TimeSpan coolDown);

    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _gameDatabase{this};
    Inject<AdvertisementManager> _advertisement{this};
    Inject<LocalizationSystem> _localizeSystem{this};
    Inject<IExchangeManager> _exchangeManager{this};
    Inject<UIManager> _uiManager{this};
    Inject<RewardedAdWaringSystem> _rewardedAdWaringSystem{this};
};

} // namespace plinkary
