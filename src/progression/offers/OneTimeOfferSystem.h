#pragma once

#include "core/exchange/Reward.h"
#include "engine/scene/Component.h"
#include "monetisation/store/purchases/IPurchaser.h"
#include "progression/offers/OneTimeOfferConfig.h"

namespace plinkary {

class GameData;
class IInventory;
class IPurchaseAnalytics;
class IRoundsCompleted;
class PurchaseManager;
class PVGameDatabase;
class UIManager;

/// Decides when the offer of the player's play day is shown, keeps which offers are taken, and grants a bought
/// offer. Each offer is taken once; until then it comes back a limited number of times, a few hours apart.
///
/// It hears purchases for as long as the game runs, so that an offer paid for while its dialog was gone (the game
/// killed before the grant, and the purchase delivered again at the next start) is still granted.
class OneTimeOfferSystem final : public Component, public IPurchaseListener {
public:
    static constexpr char SOURCE[] = "One Time Offer";

    /// The offer of the current play day.
    std::optional<OneTimeOfferItemConfig> Config() const;
    std::shared_ptr<OneTimeOfferUserData> UserData() const;

    /// Counts an entry into the menu, once the player has finished a round. Saves.
    void OnMainMenuTrigger();
    /// True when the current offer is due; a true answer counts as a show. Saves.
    bool CheckOfferAvailable();
    /// Shows the offer and ends when it has closed.
    Routine ShowOneTimeOfferBonus();

    /// Adds the bundle and marks the offer taken, unless it is taken already, in one save. The rewards are those of
    /// items that the catalogue knows, for presenting; the others are still handed to the inventory. Nothing when the
    /// disk refused the save: the offer is then still open.
    std::vector<Reward> ClaimOffer(const OneTimeOfferItemConfig& offer);
    /// Marks the offer taken, and saves. Does nothing for one that is.
    void SetClaimOffer(const std::string& offerEventId);
    /// The player closed the offer: the next show waits from now. Saves.
    void SetDenyOffer();
    /// Claims a gift and presents what it gave. False when the disk refused it, and the gift is still on offer.
    bool TakeFreeOffer(const OneTimeOfferItemConfig& offer);
    /// The player closed the offer. A gift is still given, without the reward dialog, and counts as taken.
    void RefuseOffer(const OneTimeOfferItemConfig& offer);

    /// Starts buying the offer's product. False, with nothing started, when the store is not ready or does not
    /// know the product: the caller treats it as a failed purchase.
    bool Purchase(const OneTimeOfferItemConfig& offer);
    bool IsPurchasing() const { return _purchasing.has_value(); }

    /// The purchase that `Purchase` started has ended; true when it was granted.
    Signal<bool> onPurchaseEnded;

    void OnInitialized(const std::vector<PurchasedProduct>&) override {}
    void OnInitializeFailed(InitPurchaseResult) override {}
    void OnPurchaseSuccess(const PurchasedProduct& product) override;
    void OnPurchaseFailed(const PurchasedProduct& product, PurchaseFailedReason reason) override;
    void OnRestored(bool) override {}

private:
    void Start() override;
    bool OwnsAnyAvatarItem(const OneTimeOfferItemConfig& offer) const;
    /// The configured offer sold under the store's id.
    std::optional<OneTimeOfferItemConfig> FindOfferByStoreId(const std::string& storeProductId) const;
    void Report(const OneTimeOfferItemConfig& offer, const PurchasedProduct& purchase) const;
    Routine PresentRewards(std::vector<Reward> rewards);

    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
    Inject<UIManager> _uiManager{this};
    Inject<IInventory> _inventory{this};
    Inject<IRoundsCompleted> _rounds{this};
    Inject<PurchaseManager> _purchaseManager{this};
    Inject<IPurchaseAnalytics> _analytics{this};

    /// The store id of the purchase under way.
    std::optional<std::string> _purchasing;
};

} // namespace plinkary
