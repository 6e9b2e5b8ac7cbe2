#pragma once

#include "core/config/BaseDataTable.h"
#include "core/localization/LocalizationData.h"
#include "foundation/time/DateTime.h"
#include "monetisation/store/purchases/Products.h"

namespace plinkary {

struct ExchangeInfo;

/// A sale that applies from one play day on, for some days, to some store items.
struct DynamicSaleItem {
    PV_RECORD(DynamicSaleItem, (), id, product, reward)

    /// A store item.
    std::string id;
    /// A product of the catalogue.
    std::string product;
    /// An exchange.
    std::string reward;
};

struct DynamicSale {
    PV_RECORD(DynamicSale, (), daysPlayed, during, items)

    /// Whether it applies on that play day.
    bool Available(int dayPlayed) const;

    int daysPlayed = 0;
    /// Play days; 0 or less has no end.
    int during = 0;
    std::vector<DynamicSaleItem> items;
};

namespace Store {

inline constexpr char SALE_TAG[] = "sale";

/// What the player can buy: a product, and the exchange that grants the goods.
struct Item final : BaseRecord {
    PV_RECORD(Item, (BaseRecord), analyticId, icon, tags, purchaseType, product, oldProduct, reward)

    /// The product that is bought now: a sale's, while one applies.
    std::shared_ptr<Product> GetPrice() const;
    /// The price shown struck through: the regular one during a sale, else `oldProduct`.
    std::shared_ptr<Product> GetDeprecatePrice() const;
    /// What is granted now.
    std::shared_ptr<ExchangeInfo> GetReward() const;
    /// The regular reward during a sale, else null.
    std::shared_ptr<ExchangeInfo> GetDeprecateReward() const;
    /// With "sale" while a sale applies, each once.
    std::vector<std::string> GetCurrentTags() const;

    std::string analyticId;
    /// A picture id.
    std::string icon;
    std::vector<std::string> tags;
    PurchaseType purchaseType = PurchaseType::Consumable;
    std::shared_ptr<Product> product;
    std::shared_ptr<Product> oldProduct;
    std::shared_ptr<ExchangeInfo> reward;
};

/// Stands for no item.
inline const std::shared_ptr<Item> NA;

struct Tag {
    PV_RECORD(Tag, (), id, icon, name)

    std::string id;
    /// A picture id.
    std::string icon;
    std::shared_ptr<TextLocalizationData> name;
};

/// One group of cards on the store screen.
struct Section final : BaseRecord {
    PV_RECORD(Section, (BaseRecord), active, order, title, icon, items)

    /// A copy with a list of its own, of the same items.
    std::shared_ptr<Section> Clone() const { return std::make_shared<Section>(*this); }

    bool active = false;
    int order = 0;
    std::shared_ptr<TextLocalizationData> title;
    std::string icon;
    std::vector<std::shared_ptr<Item>> items;
};

/// A time in which sections are switched and items moved.
struct Event final : BaseRecord {
    static constexpr char DATE_PATTERN[] = "dd/MM/yyyy HH:mm:ss";

    struct AddItemInfo {
        PV_RECORD(AddItemInfo, (), section, items)

        std::shared_ptr<Section> section;
        std::vector<std::shared_ptr<Item>> items;
    };

    PV_RECORD(Event, (BaseRecord), startDate, endDate, activeSections, deactiveSections, removeItems, addItems)

    Event();

    /// The earliest time for text that does not read.
    DateTime StartDate() const;
    DateTime EndDate() const;
    bool IsActiveNow() const;
    bool IsActiveAt(DateTime now) const { return StartDate() < now && EndDate() > now; }

    std::string startDate;
    std::string endDate;
    std::vector<std::shared_ptr<Section>> activeSections;
    std::vector<std::shared_ptr<Section>> deactiveSections;
    std::vector<std::shared_ptr<Item>> removeItems;
    std::vector<AddItemInfo> addItems;
};

} // namespace Store

struct StoreSections final : BaseDataTable {
    PV_RECORD(StoreSections, (BaseDataTable), sections)

    std::shared_ptr<Store::Section> GetStoreSesstionById(std::string_view id) const { return FindById(sections, id); }

    std::vector<std::shared_ptr<Store::Section>> sections;
};

struct StoreItems final : BaseDataTable {
    PV_RECORD(StoreItems, (BaseDataTable), items, tags, dynamicSales)

    std::shared_ptr<Store::Item> GetStoreItem(std::string_view storeId) const { return FindById(items, storeId); }
    const Store::Tag* GetTag(std::string_view id) const;

    std::vector<std::shared_ptr<Store::Item>> items;
    std::vector<Store::Tag> tags;
    std::vector<DynamicSale> dynamicSales;
};

struct StoreEvents final : BaseDataTable {
    PV_RECORD(StoreEvents, (BaseDataTable), events)

    std::vector<std::shared_ptr<Store::Event>> events;
};

/// Which sale applies to a store item. These read the live database and the player's play-day count.
namespace ItemDynamicSaleExtension {

bool Available(const DynamicSale& sale);
/// The first applying sale that lists the item, in table order.
const DynamicSale* GetDynamicSales(std::string_view storeItemId);
const DynamicSale* GetDynamicSales(const StoreItems& table, std::string_view storeItemId, int dayPlayed);
const DynamicSaleItem* FindSaleItem(const DynamicSale& sale, std::string_view storeItemId);
bool CanDynamicSale(const Store::Item& item);
std::shared_ptr<Product> GetDynamicSaleProduct(const Store::Item& item);
std::shared_ptr<ExchangeInfo> GetDynamicSaleReward(const Store::Item& item);

} // namespace ItemDynamicSaleExtension

} // namespace plinkary
