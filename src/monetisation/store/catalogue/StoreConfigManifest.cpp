/*
 * Converts the store tables to a form in which records name each other by id, and applies such a
 * form back to the tables. Clone reads the tables into the form; ProcessStoreConfigManifest takes
 * the form from the database and changes the tables in place. It works through items, then
 * sections, then events, because sections point to items and events point to both. Sections, items
 * and events that the form does not name keep their own values.
 */
#include "monetisation/store/catalogue/StoreConfigManifest.h"

#include "core/config/PVGameDatabase.h"
#include "core/exchange/ExchangeTables.h"
#include "core/localization/LanguageTable.h"
#include "foundation/time/DeviceClock.h"

#include <algorithm>

namespace plinkary {
namespace {

// Keeps the order of the ids and leaves out, without a log, those that match no record; a repeated
// id gives a repeated record.
template <class Record>
std::vector<std::shared_ptr<Record>> FindAll(const std::vector<std::shared_ptr<Record>>& records,
                                             const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<Record>> found;
    for (const std::string& id : ids) {
        if (auto record = FindById(records, id)) {
            found.push_back(std::move(record));
        }
    }
    return found;
}

template <class Record>
std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Record>>& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) {
        if (record) {
            ids.push_back(record->id);
        }
    }
    return ids;
}

// A found record is changed in place, so other records that point to it see the new values, and a
// second run adds nothing twice. The reference stays valid when the vector grows, since the vector
// holds pointers.
template <class Record>
Record& FindOrAdd(std::vector<std::shared_ptr<Record>>& records, const std::string& id) {
    if (const auto found = FindById(records, id)) {
        return *found;
    }
    auto& added = *records.emplace_back(std::make_shared<Record>());
    added.id = id;
    added.name = id;
    return added;
}

template <class Record>
void DropEmpty(std::vector<std::shared_ptr<Record>>& records) {
    std::erase(records, nullptr);
}

void ApplyItem(const Store::Manifest::Item& form, Store::Item& item, const PVGameDatabase& database) {
    item.tags = form.tags;
    item.purchaseType = form.purchaseType;
    const auto& products = *database.Get<PurchaseConfig>();
    // An item without a product or a reward could be neither shown nor sold: a wrong id keeps the built-in one.
    if (auto product = products.GetProduct(form.product)) {
        item.product = std::move(product);
    } else {
        Log::Error("Store form: item {} names the unknown product \"{}\"", item.id, form.product);
    }
    // Unlike the product and the reward, an unknown old product replaces the present one with
    // null, so a form can take it away.
    item.oldProduct = products.GetProduct(form.oldProduct);
    if (auto reward = database.Get<ExchangeBundleConfig>()->GetBunlde(form.reward)) {
        item.reward = std::move(reward);
    } else {
        Log::Error("Store form: item {} names the unknown reward \"{}\"", item.id, form.reward);
    }
}

} // namespace

namespace Store::Manifest {

// A new form event starts a day from now and ends a day later, so it is not running the moment it
// is created.
Event::Event()
    : startDate(DeviceClock::Now().AddDays(1).ToString(Store::Event::DATE_PATTERN)),
      endDate(DeviceClock::Now().AddDays(2).ToString(Store::Event::DATE_PATTERN)) {}

} // namespace Store::Manifest

// Replaces the three lists and the sales but leaves overrideBuiltIn alone, so a cloned form takes
// effect only if that is set.
void StoreConfigManifest::Clone(const StoreSections& sections, const StoreItems& items, const StoreEvents& events) {
    storeSections.clear();
    for (const auto& section : sections.sections) {
        if (section) {
            storeSections.push_back({.id = section->id,
                                     .active = section->active,
                                     .order = section->order,
                                     .title = section->title ? section->title->id : "",
                                     .items = IdsOf(section->items)});
        }
    }
    storeItems.clear();
    for (const auto& item : items.items) {
        if (item) {
            storeItems.push_back({.id = item->id,
                                  .icon = item->icon,
                                  .tags = item->tags,
                                  .purchaseType = item->purchaseType,
                                  .product = item->product ? item->product->id : "",
                                  .oldProduct = item->oldProduct ? item->oldProduct->id : "",
                                  .reward = item->reward ? item->reward->id : ""});
        }
    }
    storeEvents.clear();
    for (const auto& event : events.events) {
        if (!event) {
            continue;
        }
        Store::Manifest::Event& form = storeEvents.emplace_back();
        form.id = event->id;
        form.startDate = event->startDate;
        form.endDate = event->endDate;
        form.activeSections = IdsOf(event->activeSections);
        form.deactiveSections = IdsOf(event->deactiveSections);
        form.removeItems = IdsOf(event->removeItems);
        for (const Store::Event::AddItemInfo& add : event->addItems) {
            form.addItems.push_back({add.section ? add.section->id : "", IdsOf(add.items)});
        }
    }
    dynamicSales = items.dynamicSales;
}

void ProcessStoreConfigManifest(PVGameDatabase& database) {
    const auto form = database.Get<StoreConfigManifest>();
    if (!form || !form->overrideBuiltIn) {
        return;
    }
    StoreSections& sections = *database.Get<StoreSections>();
    StoreItems& items = *database.Get<StoreItems>();
    StoreEvents& events = *database.Get<StoreEvents>();
    DropEmpty(sections.sections);
    DropEmpty(items.items);
    DropEmpty(events.events);

    // The whole list is replaced, so a form without sales ends the built-in ones.
    items.dynamicSales = form->dynamicSales;
    for (const Store::Manifest::Item& formItem : form->storeItems) {
        // The form can change an item but not add one: an unknown id is skipped, while unknown
        // sections and events are created.
        if (const auto item = items.GetStoreItem(formItem.id)) {
            ApplyItem(formItem, *item, database);
        }
    }

    const auto texts = database.Get<LanguageTable>();
    for (const Store::Manifest::Section& formSection : form->storeSections) {
        Store::Section& section = FindOrAdd(sections.sections, formSection.id);
        section.active = formSection.active;
        section.order = formSection.order;
        section.title = texts->GetTextByKey(formSection.title);
        section.items = FindAll(items.items, formSection.items);
    }

    for (const Store::Manifest::Event& formEvent : form->storeEvents) {
        Store::Event& event = FindOrAdd(events.events, formEvent.id);
        event.startDate = formEvent.startDate;
        event.endDate = formEvent.endDate;
        // Looked up after the sections loop, so an event can name a section that the form has just
        // added.
        event.activeSections = FindAll(sections.sections, formEvent.activeSections);
        event.deactiveSections = FindAll(sections.sections, formEvent.deactiveSections);
        event.removeItems = FindAll(items.items, formEvent.removeItems);
        // Emptied because the loop below appends: applied twice, a form with one addition would
        // otherwise leave two. An addition to an unknown section is dropped.
        event.addItems.clear();
        for (const Store::Manifest::AddItemInfo& add : formEvent.addItems) {
            if (auto section = sections.GetStoreSesstionById(add.section)) {
                event.addItems.push_back({std::move(section), FindAll(items.items, add.items)});
            }
        }
    }
}

} // namespace plinkary
