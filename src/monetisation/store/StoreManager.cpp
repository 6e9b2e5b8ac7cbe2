/*
 * Builds the list of store sections for a given time and carries a purchase from the request to
 * the granted goods. PurchaseStoreItem queues a listener and a PurchaseProcess, then hands the
 * product to PurchaseManager, whose answer arrives in OnPurchaseSuccess or OnPurchaseFailed.
 * FindProcess matches a success to an item, its reward goes through the exchange, and the purchase
 * is then confirmed, counted and announced to the waiting listeners, in that order. A purchase
 * that was not started here takes the same path, perhaps with no listener waiting.
 */
#include "monetisation/store/StoreManager.h"

#include "TranslationKeys/Setting.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/IExchangeManager.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "engine/device/Device.h"
#include "gameserver/Nightloom.h"
#include "monetisation/store/IPurchaseAnalytics.h"
#include "monetisation/store/purchases/PurchaseManager.h"
#include "round/statistics/UserStatistic.h"
#include "ui/dialogs/StandardInformation.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"

#include <algorithm>
#include <ranges>

namespace plinkary {
namespace {

constexpr char iapSource[] = "iap";

bool SameId(const std::shared_ptr<Store::Section>& section, const std::shared_ptr<Store::Section>& other) {
    return section && other && section->id == other->id;
}

// Sections are matched by id because the working list holds clones, so the pointers that events
// keep would not be found in it.
std::shared_ptr<Store::Section> FindWorking(const std::vector<std::shared_ptr<Store::Section>>& working,
                                            const std::shared_ptr<Store::Section>& wanted) {
    const auto found = std::ranges::find_if(working, [&](const auto& section) { return SameId(section, wanted); });
    return found == working.end() ? nullptr : *found;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

void StoreManager::Start() {
    _purchase->AddListener(this);
}

std::vector<std::shared_ptr<Store::Section>> StoreManager::GetSections() const {
    return GetSections(TimeSystem::Now());
}

std::vector<std::shared_ptr<Store::Section>> StoreManager::GetSections(DateTime now) const {
    std::vector<std::shared_ptr<Store::Section>> working;
    for (const auto& section : _database->Get<StoreSections>()->sections) {
        if (section) {
            working.push_back(section->Clone());
        }
    }
    // A copy, so that dropping nulls and sorting leave the table alone. Events apply by start
    // date, so the later one wins: if the first activates a section and the second deactivates it,
    // the section is hidden.
    auto events = _database->Get<StoreEvents>()->events;
    std::erase(events, nullptr);
    std::ranges::stable_sort(events, {}, [](const auto& event) { return event->StartDate(); });
    for (const auto& event : events) {
        if (!event->IsActiveAt(now)) {
            continue;
        }
        for (const auto& section : event->activeSections) {
            if (const auto found = FindWorking(working, section)) {
                found->active = true;
            }
        }
        // Within one event deactivation comes second, so a section named in both lists ends
        // inactive.
        for (const auto& section : event->deactiveSections) {
            if (const auto found = FindWorking(working, section)) {
                found->active = false;
            }
        }
        // Removal reaches all working sections and comes before adding, so an event can move an
        // item: removed from sections A and B, then added to B, it stands at the end of B alone.
        // Items are compared by pointer, not by id.
        for (const auto& item : event->removeItems) {
            for (const auto& section : working) {
                if (const auto found = std::ranges::find(section->items, item); found != section->items.end()) {
                    section->items.erase(found);
                }
            }
        }
        for (const Store::Event::AddItemInfo& add : event->addItems) {
            const auto section = FindWorking(working, add.section);
            if (!section) {
                continue;
            }
            for (const auto& item : add.items) {
                if (item && std::ranges::find(section->items, item) == section->items.end()) {
                    section->items.push_back(item);
                }
            }
        }
    }
    // Inactive sections stay in the list until here because a later event may still activate them.
    // Example: A with order 2 is active and B with order 1 is not; an event that activates B gives
    // B, A. Equal orders keep the table's order.
    std::erase_if(working, [](const auto& section) { return !section->active; });
    std::ranges::stable_sort(working, {}, &Store::Section::order);
    return working;
}

StoreManager::ItemPtr StoreManager::GetStoreItem(std::string_view storeItemId) const {
    return _database->Get<StoreItems>()->GetStoreItem(storeItemId);
}

// Goes from the store's product id to the catalogue key, then to the first item whose current
// price has that key. If several products share the store id, the last one listed gives the key.
StoreManager::ItemPtr StoreManager::GetStoreItemByIAPId(std::string_view iapId) const {
    std::string key;
    for (const auto& product : _database->Get<PurchaseConfig>()->products) {
        if (product && product->GetProductId() == iapId) {
            key = product->id;
        }
    }
    if (key.empty()) {
        return nullptr;
    }
    for (const auto& item : _database->Get<StoreItems>()->items) {
        const auto price = item ? item->GetPrice() : nullptr;
        if (price && price->id == key) {
            return item;
        }
    }
    return nullptr;
}

void StoreManager::PurchaseStoreItem(const ItemPtr& storeItem, MetaData meta) {
    if (!storeItem) {
        meta.onPurchaseFail(nullptr, StoreFailedReason::ProductNotExist);
        return;
    }
    StoreItemListener listener{.storeItemId = storeItem->id, .meta = meta};
    listener.OnPurchaseStoreItemSuccess = {
        this, [this, storeItem, meta](const std::string& id, const std::vector<Reward>& rewards) {
            meta.onPurchaseSuccess(storeItem, rewards);
            onStoreItemPurchased.Emit(id);
        }};
    // The reason comes from the connection at the moment of failure: offline gives NoInternet,
    // anything else None. A cancellation, below, emits no signal.
    listener.OnPurchaseStoreItemFail = {this, [this, storeItem, meta](const std::string& id) {
                                            meta.onPurchaseFail(storeItem, Device::Get().IsOnline()
                                                                               ? StoreFailedReason::None
                                                                               : StoreFailedReason::NoInternet);
                                            onStoreItemPurchaseFailed.Emit(id);
                                        }};
    listener.OnPurchaseStoreItemCancelled = {
        this, [storeItem, meta](const std::string&) { meta.onPurchaseCancelled(storeItem); }};
    // The listener is not queued yet, so it is called directly and isPurchasing stays as it was.
    // Online with purchases not yet initialized, the caller gets None.
    if (!Device::Get().IsOnline() || !_purchase->IsInitialized()) {
        listener.OnPurchaseStoreItemFail(storeItem->id);
        return;
    }
    if (isPurchasing) {
        Log::Error("Hold on, hold on! Wait for other purchases completed!");
        return;
    }
    isPurchasing = true;
    // The listener and the process are recorded before the store is asked, so that an answer that
    // comes within the call finds both. A request refused above is not queued, so it does not
    // receive the running purchase's result.
    _storeItemListeners.push_back(std::move(listener));
    const PurchaseProcess& process =
        _processes.emplace_back(PurchaseProcess{storeItem, storeItem->GetPrice(), storeItem->GetReward()});
    _purchase->PurchaseProductWithId(process.product);
}

// Looks from the most exact source to the least: what was recorded when a purchase started, what
// an item sells for now, an item's own product, then the sales. The result is a copy, so it stays
// valid when _processes grows.
std::optional<StoreManager::PurchaseProcess> StoreManager::FindProcess(const std::string& productId) const {
    for (const PurchaseProcess& process : _processes | std::views::reverse) {
        if (process.product && process.product->GetProductId() == productId) {
            return process;
        }
    }
    if (const ItemPtr item = GetStoreItemByIAPId(productId)) {
        return PurchaseProcess{item, item->GetPrice(), item->GetReward()};
    }
    // Paid before a sale began or ended, and delivered again after: grant what that product sold.
    const auto purchases = _database->Get<PurchaseConfig>();
    const auto bundles = _database->Get<ExchangeBundleConfig>();
    const auto items = _database->Get<StoreItems>();
    for (const auto& item : items->items) {
        if (item && item->product && item->product->GetProductId() == productId) {
            return PurchaseProcess{item, item->product, item->reward};
        }
    }
    // Example: a sale sold item X as product P2 with reward R2, and X now sells as P1. An answer
    // for P2 after a restart matches no process, price or own product, so the entry is found here
    // and R2 is granted. If R2 is no longer among the bundles, the item's own reward takes its
    // place.
    for (const DynamicSale& sale : items->dynamicSales) {
        for (const DynamicSaleItem& entry : sale.items) {
            const auto product = purchases->GetProduct(entry.product);
            const ItemPtr item = items->GetStoreItem(entry.id);
            if (item && product && product->GetProductId() == productId) {
                const auto reward = bundles->GetBunlde(entry.reward);
                return PurchaseProcess{item, product, reward ? reward : item->reward};
            }
        }
    }
    return std::nullopt;
}

// Checks the catalogue alone, so the answer holds only after FindProcess has found nothing, the
// order both callers keep.
bool StoreManager::IsSoldElsewhere(std::string_view productId) const {
    // Each seller has products of its own: one that the catalogue lists and the store does not sell is an offer's.
    const auto products = _database->Get<PurchaseConfig>()->products;
    return std::ranges::any_of(products,
                               [&](const auto& product) { return product && product->GetProductId() == productId; });
}

// Moves the listeners out before the caller runs them. A callback may then start another purchase
// of the same item: its new listener goes into the member, not into the list being walked, and is
// not answered with the old result.
std::vector<StoreManager::StoreItemListener> StoreManager::TakeListeners(const std::string& storeItemId) {
    std::vector<StoreItemListener> taken;
    std::erase_if(_storeItemListeners, [&](StoreItemListener& listener) {
        if (listener.storeItemId != storeItemId) {
            return false;
        }
        taken.push_back(std::move(listener));
        return true;
    });
    return taken;
}

void StoreManager::OnPurchaseSuccess(const PurchasedProduct& product) {
    HandlePurchase(product);
}

void StoreManager::HandlePurchase(const PurchasedProduct& purchase) {
    const std::optional<PurchaseProcess> process = FindProcess(purchase.productId);
    if (!process) {
        if (!IsSoldElsewhere(purchase.productId)) {
            Log::Error("Unable find store item matching with productId {0}", purchase.productId);
        }
        return;
    }
    const std::string& itemId = process->storeItem->id;
    // Read before the exchange starts, because the grant takes these listeners away. Case does not
    // matter: "one time offer" counts too.
    const bool isOneTimeOffer = std::ranges::any_of(_storeItemListeners, [&](const StoreItemListener& listener) {
        return listener.storeItemId == itemId && EqualsIgnoringCase(listener.meta.source, ONE_TIME_OFFER_SOURCE);
    });
    isPurchasing = false;
    // The store forgets the purchase only once the exchange has saved the goods.
    _purchase->HoldConfirmation(purchase);
    // The lambdas hold copies of the process and the purchase, as the exchange may finish after
    // this method returns.
    const auto onComplete = [this, process = *process, purchase, isOneTimeOffer](const ExchangeOutputData& output) {
        _purchase->GrantSaved(purchase);
        // Counted once granted: a failed grant is delivered again at the next start, and counted then. A restore
        // moves no money, so counting it would report revenue that never came.
        if (!purchase.replayed) {
            Count(process, purchase, isOneTimeOffer);
        }
        Granted(process, purchase, output.receives);
    };
    const auto onFailed = [this, process = *process, purchase](int code, const std::string& message) {
        Log::Error("Exchange failed: {}, {}", code, message);
        _purchase->GrantFailed(purchase);
        GrantFailed(process);
    };
    // The store delivers a purchase that it still holds again at the next start, so a grant that the disk refused
    // fails.
    _exchangeManager->Process(process->reward, {this, onComplete}, {this, onFailed}, {iapSource}, true,
                              WhenUnsaved::Fail);
}

void StoreManager::Granted(const PurchaseProcess& process, const PurchasedProduct& purchase,
                           const std::vector<Reward>& rewards) {
    for (StoreItemListener& listener : TakeListeners(process.storeItem->id)) {
        listener.OnPurchaseStoreItemSuccess(process.storeItem->id, rewards);
    }
    const bool removesAds = std::ranges::any_of(
        rewards, [](const Reward& reward) { return reward.yieldItem && reward.yieldItem->id == ItemId::RemoveAds; });
    if (purchase.status == PurchaseStatus::Restoring && removesAds) {
        UIManagerExtension::ShowBuiltInDialog(
            *_uiManager, {.message = _localization->GetString(TranslationKeys::Setting::restore_purchases_success),
                          .displayButton = true});
    }
}

void StoreManager::GrantFailed(const PurchaseProcess& process) {
    // Paid, but not granted: the buyer must not be told of a success.
    for (StoreItemListener& listener : TakeListeners(process.storeItem->id)) {
        listener.OnPurchaseStoreItemFail(process.storeItem->id);
    }
}

void StoreManager::Count(const PurchaseProcess& process, const PurchasedProduct& purchase, bool isOneTimeOffer) const {
    const auto& tags = process.storeItem->tags;
    const bool isSale = std::ranges::find(tags, Store::SALE_TAG) != tags.end();
    // The item's own product, whatever sale it was bought in, so that the figures follow the item.
    const auto& product = process.storeItem->product;
    // For an item whose own product costs 4.99 and that a sale sold for 1.99, priceUSD is 4.99,
    // while the localized price comes from the purchase's metadata. The player's statistic grows
    // even when no analytics is bound.
    const float priceUSD = product ? product->defaultPrice : 0;
    _gameData->GetProfileData<UserStatistic>()->IncreaseTotalPurchased(product ? product->id : "", priceUSD);
    if (_analytic) {
        _analytic->LogPurchaseEvent(process.storeItem->analyticId,
                                    purchase.metaData ? purchase.metaData->localizedPrice : 0, priceUSD,
                                    purchase.metaData ? purchase.metaData->isoCurrencyCode : "",
                                    Nightloom::Instance().UserID(), isOneTimeOffer, isSale);
    }
}

void StoreManager::OnPurchaseFailed(const PurchasedProduct& product, PurchaseFailedReason reason) {
    // Cleared before the lookup, so a failed product that matches no item still frees the store,
    // and before the callbacks, so one of them may start a new purchase.
    isPurchasing = false;
    const std::optional<PurchaseProcess> process = FindProcess(product.productId);
    if (!process) {
        if (!IsSoldElsewhere(product.productId)) {
            Log::Error("Unable find store item matching with productId {0}", product.productId);
        }
        return;
    }
    for (StoreItemListener& listener : TakeListeners(process->storeItem->id)) {
        if (reason == PurchaseFailedReason::UserCancelled) {
            listener.OnPurchaseStoreItemCancelled(listener.storeItemId);
        } else {
            listener.OnPurchaseStoreItemFail(listener.storeItemId);
        }
    }
}

} // namespace plinkary
