#pragma once

#include "monetisation/store/catalogue/StoreRecords.h"

namespace plinkary {

class PVGameDatabase;

/// The store as the configuration manifest may rewrite it: records refer to each other by id.
namespace Store::Manifest {

struct Section {
    PV_RECORD(Section, (), id, active, order, title, items)

    std::string id;
    bool active = false;
    int order = 0;
    /// A text key.
    std::string title;
    std::vector<std::string> items;
};

struct Item {
    PV_RECORD(Item, (), id, order, icon, tags, purchaseType, product, oldProduct, reward)

    std::string id;
    /// Not applied.
    int order = 0;
    /// Not applied.
    std::string icon;
    std::vector<std::string> tags;
    PurchaseType purchaseType = PurchaseType::Consumable;
    std::string product;
    std::string oldProduct;
    std::string reward;
};

struct AddItemInfo {
    PV_RECORD(AddItemInfo, (), section, items)

    std::string section;
    std::vector<std::string> items;
};

struct Event {
    PV_RECORD(Event, (), id, startDate, endDate, activeSections, deactiveSections, removeItems, addItems)

    Event();

    std::string id;
    std::string startDate;
    std::string endDate;
    std::vector<std::string> activeSections;
    std::vector<std::string> deactiveSections;
    std::vector<std::string> removeItems;
    std::vector<AddItemInfo> addItems;
};

} // namespace Store::Manifest

/// Prices, rewards, tags, sections, events and sales that replace the built-in store.
struct StoreConfigManifest final : BaseDataTable {
    PV_RECORD(StoreConfigManifest, (BaseDataTable), overrideBuiltIn, dynamicSales, storeSections, storeItems,
              storeEvents)

    /// The form of the built-in tables, for authoring.
    void Clone(const StoreSections& sections, const StoreItems& items, const StoreEvents& events);

    /// False leaves the built-in store as it is.
    bool overrideBuiltIn = false;
    std::vector<DynamicSale> dynamicSales;
    std::vector<Store::Manifest::Section> storeSections;
    std::vector<Store::Manifest::Item> storeItems;
    std::vector<Store::Manifest::Event> storeEvents;
};

/// Post-processing: applies the form to the built-in store tables. It bears being run again.
void ProcessStoreConfigManifest(PVGameDatabase& database);

} // namespace plinkary
