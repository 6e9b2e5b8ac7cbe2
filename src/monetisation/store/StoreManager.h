#pragma once

#include "core/exchange/Reward.h"
#include "engine/scene/Component.h"
#include "monetisation/store/catalogue/StoreRecords.h"
#include "monetisation/store/purchases/IPurchaser.h"

#include <optional>

namespace plinkary {

class GameData;
class IExchangeManager;
class IPurchaseAnalytics;
class LocalizationSystem;
class PurchaseManager;
class PVGameDatabase;
class UIManager;

/// Turns the catalogue into the sections of the moment, buys store items for their callers, and grants every
/// purchase that sells a store item, whoever asked for it.
class StoreManager final : public Component, public IPurchaseListener {
public:
    static constexpr char REMOVE_ADS_KEY[] = "Remove_Ads";
    static constexpr char ONE_TIME_OFFER_SOURCE[] = "One Time Offer";

    /// `NEC` is not produced here.
    enum class StoreFailedReason { None, NoInternet, ProductNotExist, NEC };

    using ItemPtr = std::shared_ptr<Store::Item>;

    /// How a caller asks for a purchase. The callbacks end with their owners.
    struct MetaData {
        std::string source;
        std::string adsPlacement;
        Callback<const ItemPtr&, const std::vector<Reward>&> onPurchaseSuccess;
        Callback<const ItemPtr&, StoreFailedReason> onPurchaseFail;
        Callback<const ItemPtr&> onPurchaseCancelled;
    };

    struct StoreItemListener {
        std::string storeItemId;
        MetaData meta;
        Callback<const std::string&> OnPurchaseStoreItemCancelled;
        Callback<const std::string&> OnPurchaseStoreItemFail;
        Callback<const std::string&, const std::vector<Reward>&> OnPurchaseStoreItemSuccess;
    };

    /// What one purchase buys and grants, fixed when it starts, so that a sale that begins or ends meanwhile changes
    /// nothing.
    struct PurchaseProcess {
        ItemPtr storeItem;
        std::shared_ptr<Product> product;
        std::shared_ptr<ExchangeInfo> reward;
    };

    /// The active sections, after the running events, by `order`. The tables are not changed.
    std::vector<std::shared_ptr<Store::Section>> GetSections() const;
    std::vector<std::shared_ptr<Store::Section>> GetSections(DateTime now) const;
    ItemPtr GetStoreItem(std::string_view storeItemId) const;
    /// The item whose current product the store sells under that id.
    ItemPtr GetStoreItemByIAPId(std::string_view iapId) const;

    /// A second purchase while one runs is ignored, without an answer.
    void PurchaseStoreItem(const ItemPtr& storeItem, MetaData meta);
    void AddStoreItemListener(StoreItemListener listener) { _storeItemListeners.push_back(std::move(listener)); }
    bool IsPurchasing() const { return isPurchasing; }

    void OnInitialized(const std::vector<PurchasedProduct>&) override {}
    void OnInitializeFailed(InitPurchaseResult) override {}
    void OnPurchaseSuccess(const PurchasedProduct& product) override;
    void OnPurchaseFailed(const PurchasedProduct& product, PurchaseFailedReason reason) override;
    void OnRestored(bool) override {}

    /// After the caller's own callback, with the store item id.
    Signal<const std::string&> onStoreItemPurchased;
    Signal<const std::string&> onStoreItemPurchaseFailed;

private:
    void Start() override;

    std::optional<PurchaseProcess> FindProcess(const std::string& productId) const;
    /// A catalogue product that no store item or sale sells.
    bool IsSoldElsewhere(std::string_view productId) const;
    void HandlePurchase(const PurchasedProduct& purchase);
    void Granted(const PurchaseProcess& process, const PurchasedProduct& purchase, const std::vector<Reward>& rewards);
    void GrantFailed(const PurchaseProcess& process);
    void Count(const PurchaseProcess& process, const PurchasedProduct& purchase, bool isOneTimeOffer) const;
    std::vector<StoreItemListener> TakeListeners(const std::string& storeItemId);

    Inject<PVGameDatabase> _database{this};
    Inject<UIManager> _uiManager{this};
    Inject<IPurchaseAnalytics> _analytic{this};
    Inject<LocalizationSystem> _localization{this};
    Inject<GameData> _gameData{this};
    Inject<IExchangeManager> _exchangeManager{this};
    Inject<PurchaseManager> _purchase{this};

    std::vector<PurchaseProcess> _processes;
    bool isPurchasing = false;
    std::vector<StoreItemListener> _storeItemListeners;
};

} // namespace plinkary
