/*
 * Works on the store's tables in a booted game and checks what is derived from them: the sections
 * on show at a given time, the sale that prices an item, the tables after a form is applied, and
 * the price text. The tests edit the shared tables in place, so later expectations within a test
 * build on its earlier edits. Lookups hand out the table's own objects, which is why items and
 * sections can be compared as pointers.
 */
#include "core/exchange/ExchangeInfo.h"
#include "core/player/DayCountData.h"
#include "monetisation/store/StoreManager.h"
#include "monetisation/store/catalogue/StoreConfigManifest.h"
#include "monetisation/store/purchases/PurchaseManager.h"
#include "support/game/BootedGameTest.h"

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The built-in store of the booted game.
class StoreCatalogueTest : public BootedGameTest {
protected:
    // An unknown id gives null, which the form test uses to show that a section was not added.
    std::shared_ptr<Store::Section> Section(std::string_view id) {
        return Table<StoreSections>().GetStoreSesstionById(id);
    }
    std::shared_ptr<Store::Item> Item(std::string_view id) { return Table<StoreItems>().GetStoreItem(id); }

    // The event joins the table at once with empty lists. The caller fills it in through the
    // returned pointer, before asking for sections.
    std::shared_ptr<Store::Event> AddEvent(std::string start, std::string end) {
        auto event = std::make_shared<Store::Event>();
        event->startDate = std::move(start);
        event->endDate = std::move(end);
        return Table<StoreEvents>().events.emplace_back(event);
    }

    // Writes each section as its id, a colon and its item ids in order, so an empty section ends
    // at the colon, as in "no_ads:".
    std::vector<std::string> SectionsAt(std::string_view when) const {
        std::vector<std::string> ids;
        // `when` must match the pattern, because the result is used without a check.
        const auto now = DateTime::TryParseExact(when, Store::Event::DATE_PATTERN);
        for (const auto& section : Container::Global().Resolve<StoreManager>().GetSections(*now)) {
            std::string entry = section->id + ":";
            for (const auto& item : section->items) {
                entry += " " + item->id;
            }
            ids.push_back(entry);
        }
        return ids;
    }
};

TEST_F(StoreCatalogueTest, EventsSwitchSectionsAndMoveItemsOnlyWhileTheyRun) {
    // Without the built-in events, a change from the regular layout can only come from the events
    // added below.
    Table<StoreEvents>().events.clear();
    const auto regular = ElementsAre("coins: Coins_1 Coins_2 Coins_3 Coins_4", "stars: Stars_1 Stars_2 Stars_3",
                                     "no_ads: Remove_Ads", "powerups: PowerUp_Pack");
    EXPECT_THAT(SectionsAt("01/06/2030 12:00:00"), regular);

    const auto sale = AddEvent("01/06/2030 00:00:00", "02/06/2030 00:00:00");
    sale->activeSections = {Section("special")};
    // "special" already holds Mega_Pack, so only Coins_4 is new there and goes behind it. Coins_4
    // also stays in "coins": adding an item to one section does not take it out of another.
    sale->addItems = {{Section("special"), {Item("Coins_4"), Item("Mega_Pack")}}};
    // Taking out its only item leaves "no_ads" listed but empty.
    sale->removeItems = {Item("Remove_Ads")};
    EXPECT_THAT(SectionsAt("01/06/2030 12:00:00"),
                ElementsAre("special: Mega_Pack Coins_4", "coins: Coins_1 Coins_2 Coins_3 Coins_4",
                            "stars: Stars_1 Stars_2 Stars_3", "no_ads:", "powerups: PowerUp_Pack"))
        << "an item that a section holds already stands in it once; the day comes first in the date";
    EXPECT_THAT(SectionsAt("02/06/2030 00:00:00"), regular) << "the end is not part of the event";
    EXPECT_EQ(Section("special")->items.size(), 1U) << "the table is unchanged";
    EXPECT_FALSE(Section("special")->active);

    // At midday this event has started, but its unreadable end keeps it from applying, so
    // "special" still shows. With a readable end both events run, and the start at 06:00 overrules
    // the one at 00:00.
    const auto later = AddEvent("01/06/2030 06:00:00", "not a date");
    later->deactiveSections = {Section("special")};
    EXPECT_THAT(SectionsAt("01/06/2030 12:00:00")[0], "special: Mega_Pack Coins_4") << "an unreadable end never comes";
    later->endDate = "03/06/2030 00:00:00";
    EXPECT_THAT(SectionsAt("01/06/2030 12:00:00")[0], "coins: Coins_1 Coins_2 Coins_3 Coins_4")
        << "the later start wins";
}

