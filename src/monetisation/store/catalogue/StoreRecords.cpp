/*
 * Works out what a store item costs, grants and shows today, and whether a store event is running.
 * The getters of an item ask the sale functions at the end, which look for a sale by item id and
 * play day; a hit replaces the regular product and reward, and the regular ones become the
 * struck-through values. Nothing is cached, so an answer can change between two calls when the
 * play day does.
 */
#include "monetisation/store/catalogue/StoreRecords.h"

#include "core/config/PVGameDatabase.h"
#include "core/exchange/ExchangeTables.h"
#include "core/player/DayCountData.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "engine/Engine.h"
#include "foundation/time/DeviceClock.h"

#include <algorithm>

namespace plinkary {
namespace {

// Unreadable text becomes the earliest time. As a start it lies in the past; as an end it keeps
// the event inactive, since the end must be later than now.
DateTime ParseOrEarliest(const std::string& text) {
    return DateTime::TryParseExact(text, Store::Event::DATE_PATTERN).value_or(DateTime::MinValue());
}

// Without an engine or a loaded profile the count is 0, so a sale that starts on day 1 or later
// does not apply yet.
int PlayDays() {
    if (!Engine::TryGet()) {
        return 0;
    }
    GameData& data = GameData::Instance();
    return data.IsProfileDataLoaded() ? data.GetProfileData<DayCountData>()->dayPlayed : 0;
}

} // namespace

// The end day is excluded: with `daysPlayed` 3 and `during` 2 the sale applies on days 3 and 4 and
// is over on day 5.
bool DynamicSale::Available(int dayPlayed) const {
    return dayPlayed >= daysPlayed && (during <= 0 || dayPlayed < daysPlayed + during);
}

namespace Store {

// Falls back to the regular product also when a sale applies but its product id finds nothing in
// the catalogue.
std::shared_ptr<Product> Item::GetPrice() const {
    const auto sale = ItemDynamicSaleExtension::GetDynamicSaleProduct(*this);
    return sale ? sale : product;
}

std::shared_ptr<Product> Item::GetDeprecatePrice() const {
    return ItemDynamicSaleExtension::CanDynamicSale(*this) ? product : oldProduct;
}

std::shared_ptr<ExchangeInfo> Item::GetReward() const {
    const auto sale = ItemDynamicSaleExtension::GetDynamicSaleReward(*this);
    return sale ? sale : reward;
}

std::shared_ptr<ExchangeInfo> Item::GetDeprecateReward() const {
    return ItemDynamicSaleExtension::CanDynamicSale(*this) ? reward : nullptr;
}

std::vector<std::string> Item::GetCurrentTags() const {
    std::vector<std::string> all = tags;
    if (ItemDynamicSaleExtension::CanDynamicSale(*this)) {
        all.emplace_back(SALE_TAG);
    }
    // Keeps the first of equal tags in their order, so an item already tagged "sale" does not get
    // it twice.
    std::vector<std::string> unique;
    for (std::string& tag : all) {
        if (std::ranges::find(unique, tag) == unique.end()) {
            unique.push_back(std::move(tag));
        }
    }
    return unique;
}

Event::Event()
    : startDate(DeviceClock::Now().AddDays(1).ToString(DATE_PATTERN)),
      endDate(DeviceClock::Now().AddDays(2).ToString(DATE_PATTERN)) {}

DateTime Event::StartDate() const {
    return ParseOrEarliest(startDate);
}

DateTime Event::EndDate() const {
    return ParseOrEarliest(endDate);
}

bool Event::IsActiveNow() const {
    return IsActiveAt(TimeSystem::Now());
}

} // namespace Store

// The pointer leads into `tags` and is valid only while that vector is unchanged.
const Store::Tag* StoreItems::GetTag(std::string_view id) const {
    const auto found = std::ranges::find(tags, id, &Store::Tag::id);
    return found == tags.end() ? nullptr : &*found;
}

namespace ItemDynamicSaleExtension {

bool Available(const DynamicSale& sale) {
    return sale.Available(PlayDays());
}

// When sales overlap, table order decides. An applying sale that does not list the item is passed
// over, and the search goes on.
const DynamicSale* GetDynamicSales(const StoreItems& table, std::string_view storeItemId, int dayPlayed) {
    for (const DynamicSale& sale : table.dynamicSales) {
        if (sale.Available(dayPlayed) && FindSaleItem(sale, storeItemId)) {
            return &sale;
        }
    }
    return nullptr;
}

const DynamicSale* GetDynamicSales(std::string_view storeItemId) {
    const PVGameDatabase* const database = PVGameDatabase::Instance();
    return database ? GetDynamicSales(*database->Get<StoreItems>(), storeItemId, PlayDays()) : nullptr;
}

const DynamicSaleItem* FindSaleItem(const DynamicSale& sale, std::string_view storeItemId) {
    const auto found = std::ranges::find(sale.items, storeItemId, &DynamicSaleItem::id);
    return found == sale.items.end() ? nullptr : &*found;
}

bool CanDynamicSale(const Store::Item& item) {
    return GetDynamicSales(item.id) != nullptr;
}

std::shared_ptr<Product> GetDynamicSaleProduct(const Store::Item& item) {
    const DynamicSale* const sale = GetDynamicSales(item.id);
    const DynamicSaleItem* const entry = sale ? FindSaleItem(*sale, item.id) : nullptr;
    // An entry can only come from a database that exists, so the instance needs no second null
    // check here.
    return entry ? PVGameDatabase::Instance()->Get<PurchaseConfig>()->GetProduct(entry->product) : nullptr;
}

std::shared_ptr<ExchangeInfo> GetDynamicSaleReward(const Store::Item& item) {
    const DynamicSale* const sale = GetDynamicSales(item.id);
    const DynamicSaleItem* const entry = sale ? FindSaleItem(*sale, item.id) : nullptr;
    return entry ? PVGameDatabase::Instance()->Get<ExchangeBundleConfig>()->GetBunlde(entry->reward) : nullptr;
}

} // namespace ItemDynamicSaleExtension

} // namespace plinkary
