/*
 * Tests how the inventory changes quantities, reports them to listeners and carries them over a
 * restart. Most tests call Listen first, which writes both updates and errors into one list, so
 * the expected text also fixes the order in which they arrive. The others restart the game or swap
 * the saved record and then read the quantities back.
 */
#include "core/inventory/InventoryFixture.h"
#include "core/inventory/InventoryHelper.h"
#include "core/inventory/UserInventory.h"

#include <climits>

namespace plinkary {
namespace {

using testing::ElementsAre;

class InventoryTest : public InventoryFixture {
protected:
    // A note reads as id, new quantity, signed delta and source: adding 5 tickets from " gift"
    // gives "ticket=3 +3 gift". The source brings its own leading space.
    void Listen(ItemFilter filter = ItemFilterNone()) {
        const auto note = [this](const InventoryItem& item, int delta, const InventoryUpdateSource& source) {
            heard.push_back(fmt::format("{}={} {:+}{}", item.itemInfo->id, item.quantity, delta, source.Source));
        };
        Items().RegisterListener({this, note}, std::move(filter));
        Items().OnError.Connect(this, [this](const std::string& error) { heard.push_back(error); });
    }

    std::vector<std::string> heard;
};

// Add stops at the limit of 3, and a further Add reports the error and then an update of +0. Set
// is not held to the limit and reaches 4. Remove takes only what is there, so 10 becomes -4, and
// the item stays listed at zero until Clear.
TEST_F(InventoryTest, ChangesStopAtTheLimitAndAtZero) {
    Listen();
    Items().Add("ticket", 5, {" gift"});
    Items().Add("ticket", 2);
    Items().Set("ticket", 4);
    Items().Remove("ticket", 10);
    EXPECT_THAT(heard, ElementsAre("ticket=3 +3 gift", "item ticket had reach limited 3/3", "ticket=3 +0",
                                   "ticket=4 +1", "ticket=0 -4"));
    EXPECT_TRUE(Items().GetItemWithId("ticket"));
    Items().Clear("ticket");
    EXPECT_FALSE(Items().GetItemWithId("ticket"));

    // The sum would overflow an int, so the quantity stops at INT_MAX.
    Items().Add("star", INT_MAX - 1);
    Items().Add("star", 10);
    EXPECT_EQ(Held("star"), INT_MAX);
}

// Five calls give four messages, so one of those on the absent star is refused silently. Set does
// not create an item that isn't held.
TEST_F(InventoryTest, SenselessChangesAreRefused) {
    Listen();
    Items().Add("unicorn", 1);
    Items().Add("star", -1);
    Items().Set("star", 1);
    Items().Remove("star", 1);
    Items().Remove("star", -1);
    EXPECT_THAT(heard, ElementsAre("Item cant be NULL", "Cant add negative quantity!!!", "Item star doens't existed",
                                   "Item star doens't existed"));
    EXPECT_TRUE(Items().GetAllItems().empty());
}

TEST_F(InventoryTest, ListenersHearTheirItemsUntilRemovedEvenMidNotification) {
    const Owner remover;
    // Registered ahead of the listener it removes, and set off by the star change itself, so that
    // change leaves no note.
    Items().RegisterListener({&remover, [this] { Items().RemoveListener(this); }}, ItemFilterById({"star"}));
    Listen(ItemFilterAnyOfTags({"currency"}));
    Items().Add("extra_time", 1);
    Items().Add("currency", 2);
    Items().Add("star", 3);
    EXPECT_THAT(heard, ElementsAre("currency=2 +2"));
}

TEST_F(InventoryTest, PlaceholdersBecomeWhatThePlayerUsesMost) {
    const struct {
        InventoryHelper usage;
        std::string first, second;
    } cases[] = {
        {{"", "", 0}, "star", "extra_time"},
        {{"", "", 3}, "extra_time", "extra_time"},
        {{"extra_answer", "extra_time", 0}, "star", "extra_answer"},
        {{"extra_answer", "extra_answer", 3}, "extra_answer", "star"},
        {{"star", "star", 3}, "star", "extra_time"},
    };
    // A third value of 0 puts star first even where the usage names extra_answer; with 3, the
    // named item comes first. The two answers can be the same item, as in the second case.
    for (const auto& [usage, first, second] : cases) {
        InventoryHelper::Get() = usage;
        EXPECT_EQ(InventoryHelper::GetRealItemId(ItemId::MostUsed), first);
        EXPECT_EQ(InventoryHelper::GetRealItemId(ItemId::SecondMostUsed), second);
    }
    // The usage of the last case is still set, so the placeholder resolves to star.
    Listen();
    Items().Add(ItemId::MostUsed, 2);
    EXPECT_THAT(heard, ElementsAre("star=2 +2"));
}

TEST_F(InventoryTest, EachStartingGiftIsGrantedOnce) {
    auto& gifts = Table<StartingInventoryConfig>().items;
    gifts.push_back({"welcome", {{Item("currency"), 100}}});
    Restart();
    // The second start grants only the new 20, and the third grants nothing: 100 + 20 = 120.
    gifts.push_back({"apology", {{Item("currency"), 20}}});
    Restart();
    Restart();
    EXPECT_EQ(Held("currency"), 120);
}

TEST_F(InventoryTest, AfterALoginTheInventoryWorksOnTheAdoptedRecord) {
    const auto adopted = std::make_shared<ProfileData>();
    adopted->GetData<UserInventory>()->inventoryQuantities = {{"star", 8}, {"retired_item", 1}};
    Saves().SetProfileData("default", adopted);
    // Points the inventory at the adopted record; the star added next must count from its 8 to
    // reach 9.
    UserInventoryExtensions::Load(Items(), Saves());
    Items().Add("star", 1);
    Items().Save();

    Restart();
    EXPECT_EQ(Held("star"), 9);
    // Both ids survive the save and restart, though the filtered query returns just one of them.
    EXPECT_EQ(Items().GetAllItems().size(), 2u);
    EXPECT_EQ(Items().GetItemWithFilter(ItemFilterNone()).size(), 1u);
}

} // namespace
} // namespace plinkary