TEST_F(StoreCatalogueTest, ASaleAppliesOnItsPlayDaysAndTheFirstThatListsTheItemWins) {
    // `during` counts the first day: from day 3 for 2 days means days 3 and 4, and day 5 is out.
    // Without it the sale has no end, so day 40 still counts.
    const DynamicSale sale{.daysPlayed = 3, .during = 2};
    const DynamicSale open{.daysPlayed = 3};
    for (const auto& [day, inSale, inOpen] :
         {std::tuple{2, false, false}, {3, true, true}, {4, true, true}, {5, false, true}, {40, false, true}}) {
        EXPECT_EQ(sale.Available(day), inSale) << day;
        EXPECT_EQ(open.Available(day), inOpen) << day;
    }

    StoreItems& table = Table<StoreItems>();
    // Both entries list Coins_1. On day 1 both are available and the first one decides; on day 0
    // only the second is, and its ids match nothing.
    table.dynamicSales = {{.daysPlayed = 1, .items = {{"Coins_1", "coins_2", "store_coins_2"}}},
                          {.daysPlayed = 0, .items = {{"Coins_1", "nothing", "nothing"}}}};
    Record<DayCountData>().dayPlayed = 1;
    const auto item = Item("Coins_1");
    EXPECT_EQ(item->GetPrice()->id, "coins_2");
    // During a sale the former price is the item's own product: coins_1 is struck through beside
    // coins_2.
    EXPECT_EQ(item->GetDeprecatePrice()->id, "coins_1");
    EXPECT_EQ(item->GetReward()->id, "store_coins_2");

    item->tags = {"sale", "best_value"};
    Record<DayCountData>().dayPlayed = 0;
    EXPECT_EQ(item->GetPrice()->id, "coins_1") << "an unknown product falls back to the item's own";
    EXPECT_EQ(item->GetReward()->id, "store_coins_1");
    EXPECT_EQ(item->GetDeprecatePrice(), item->GetPrice()) << "so the card hides the struck-through price";
    EXPECT_THAT(item->GetCurrentTags(), ElementsAre("sale", "best_value"));
}

