#pragma once

#include "engine/scene/Component.h"
#include "round/powerups/PowerUpConfig.h"

namespace plinkary {

class GameData;
class GameEventManager;
class IInventory;
class IAds;
class PVGameDatabase;

/// Takes the payment for a power-up and tells the screen that offers it.
class PowerupManager final : public Component {
public:
    /// Hears whether the power-up was paid for, and its settings if it was.
    using ActionComplete = Callback<bool, const MetaDataDict&>;

    std::shared_ptr<PowerUpConfig> Config() const;
    /// Null for an unknown id.
    std::shared_ptr<PowerUpItem> FindPowerUpItem(std::string_view id) const;
    /// The first of the item's payments that the player can make now.
    std::optional<GameCost> FindPaymentAvailable(const PowerUpItem& item) const;

    /// Takes the available payment from the inventory. False, with nothing taken, when there is none or it is an ad.
    bool UsingPowerUp(const PowerUpItem& item);
    /// Takes the available payment of any kind, and tells whether it was made: at once, or after the ad.
    void Pay(const PowerUpItem& item, const Callback<bool>& onDone);
    /// Pays and calls the item's registered callbacks. Without any, nothing is paid.
    void ExecuteAction(const PowerUpItem& item);

    void RegistEvent(const std::string& id, ActionComplete callback);
    /// Removes all callbacks of that id.
    void UnRegistEvent(const std::string& id);

private:
    void WatchAd(const Callback<bool>& onDone);
    void RecordCoinPurchase(const std::string& powerupId);

    Inject<PVGameDatabase> _database{this};
    Inject<IAds> _ads{this};
    Inject<IInventory> _inventory{this};
    Inject<GameEventManager> _gameEventManager{this};
    Inject<GameData> _gameData{this};

    std::map<std::string, Signal<bool, const MetaDataDict&>> _dictEventHandler;
};

} // namespace plinkary
