/*
 * Chooses a payment for a power-up, takes it and reports the outcome. ExecuteAction is the
 * button's way in: it calls Pay, which either charges the inventory at once through UsingPowerUp
 * or waits for a rewarded ad through WatchAd. Both ways end in one callback, which emits to the
 * listeners registered under the power-up's id.
 */
#include "round/powerups/PowerupManager.h"

#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/Grant.h"
#include "core/inventory/IInventory.h"
#include "core/saves/GameData.h"
#include "round/statistics/UserStatistic.h"
#include "ui/ads/AdsConstant.h"
#include "ui/ads/IAds.h"

namespace plinkary {

std::shared_ptr<PowerUpConfig> PowerupManager::Config() const {
    return _database->Get<PowerUpConfig>();
}

std::shared_ptr<PowerUpItem> PowerupManager::FindPowerUpItem(std::string_view id) const {
    return FindById(Config()->items, id);
}

std::optional<GameCost> PowerupManager::FindPaymentAvailable(const PowerUpItem& item) const {
    // The configured order decides, not the price. With 1 ticket listed before 100 coins, a player
    // with 0 tickets and 250 coins pays in coins. Without an ad service, the ad payment is passed
    // over.
    const auto payment = std::ranges::find_if(item.paymentTypes, [this](const GameCost& cost) {
        return cost.id == WatchAdPayment ? _ads && _ads->IsRewardedAdsReady("")
                                         : _inventory->GetItemQuantity(cost.id) >= cost.amount;
    });
    return payment == item.paymentTypes.end() ? std::nullopt : std::optional(*payment);
}

bool PowerupManager::UsingPowerUp(const PowerUpItem& item) {
    const auto payment = FindPaymentAvailable(item);
    if (!payment || payment->id == WatchAdPayment) {
        return false;
    }
    // A charge the disk refused is taken back, and the power-up is not used.
    Grant grant(*_inventory);
    _inventory->Remove(payment->id, payment->amount, {item.id});
    if (!grant.Save()) {
        return false;
    }
    if (payment->id == ItemId::Coins) {
        RecordCoinPurchase(item.id);
    }
    return true;
}

// Only two ids have an event of their own, but the statistics count every power-up bought with
// coins.
void PowerupManager::RecordCoinPurchase(const std::string& powerupId) {
    if (powerupId == ItemId::ExtraTime) {
        _gameEventManager->Track(GameEvent::Common::Buy_Powerup_Extra_Time);
    } else if (powerupId == ItemId::ExtraAnswer) {
        _gameEventManager->Track(GameEvent::Common::Buy_Powerup_Extra_Answer);
    }
    const auto statistics = _gameData->GetProfileData<UserStatistic>();
    statistics->AddUsedItem(powerupId, 1);
    statistics->UpdateMostUsedItem(_inventory->GetItemQuantity(ItemId::Star));
}

void PowerupManager::Pay(const PowerUpItem& item, const Callback<bool>& onDone) {
    if (const auto payment = FindPaymentAvailable(item); payment && payment->id == WatchAdPayment) {
        WatchAd(onDone);
    } else {
        // Also reached when no payment is available; UsingPowerUp then answers false.
        onDone(UsingPowerUp(item));
    }
}

void PowerupManager::WatchAd(const Callback<bool>& onDone) {
    // Holds onDone by value, because the answer may come after Pay has returned.
    const auto onAnswer = [this, onDone](bool showAd) {
        if (showAd) {
            _ads->ShowRewardedAds("", onDone);
        } else {
            onDone(false);
        }
    };
    _ads->ConfirmRewardedAds(AdsConstant::PLACEMENT_POWERUP, {this, onAnswer});
}

void PowerupManager::ExecuteAction(const PowerUpItem& item) {
    // Checked before paying, since without a listener the player would be charged and get nothing.
    if (!_dictEventHandler[item.id].HasListeners()) {
        return;
    }
    // Copies the id and the settings, because the report may come after an ad, when the item
    // reference may no longer hold.
    const auto report = [this, id = item.id, settings = item.GetMetaDataDict()](bool paid) {
        _dictEventHandler[id].Emit(paid, paid ? settings : MetaDataDict());
    };
    Pay(item, {this, report});
}

void PowerupManager::RegistEvent(const std::string& id, ActionComplete callback) {
    _dictEventHandler[id].Connect(std::move(callback));
}

void PowerupManager::UnRegistEvent(const std::string& id) {
    _dictEventHandler[id].Clear();
}

} // namespace plinkary