TEST_F(StoreCatalogueTest, TheFormRewritesTheStoreButKeepsWhatAWrongIdWouldLose) {
    auto& form = *Service<PVGameDatabase>().Get<StoreConfigManifest>();
    // Pairs unknown product ids with a valid reward, to show that each field is judged separately
    // and one bad id does not discard the entry.
    form.storeItems = {
        {.id = "Coins_1", .tags = {"sale"}, .product = "nothing", .oldProduct = "nothing", .reward = "store_coins_4"},
        {.id = "Unknown", .product = "coins_4"}};
    form.storeSections = {
        {.id = "fresh", .active = true, .order = 9, .title = "Store.section_5", .items = {"Coins_1", "Nobody"}}};
    form.storeEvents.resize(1);
    form.storeEvents[0].id = "party";
    form.storeEvents[0].activeSections = {"fresh", "nowhere"};
    form.storeEvents[0].addItems = {{"nowhere", {"Coins_1"}}, {"fresh", {"Stars_1"}}};
    form.dynamicSales = {{.daysPlayed = 7}};

    // With the switch off, neither the new section nor the sale with 7 days may reach the tables.
    form.overrideBuiltIn = false;
    Service<PVGameDatabase>().PostProcessConfig();
    EXPECT_EQ(Section("fresh"), nullptr);
    EXPECT_FALSE(Table<StoreItems>().dynamicSales.size() == 1 && Table<StoreItems>().dynamicSales[0].daysPlayed == 7);

    form.overrideBuiltIn = true;
    // Gives the item a former price that the form entry below leaves out. A missing `oldProduct`
    // clears it, whereas an unknown `product` leaves the built-in one.
    Item("Stars_3")->oldProduct = Service<PVGameDatabase>().Get<PurchaseConfig>()->GetProduct("stars_3_former");
    form.storeItems.push_back({.id = "Stars_3", .product = "stars_3"});
    Service<PVGameDatabase>().PostProcessConfig();
    Service<PVGameDatabase>().PostProcessConfig();

    const auto coins = Item("Coins_1");
    EXPECT_EQ(coins->product->id, "coins_1") << "an unknown product keeps the built-in one";
    EXPECT_EQ(coins->reward->id, "store_coins_4");
    EXPECT_THAT(coins->tags, ElementsAre("sale"));
    EXPECT_EQ(Item("Stars_3")->oldProduct, nullptr) << "a former price may be cleared";
    EXPECT_EQ(Item("Unknown"), nullptr) << "the form cannot create items";
    ASSERT_NE(Section("fresh"), nullptr);
    EXPECT_EQ(Section("fresh")->name, "fresh");
    EXPECT_EQ(Section("fresh")->title->en, "Free gifts");
    // "Nobody" is dropped, and the section holds the very object from the item table, not a copy.
    EXPECT_THAT(Section("fresh")->items, ElementsAre(coins));
    EXPECT_EQ(std::ranges::count(Table<StoreSections>().sections, Section("fresh")), 1) << "run twice, added once";
    const auto& party = *Table<StoreEvents>().events.back();
    EXPECT_EQ(party.id, "party");
    EXPECT_THAT(party.activeSections, ElementsAre(Section("fresh")));
    ASSERT_EQ(party.addItems.size(), 1U) << "an entry for an unknown section is dropped";
    EXPECT_THAT(party.addItems[0].items, ElementsAre(Item("Stars_1")));
    // The form's sales replace the list. If they were appended, two runs would leave at least two.
    ASSERT_EQ(Table<StoreItems>().dynamicSales.size(), 1U);
    EXPECT_EQ(Table<StoreItems>().dynamicSales[0].daysPlayed, 7);
}

TEST_F(StoreCatalogueTest, APriceComesFromTheStoreOnlyWhenItHasAUsableOne) {
    PurchaseManager& purchases = Service<PurchaseManager>();
    WaitFor("the store connection", [&] { return purchases.IsInitialized(); });
    const auto product = purchases.GetProductWithId("coins_2");
    struct Case {
        std::optional<float> storePrice;
        bool local;
        const char* shown;
    };
    // A store price of 0.01, or barely above it as 0.0105, counts as none, so the built-in $1.99
    // shows. From 0.02 the store's own text is used. With `local` false the number itself is
    // written, 4.99, although the text still says "0,02 €".
    for (const Case& each : {Case{std::nullopt, true, "$1.99"}, Case{0.01f, true, "$1.99"},
                             Case{0.0105f, true, "$1.99"}, Case{0.02f, true, "0,02 €"}, Case{4.99f, false, "4.99"}}) {
        // Cleared every round, so that the case without a store price cannot see metadata from an
        // earlier one.
        product->productMeta = nullptr;
        if (each.storePrice) {
            product->productMeta = std::make_shared<ProductMetadata>(ProductMetadata{
                .isoCurrencyCode = "EUR", .localizedPrice = *each.storePrice, .localizedPriceString = "0,02 €"});
        }
        EXPECT_EQ(purchases.GetPriceWithId("coins_2", each.local), each.shown);
    }
    EXPECT_EQ(purchases.GetPriceWithId("nothing", true), "");
    EXPECT_EQ(purchases.GetPurchaseTypeWithId("remove_ads"), PurchaseType::NonConsumable);
    // An unknown id counts as a consumable, so this answer alone does not prove that the product
    // exists.
    EXPECT_EQ(purchases.GetPurchaseTypeWithId("nothing"), PurchaseType::Consumable);
}

} // namespace
} // namespace plinkary
